#pragma once
// The directory of an icon file (little-endian):
//   0  u16 reserved (0), u16 type (1 icon, 2 cursor), u16 number of images
//   6  16 bytes per image: width u8 and height u8 (0 means 256), colours u8,
//      reserved u8, planes u16, bits per pixel u16, size of the image data
//      u32, offset of the image data from the start of the file u32
// Each image is a bitmap information header with its colour table, colour
// pixels and 1-bit AND mask (its height counting both), or a PNG file.
#include <cstdint>
#include <optional>
#include <span>

struct ImageRepertoire {
    int largeur = 0;
    int hauteur = 0;
    int bits = 0;
    std::span<const uint8_t> donnees; // cut at the end of the file, empty when outside it
};

// The image to show: the largest whose data is in the file, then the one
// with the most colours; none when the directory is damaged or lists no image.
std::optional<ImageRepertoire> choisirImage(std::span<const uint8_t> fichier);

// True when the image data is a PNG file.
bool estPng(std::span<const uint8_t> donnees);
