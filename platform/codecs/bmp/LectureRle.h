#pragma once
// The run-length encoded pixel data of 8- and 4-bit bitmap files; the bytes
// and their escapes are described in LectureRle.cpp.
#include "platform/valeurs/Bitmap.h"

#include <cstdint>
#include <span>

// Decodes RLE8 (bits 8) or RLE4 (bits 4) pixel data into the indexed picture,
// whose size is already set. Pixels the data skips are colour 0. Throws
// Erreur("Image bitmap incorrecte") on truncated data or a run or delta that
// leaves the picture.
void decoderRle(std::span<const uint8_t> donnees, int bits, Bitmap &image);
