#pragma once
// The pictures of the program's windows, drawn as SVG and rendered at their
// exact pixel sizes. Every picture is opaque (QImage::Format_RGB32).
#include <QImage>

namespace Artwork {
// Size and place of the controls drawn over the backdrop, in its pixels.
inline constexpr QSize TailleFond{800, 600};
inline constexpr QSize TailleBouton{29, 34};
inline constexpr int NombreBoutons = 11;
inline constexpr QSize TailleLogo{259, 53};
inline constexpr QSize TailleSplash{693, 277};
inline constexpr QSize TailleVisage{49, 44};
inline constexpr QSize TailleFleche{18, 18};
// The splash's background: only pixels of exactly this colour are see-through.
inline constexpr QRgb CouleurCle = 0xFF000200;

QPoint placeBouton(int numero);
inline constexpr QPoint PlaceLogo{4, 540};

QImage fond();                           // 800 x 600
QImage bouton(int numero, bool enfonce); // numero 1..11 from left to right, 29 x 34; null otherwise
QImage logoVorelund(bool enfonce);       // 259 x 53
QImage splash();                         // 693 x 277 on the key colour
QImage visageEnfant();                   // 49 x 44, on the grey of the dialog's bottom panel
QImage flecheDefilement(int numero);     // 0..3 as in the palette window's list, 18 x 18; null otherwise
} // namespace Artwork
