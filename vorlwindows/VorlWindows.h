#pragma once
// The maker's library: a full-screen view of a picture and the About box.
// The program loads it at run time from its own folder, by name, and calls
// these two functions (their contracts are in platform/systeme/AppelsVorl.h).
#include "platform/systeme/AppelsVorl.h"

#if defined(_WIN32)
#define VORLWINDOWS_API extern "C" __declspec(dllexport)
#else
#define VORLWINDOWS_API extern "C" __attribute__((visibility("default")))
#endif

VORLWINDOWS_API AppelFenetreEcran Fenetre_Ecran;
VORLWINDOWS_API AppelFenetreApropos Fenetre_Apropos;
