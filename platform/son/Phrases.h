#pragma once
// What the program says and where it finds it said. Each phrase and each of
// the two short sounds is one WAV file in a voice folder, named after the
// phrase ("bleu clair.wav", "Image suivante.wav"). The build renders every
// phrase into the program's own Voix/ folder; an adult replaces one with a
// real recording by dropping a file of the same name into a voice folder
// looked in before it: the user's own, XDG_DATA_HOME/zinnabel/Voix/, then an
// administrator's for the whole computer, zinnabel/Voix/ in each folder of
// XDG_DATA_DIRS (/usr/local/share/zinnabel/Voix/ by default).
#include <QString>
#include <QStringList>
#include <array>

// The spoken names of the main window's eleven buttons, in the order of
// Menu1 to Menu11.
inline const std::array<QString, 11> PhrasesBoutons{
    QStringLiteral("Image précédente"), QStringLiteral("Plein écran"),    QStringLiteral("Annuler"),
    QStringLiteral("Couleurs"),         QStringLiteral("Restaurer"),      QStringLiteral("Ouvrir"),
    QStringLiteral("Enregistrer"),      QStringLiteral("Imprimer"),       QStringLiteral("Aide"),
    QStringLiteral("Quitter"),          QStringLiteral("Image suivante"),
};

// The two sounds, made at build time rather than spoken: a soft "pop" when an
// area fills, a lower, quieter one when the click falls on an outline.
enum class Son { Remplissage, Contour };
QString nomSon(Son son);

inline const QString SousDossierVoix = QStringLiteral("Voix/");

// The file of a phrase or sound, "<nom>.wav".
QString nomFichierSon(const QString &nom);

// The voice folders looked in, first first, each ending with '/': the user's
// own, then zinnabel/Voix/ of each XDG_DATA_DIRS folder in its order, then the
// one shipped with the program (`livres`, the shipped data folder, ends with
// '/'), last even when XDG_DATA_DIRS names it (/usr/share), so that the
// administrator's recordings always win over the shipped ones.
QStringList dossiersVoix(const QString &livres);

// The first file of `nom` found in `dossiers`; empty when none has it.
QString fichierSon(const QString &nom, const QStringList &dossiers);
