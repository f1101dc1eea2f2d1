#pragma once
// The layout of the main screen, in pixels of its 800 x 600 backdrop: where
// the artwork draws the toolbar's keys, the logo and the viewing area, and so
// where the main window puts its controls over them. The artwork and the
// placement arithmetic both take these numbers from here.
#include <QPoint>
#include <QRgb>
#include <QSize>

inline constexpr QSize TailleFond{800, 600};

// The toolbar: buttons 1 to 11 (Menu1, menu2 ... menu10, Menu11) from left to
// right, 40 pixels apart.
inline constexpr int NombreBoutons = 11;
inline constexpr QSize TailleBouton{29, 34};
constexpr QPoint placeBouton(int numero) { return {343 + 40 * (numero - 1), 8}; }

// The maker's logo in the bottom left corner.
inline constexpr QPoint PlaceLogo{4, 540};
inline constexpr QSize TailleLogo{259, 53};

// The viewing area that shows the sheet, framed by the backdrop's shadow.
inline constexpr QPoint PlaceZoneDessin{34, 72};
inline constexpr QSize TailleZoneDessin{730, 460};

// The splash's background: only pixels of exactly this colour are
// see-through, so the splash window is shaped by it.
inline constexpr QRgb CouleurCle = 0xFF000200;
