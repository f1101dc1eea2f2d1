#pragma once
// The colouring pages: line drawings kept as SVG, rendered into the two
// colours a drawing is made of.
#include "platform/valeurs/Bitmap.h"

#include <QString>
#include <vector>

// Renders an SVG file at its own size and makes every pixel that is not pure
// white pure black: anti-aliased edges become part of the lines, so that no
// grey pixel lets a fill slip through a line. The picture is a 1-bit one
// (black is colour 0, white colour 1): a page's file is a 24th of a 24-bit
// one, and a page coloured takes a form that holds its colours. An unreadable
// file gives an empty picture.
Bitmap rendreDessin(const QString &fichierSvg);

// The white areas of a drawing as a fill sees them: 4-connected components.
struct ZonesBlanches {
    std::vector<int> etiquettes; // per pixel, row by row: its area's number, or -1 on black
    std::vector<int> aires;      // pixels of each area, by number
};
ZonesBlanches zonesBlanches(const Bitmap &dessin);
