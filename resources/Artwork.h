#pragma once
// The pictures of the program's windows, drawn as SVG and rendered at their
// exact pixel sizes. Every picture is opaque (QImage::Format_RGB32). The
// backdrop's layout is in resources/Disposition.h.
#include "resources/Disposition.h"

#include <QColor>
#include <QCursor>
#include <QImage>

namespace Artwork {
inline constexpr QSize TailleSplash{693, 277};
inline constexpr QSize TailleVisage{49, 44};
inline constexpr QSize TailleFleche{18, 18};

QImage fond(); // 800 x 600
// The backdrop for a screen of `ratio` device pixels to a pixel: drawn at
// ratio times 800 x 600 and marked with that ratio, so that Qt shows it on
// the window's 800 x 600 without blowing pixels up on a high-density screen.
QImage fond(qreal ratio);
// The other pictures take the same ratio: their sizes below are in window
// pixels, and a ratio of 2 gives them twice the pixels each way.
QImage bouton(int numero, bool enfonce, qreal ratio = 1.0); // numero 1..11 from left to right, 29 x 34; null otherwise
QImage logoVorelund(bool enfonce, qreal ratio = 1.0);       // 259 x 53
QImage splash(qreal ratio = 1.0);                           // 693 x 277 on the key colour
QImage visageEnfant(qreal ratio = 1.0);                     // 49 x 44, on the grey of the dialog's bottom panel
QImage flecheDefilement(int numero, qreal ratio = 1.0); // 0..3 as in the palette window's list, 18 x 18; null otherwise

// The children's animals of a shared account, one a child in the list's
// order: numero 0 and up, taken round again after the last. Drawn on a
// see-through square of `cote` window pixels, the one picture here that is
// not opaque, since it stands on the buttons and the title of any window.
inline constexpr int NombreAnimaux = 12;
QImage animal(int numero, int cote, qreal ratio = 1.0);

// The cursors: the cross over the sheet, the hand over buttons and swatches.
// At one device pixel to a pixel they are the system's own shapes; on a
// scaled screen ours, drawn at the screen's scale, where the system's would
// stay small.
inline constexpr QSize TailleCroix{21, 21};
inline constexpr QSize TailleMain{20, 22};
QCursor curseurCroix(qreal ratio);
QCursor curseurMain(qreal ratio);

// The backdrop's colours, read from its drawing (fond.svg: the stops of its
// gradients "ciel", "bandeau" and "cadre", the fill and outline of its
// "soleil"), for a window drawn with a painter that must look like the
// artwork. A colour the drawing lost is invalid.
struct Teintes {
    QColor encre;                 // the dark ink of every outline
    QColor cielHaut, cielBas;     // the sky, from the top of the screen down
    QColor papierHaut, papierBas; // the header band's warm paper, top down
    QColor soleil;                // the little sun's yellow
    QColor orange;                // the deep orange at the foot of the frame
};
const Teintes &teintes();
} // namespace Artwork
