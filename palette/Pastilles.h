#pragma once
// The swatch pictures of the palette window: 18 x 18 pixels, a one-pixel
// black frame (columns and rows 0 and 17) around a 16 x 16 square of the
// colour.
#include "platform/valeurs/Palette256.h"

#include <QImage>

inline constexpr int CotePastille = 18;

QImage imagePastille(Couleur couleur);
