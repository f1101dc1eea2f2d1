#pragma once
// The JPEG reader, on libjpeg; its error exits stay inside the decode function.
#include "platform/Bitmap.h"

#include <cstdint>
#include <span>

// Decodes a JPEG (JFIF) file at full size into a 24-bit picture, with the
// decoder's default settings: accurate integer transform, smooth up-sampling of
// the colour planes, block smoothing. Greyscale and CMYK files come out in
// colour too. Errors raise "Erreur JPEG #<libjpeg message code>".
Bitmap lireJpeg(std::span<const uint8_t> octets);

// The same picture decoded straight at a smaller size, for a small picture of
// the file: at the smallest of libjpeg's scales 1/8, 2/8 ... 8/8 whose larger
// side is still at least `cote` pixels, with its faster transform. Memory and
// work go with the smaller size, not the photo's. `cote` 0 is lireJpeg.
Bitmap lireJpegReduit(std::span<const uint8_t> octets, int cote);
