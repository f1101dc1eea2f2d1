#pragma once
// A palette of the program: 256 colours in index order.
#include "platform/valeurs/Couleur.h"

#include <array>

inline constexpr int TaillePalette = 256;

using Palette256 = std::array<Couleur, TaillePalette>;
