#pragma once
// The maker's library VorlWindows, loaded at each call by its absolute path in
// its own folder, dossierBibliotheque (libVorlWindows.so here, VorlWindows.dll
// on Windows): the program folder in a build, the private folder under lib/
// once installed; never from the current folder nor a search path. A
// library or a function that cannot be found throws Erreur with a French
// message.
#include <QString>

class Bitmap;

// Fenetre_Ecran: the picture object itself, and 0.
void fenetreEcran(const QString &dossierBibliotheque, const Bitmap &image);

struct TextesApropos {
    QString produit;
    QString version;
    QString annees;
    QString fichierAide;
    QString programme;
};
// Fenetre_Apropos: the five texts, zero-terminated, in UTF-8.
void fenetreApropos(const QString &dossierBibliotheque, const TextesApropos &textes);
