#pragma once
// The icon reader: the largest image of an icon file (then the one with the
// most colours), stored as a bitmap with its mask or as PNG, drawn at its own
// size over white, so that its transparent parts come out white.
#include "platform/valeurs/Bitmap.h"

#include <cstdint>
#include <span>

// A 24-bit picture of the icon's size. Never throws: a damaged image gives a
// white picture of the icon's size, a file whose directory cannot be read an
// empty 0 x 0 picture.
Bitmap lireIcone(std::span<const uint8_t> octets);
