#pragma once
// The settings kept between runs: the palette window's place, whether the
// program is enlarged to the screen, and the .vlx file type registered to
// open with this program.
#include "globales/Globales.h"

#include <QPoint>
#include <QString>

// Sets PaletteXpos and PaletteYpos from the settings key, in screen pixels.
// A missing key, or a value that is missing or not a 32-bit integer, gives
// that edge of placeParDefaut.
void LireReglages(QPoint placeParDefaut = {DefautPaletteXpos, DefautPaletteYpos});

// Whether the whole program is drawn enlarged to fill the screen ("Agrandir",
// on unless the settings hold 0). Read before any window exists: an adult
// turns it off to keep the 800 x 600 look on a large screen.
bool lireAgrandir();

// At a quit by the quit command or Escape: writes the palette window's place
// (and "Agrandir" on, where the settings do not hold it yet, so that an adult
// finds it there), then the three keys of the .vlx registration, each step on its own and
// skipped without a word when its key can be neither opened nor created;
// then makes the association known to the desktop. The program is the one in
// the program folder of Dossiers.
void EnregistrerReglages(QPoint placePalette);

// The open command of .vlx files: the program quoted, then the file quoted,
// so that a path with spaces names this program and the file whole.
QString commandeOuverture(const QString &repertoireProgramme);
