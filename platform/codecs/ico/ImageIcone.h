#pragma once
// One image of an icon file, a bitmap with its AND mask or a PNG, drawn onto
// a picture; the file's directory is laid out in RepertoireIcone.h.
#include "platform/valeurs/Bitmap.h"

#include <cstdint>
#include <span>

// Draws one image of an icon file at the top-left corner of the 24-bit
// picture `toile`, at its own size, over the white already there: a bitmap
// image through its AND mask (or, at 32 bits, its alpha), a PNG image through
// its alpha. Throws the bitmap reader's error on a damaged bitmap image.
void dessinerImageIcone(std::span<const uint8_t> donnees, Bitmap &toile);
