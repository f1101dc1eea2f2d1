#pragma once
// The maker's library VorlWindows, loaded by name from the program folder at
// each call (libVorlWindows.so here, VorlWindows.dll on Windows). A library
// or a function that cannot be found throws Erreur with a French message.
#include <QString>

class Bitmap;

// Fenetre_Ecran: the picture object itself, and 0.
void fenetreEcran(const QString &repertoireProgramme, const Bitmap &image);

struct TextesApropos {
    QString produit;
    QString version;
    QString annees;
    QString fichierAide;
    QString programme;
};
// Fenetre_Apropos: the five texts, zero-terminated, in UTF-8.
void fenetreApropos(const QString &repertoireProgramme, const TextesApropos &textes);
