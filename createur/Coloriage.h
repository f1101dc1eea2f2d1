#pragma once
// Turning any picture (a phone photo of a book page, a scan, a cartoon) into a
// colouring page the program colours well: pure black outlines of an even
// width on pure white, at most the size of the viewing area with the
// picture's proportions, every area closed under four-connectivity and large
// enough for a small hand, no specks.
//
// How: the picture is brought to twice the page's size and its grey levels
// divided by a copy with the lines closed away, which evens out the lighting
// of a photo or a scan; what stays clearly darker than its surroundings is
// ink, and so are the borders between flat colours. Specks are dropped by
// size, small gaps are closed, and the white areas found. Each ink pixel then
// goes to its nearest area, so that the borders between areas become lines
// one pixel thin wherever the ink was; the strokes that close no area are
// thinned to lines too. These are widened to the chosen width, traced into
// smooth curves and drawn again at the page's size, with the solid shapes and
// the parts far thicker than the strokes (a nose, a pupil) kept black as they
// are.
#include "resources/Disposition.h"

#include <QImage>
#include <QSize>
#include <functional>

// The viewing area of the program: the largest page.
inline constexpr int LargeurPage = TailleZoneDessin.width();
inline constexpr int HauteurPage = TailleZoneDessin.height();
// The smallest area a child can hit with the mouse (about 15 pixels across);
// smaller ones join the outlines.
inline constexpr int AireMinimale = 200;

inline constexpr int DetailsMin = 1;
inline constexpr int DetailsMax = 10;
inline constexpr int DetailsParDefaut = 6;
inline constexpr int EpaisseurMin = 3;
inline constexpr int EpaisseurMax = 8;
inline constexpr int EpaisseurParDefaut = 4;

struct ParametresPage {
    int details = DetailsParDefaut;     // fewer (1) to more (10) areas
    int epaisseur = EpaisseurParDefaut; // width of the outlines, in pixels of the page
    int largeur = LargeurPage;          // the widest the page may be
};

struct Coloriage {
    QImage page;   // Format_RGB32, every pixel 0xFFFFFFFF or 0xFF000000
    int zones = 0; // its white areas, four-connected
};

// The page's size for a picture of that size: as large as fits in
// largeurMax x HauteurPage, proportions kept, at least one pixel each way.
QSize taillePage(QSize original, int largeurMax = LargeurPage);

// Called with a percentage as the work goes on.
using Progression = std::function<void(int pourcent)>;

// The colouring page of a picture (alpha is laid on white). An empty picture,
// settings out of their ranges, and a picture that gives no page to colour
// (no line found, a single area, no area, a page mostly black, or outlines
// in crumbs, as a photo of a person, an animal or a landscape gives) raise
// the program's error with the text to show.
Coloriage creerColoriage(const QImage &original, const ParametresPage &parametres = {},
                         const Progression &progression = {});
