#pragma once
// The two calls of the maker's library VorlWindows, by their types: one
// header for the library that defines them (vorlwindows/) and for the program
// that loads them by name (platform/ui/BibliothequeVorl.cpp), so that the two
// sides cannot disagree on a signature. Their results carry nothing and are
// ignored.
#include <cstdint>

class Bitmap;

// Fenetre_Ecran: shows the picture as large as the screen allows, centred on
// black, until a key or a mouse button is pressed. The picture is only read,
// and not kept after the call returns. `reserve` is 0.
using AppelFenetreEcran = int32_t(const Bitmap *image, int32_t reserve);

// Fenetre_Apropos: shows the About box, modal, until it is closed. Five
// zero-terminated UTF-8 texts: product, version, span of years ("2001-2026"),
// help file name, and the full path of the program (its folder holds the help
// pages).
using AppelFenetreApropos = int32_t(const char *produit, const char *version, const char *annees,
                                    const char *fichierAide, const char *programme);
