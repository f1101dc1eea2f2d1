#pragma once
// The picture of the "Restauration" dialog in its scroll area, and the colour
// picked on it.
#include "platform/valeurs/Bitmap.h"

#include <QPoint>
#include <QSize>
#include <optional>

inline constexpr QSize TailleCadre{213, 160};

// Where the picture goes in the scroll area: centred along each side where
// it fits (the division drops the remainder), at 0 along a side where it is
// larger and the area scrolls.
QPoint placeDansCadre(QSize image);

// The colour of the pixel under the pointer; nothing outside the picture.
std::optional<Couleur> couleurPointee(const Bitmap &image, QPoint position);
