#pragma once
// The JPEG reader, on libjpeg; its error exits stay inside the decode function.
#include "platform/valeurs/Bitmap.h"

#include <cstdint>
#include <span>

// Decodes a JPEG (JFIF) file at full size into a 24-bit picture, with the
// decoder's default settings: accurate integer transform, smooth up-sampling of
// the colour planes, block smoothing. Greyscale and CMYK files come out in
// colour too. A photo is turned upright by the orientation its EXIF block
// gives (see Orientation.h). Errors raise "Erreur JPEG #<libjpeg message code>".
Bitmap lireJpeg(std::span<const uint8_t> octets);

// The same picture decoded straight at a smaller size, for a small picture of
// the file: at the smallest of libjpeg's scales 1/8, 2/8 ... 8/8 whose larger
// side is still at least `cote` pixels, with its faster transform. Memory and
// work go with the smaller size, not the photo's. `cote` 0 is lireJpeg.
Bitmap lireJpegReduit(std::span<const uint8_t> octets, int cote);

// The orientation (1 to 8) that the data of an APP1 marker gives, 1 when the
// block is no EXIF block or says nothing usable. The block, read after its
// length field:
//   "Exif" 0 0, then a TIFF header: "II" (little-endian) or "MM" (big-endian),
//   the number 42 in 2 bytes, the offset of the first directory in 4 bytes;
//   offsets count from the TIFF header. A directory: its number of entries in
//   2 bytes, then 12 bytes an entry: tag (2), type (2), count (4), value (4,
//   a short value in its first 2 bytes). Orientation is tag 0x0112, one value
//   of type 3 (unsigned 16 bits).
// Every offset is checked against the block's end; a damaged block is no
// error, only no orientation.
int orientationExif(std::span<const uint8_t> bloc);
