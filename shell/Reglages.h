#pragma once
// The settings kept between runs: the palette window's place, and the .vlx
// file type registered to open with this program.
#include <QPoint>
#include <QString>

// Sets PaletteXpos and PaletteYpos from the settings key. A missing key, or a
// value that is missing or not a 32-bit integer, gives the default place
// (DefautPaletteXpos, DefautPaletteYpos).
void LireReglages();

// At a quit by the quit command or Escape: writes the palette window's place,
// then the three keys of the .vlx registration, each step on its own and
// skipped without a word when its key can be neither opened nor created;
// then makes the association known to the desktop. The program is the one in
// the program folder of Dossiers.
void EnregistrerReglages(QPoint placePalette);

// The open command of .vlx files: the program quoted, then the file quoted,
// so that a path with spaces names this program and the file whole.
QString commandeOuverture(const QString &repertoireProgramme);
