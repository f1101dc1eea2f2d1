#pragma once
// The surface flood fill of the sheet.
#include "platform/valeurs/Bitmap.h"

#include <QPoint>
#include <QRect>
#include <optional>

// Every pixel connected to `depart` through pixels of exactly its colour
// takes `couleur`. Neighbours are the four pixels left, right, above and
// below: an outline one pixel wide that turns diagonally keeps the fill in.
// Colours are compared as the picture holds them (an indexed picture by its
// table's colours), and `couleur` becomes the nearest colour the picture can
// hold. Returns the rectangle of changed pixels, empty when none changed.
// Works span by span with a stack of pending spans, never recursing, and
// needs memory only for that stack.
QRect remplir(Bitmap &image, QPoint depart, Couleur couleur);

// What a press on the sheet paints, given the colour pressed and the current
// colour: in a .vlx drawing pure black is protected (nothing is painted on
// it) and black paint becomes RGB(1, 1, 1); other pictures take any colour.
std::optional<Couleur> couleurDeRemplissage(bool imageVlx, Couleur cliquee, Couleur active);
