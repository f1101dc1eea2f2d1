#pragma once
// The program's bitmap as Qt sees it: drawn by a painter, converted to and
// from Qt images. Qt's pixel layouts match most of the bitmap's forms, so a
// picture is drawn from its own rows without a copy.
#include "platform/valeurs/Bitmap.h"

#include <QImage>
#include <QRect>

class QPainter;

// The whole picture as a rectangle: (0, 0) and its size.
QRect rectangleDe(const Bitmap &image);

// Draws the part `source` of `image` into `cible`, converting only the pixels
// drawn when Qt has no layout matching the stored one.
void dessiner(const Bitmap &image, QPainter &p, const QRectF &cible, const QRect &source);

// A deep copy as a 32-bit Qt image (tests, printing of odd forms, thumbnails).
QImage versImageQt(const Bitmap &image);

// A 24-bit picture with the pixels of a Qt image (alpha ignored).
Bitmap depuisImageQt(const QImage &image);
