#pragma once
// Phone photos for the tests of orientation: a JPEG made by the reference
// encoder from a picture of four coloured quarters, and an EXIF block put
// into it as a camera writes one.
#include "platform/valeurs/Bitmap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A 32 x 16 JPEG whose quarters are, as stored, red and green above, blue
// and white below ("RG" / "BW").
std::vector<uint8_t> photoQuartiers();

// `jpeg` with an APP1 EXIF block right after its start marker, giving
// `orientation` in the byte order asked for, after another tag.
std::vector<uint8_t> avecOrientation(const std::vector<uint8_t> &jpeg, int orientation, bool grandBoutiste);
// `jpeg` with an APP1 block of any bytes after its start marker.
std::vector<uint8_t> avecApp1(const std::vector<uint8_t> &jpeg, const std::vector<uint8_t> &donnees);

// The quarters of the upright photo for each orientation 1 to 8 (index 0
// unused), read as above: two rows of two letters among R, G, B, W.
extern const std::array<std::string, 9> QuartiersDebout;

// The quarters of a picture as such letters ('?' for a colour far from all
// four), read at their centres.
std::string quartiers(const Bitmap &image);
