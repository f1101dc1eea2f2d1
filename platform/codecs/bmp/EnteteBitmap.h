#pragma once
// The headers of a bitmap file, read and checked, before any pixel.
//
// File header (14 bytes): "BM", file size (u32, not trusted), two reserved
// u16, offset of the pixel data from the start of the file (u32).
// Information header, its first u32 being its own size:
//   12 bytes (OS/2 1.x): width u16, height u16, planes u16, bits per pixel u16;
//     colour table of blue, green, red triples.
//   16 to 64 bytes (OS/2 2.x), 40, 52, 56, 108 (V4) and 124 (V5) bytes:
//     width i32, height i32 (negative: top row first), planes u16, bits per
//     pixel u16, then, as far as the header is long: compression, size of the
//     pixels, horizontal and vertical resolution, colours used, colours
//     important (u32 each); from 52 bytes on the red, green, blue (and from 56
//     the alpha) masks follow. Fields past the header's length count as 0.
//     A 40-byte header with compression 3 (6) is followed by 3 (4) masks.
//     Colour table of blue, green, red, 0 quadruples.
// Pixel rows are padded to 4 bytes and stored bottom row first unless the
// height is negative; RLE8 and RLE4 data is described in LectureRle.cpp.
#include "platform/valeurs/Bitmap.h"

#include <cstddef>
#include <span>

enum class Compression { Aucune, Rle8, Rle4, Masques };

struct EnteteBitmap {
    int largeur = 0;
    int hauteur = 0;
    bool hautEnBas = false; // rows stored top row first
    Compression compression = Compression::Aucune;
    FormatPixel format;
    size_t debutPixels = 0;    // offset of the pixel data in the file
    size_t octetsParLigne = 0; // size of an uncompressed row in the file
};

// Reads and checks the headers and the colour table; throws
// Erreur("Image bitmap incorrecte") on anything that does not hold.
EnteteBitmap lireEntete(std::span<const uint8_t> fichier);
