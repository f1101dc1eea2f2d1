#pragma once
// Small pictures made from a picture file's bytes, without Qt: the one way
// both the open dialog's icons and the desktop's thumbnailer are made, so the
// thumbnailer starts without loading Qt. The work and the memory go with the
// small picture, not with the photo.
#include "platform/fichiers/TypeFichier.h"
#include "platform/valeurs/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Whether reduireFichier makes the small pictures of files of `type`: JPEG
// files and bitmaps (BMP, VLX). Icons and metafiles are drawn by Qt.
bool reductibleSansQt(std::string_view type);

// The small picture of a file of `type` whose bytes are `octets`, fitted into
// a square of `cote` pixels: a JPEG decoded at the smallest of libjpeg's
// scales that still gives that size, a bitmap of any form read and averaged
// down. A damaged file raises the reader's error.
Bitmap reduireFichier(std::span<const uint8_t> octets, std::string_view type, int cote);

// `image` fitted into a square of `cote` pixels, never enlarged, as a 32-bit
// picture (blue, green, red, 255): blocks of pixels averaged down to at most
// twice that size, then each pixel the mean of the area of the picture it
// covers, edge pixels counted by the part inside. An empty picture for an
// empty one.
Bitmap reduire(const Bitmap &image, int cote);
