#pragma once
// The maker's library: a full-screen view of a picture and the About box.
// The program loads it at run time from its own folder, by name, and calls
// these two functions; their results carry nothing and are ignored.
#include <cstdint>

class Bitmap;

#if defined(_WIN32)
#define VORLWINDOWS_API extern "C" __declspec(dllexport)
#else
#define VORLWINDOWS_API extern "C" __attribute__((visibility("default")))
#endif

// Shows the picture as large as the screen allows, centred on black, until a
// key or a mouse button is pressed. The picture is only read, and not kept
// after the call returns. `reserve` is 0.
VORLWINDOWS_API int32_t Fenetre_Ecran(const Bitmap *image, int32_t reserve);

// Shows the About box, modal, until it is closed. Five zero-terminated UTF-8
// texts: product, version, span of years ("2001-2026"), help file name, and
// the full path of the program (its folder holds the help pages).
VORLWINDOWS_API int32_t Fenetre_Apropos(const char *produit, const char *version, const char *annees,
                                        const char *fichierAide, const char *programme);
