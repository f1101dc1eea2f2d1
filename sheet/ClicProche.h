#pragma once
// A press that misses by a little: on a .vlx drawing a press on a protected
// outline (pure black) fills the area whose pixel lies nearest to it, when
// that pixel is close enough, so that a small hand's press on the line
// still colours what it meant.
#include "platform/valeurs/Bitmap.h"

#include <QPoint>
#include <optional>

// How far a press may miss, in window pixels of the 800 x 600 layout; the
// whole window scales, and the reach with it.
inline constexpr int PorteeClicProche = 6;

// The reach in picture pixels: PorteeClicProche window pixels, where the
// window is drawn `echelleFenetre` times its 800 x 600 size on the screen and
// one picture pixel covers `pixelsEcranParPixel` screen pixels. The sheet
// shows its picture at its own size in window pixels, so there the two are
// equal and the reach is PorteeClicProche picture pixels.
int porteeEnPixelsImage(double echelleFenetre, double pixelsEcranParPixel);

// The pixel a press at `clic` fills from: `clic` itself when it is not pure
// black; else the pixel not pure black nearest to it (by straight-line
// distance) within `portee`; none when there is none, or when `clic` lies
// outside the picture. Among equally near pixels the one nearest to
// `venant`, the last place the pointer had off the outline, wins (the area
// the pointer came from), then the first in reading order. Looks at the
// (2 portee + 1)-pixel square around the press only.
std::optional<QPoint> pointDeRemplissage(const Bitmap &image, QPoint clic, int portee, QPoint venant);
