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

// Replaces the file `nom` by `texte` as ecrireFichier writes a file a class
// may share (ModeEcriture::Partage). A read-only
// file, a folder, a device or a named pipe under that name, or another user's
// link, is refused access.
void ecrireFichierTexte(const QString &nom, const QByteArray &texte);

// The same for a file its owner alone may read and write (mode 0600), forced
// to the disk with its folder.
void ecrireFichierPrive(const QString &nom, const QByteArray &octets);
