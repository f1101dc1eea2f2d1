#pragma once
// Palette files (".Pal") and the colour file "Zinnabel.col" share one layout,
// a text of 259 lines, each ending with CR LF, all ASCII:
//
//   line 1       ZINNABEL Palette File   signature
//   line 2       0100                    format version
//   line 3       256                     number of colours
//   line 4 + i   R G B                   colour i, i = 0 to 255: red, green
//                                        and blue in decimal, one space apart
//
// Reading skips the three header lines unread, then for each colour reads
// three whole numbers (by the rules of LecteurTexte: across line ends, 0 at
// the end of the file), keeps the low 8 bits of each, skips the rest of the
// line and stores the colour at once, so a failure leaves the earlier ones
// stored. A short file is no error: the missing colours read black.
#include "platform/valeurs/Palette256.h"

#include <QByteArray>
#include <QString>

void LirePalette(const QByteArray &texte, Palette256 &table);
void LireFichierPalette(const QString &nom, Palette256 &table);

QByteArray textePalette(const Palette256 &table);
// Replaces the file atomically: a failed write keeps any earlier file.
void EcrireFichierPalette(const QString &nom, const Palette256 &table);

// The name under which a palette is saved: the chosen name with the extension
// ".Pal" forced by the rule of the picture save (nomAvecExtension).
QString nomAvecExtensionPal(const QString &choisi);
