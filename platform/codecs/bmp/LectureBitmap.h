#pragma once
// The bitmap reader: Windows and OS/2 bitmap files of 1, 4, 8, 16, 24 and 32
// bits per pixel, uncompressed, RLE8, RLE4 or with colour masks. The picture
// keeps the form of its file so that the writer can give it back the same.
#include "platform/valeurs/Bitmap.h"

#include <cstdint>
#include <span>

// Throws Erreur("Image bitmap incorrecte") on any damage.
Bitmap lireBitmap(std::span<const uint8_t> octets);
