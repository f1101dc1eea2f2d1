#pragma once
// Whole text files read and written with a test after every system call; any
// failure throws Erreur with the message of messageErreurES.
#include <QByteArray>
#include <QString>

// The largest text file read: the palette and colour files are a few
// kilobytes; a larger file is refused as an input/output error rather than
// held in memory.
inline constexpr qsizetype TailleTexteMax = qsizetype(16) << 20;

// Reads the whole file. A folder in place of the file is refused access.
QByteArray lireFichierTexte(const QString &nom);

// Replaces the file `nom` by `texte` atomically: the text goes into a new
// file beside it, which is renamed over `nom` only once completely written,
// so a failure leaves any earlier file intact. A read-only target (no write
// permission for anyone) or a folder of that name is refused access.
void ecrireFichierTexte(const QString &nom, const QByteArray &texte);

// The same atomic replacement for a file its owner alone may read and write
// (mode 0600), whatever the mode of the file it replaces.
void ecrireFichierPrive(const QString &nom, const QByteArray &octets);
