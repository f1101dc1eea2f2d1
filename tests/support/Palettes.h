#pragma once
// Palettes for the tests of the palette and its windows.
#include "platform/valeurs/Palette256.h"

// Every entry a different colour, none of them black or white, with its index
// in the red channel.
inline Palette256 paletteNumerotee()
{
    Palette256 p{};
    for (int i = 0; i < TaillePalette; ++i)
        p[i] = Couleur::rgb(uint8_t(i), uint8_t(255 - i), uint8_t(i * 7));
    return p;
}
