#pragma once
// The settings kept between runs: the palette window's place, and the .vlx
// file type registered to open with this program.
#include <QPoint>
#include <QString>
#include <cstdint>

// The palette window's place before the settings are read, and when they hold
// none.
inline constexpr int32_t DefautPaletteXpos = 282;
inline constexpr int32_t DefautPaletteYpos = 459;

// Sets PaletteXpos and PaletteYpos from the settings key. A missing key, or a
// value that is missing or not a 32-bit integer, gives the default.
void LireReglages();

// At a quit by the quit command or Escape: writes the palette window's place,
// then the three keys of the .vlx registration, each step on its own and
// skipped without a word when its key can be neither opened nor created;
// then makes the association known to the desktop. The program folder is
// RepertoireProgramme.
void EnregistrerReglages(QPoint placePalette);

// The open command of .vlx files: the program quoted, then the file quoted,
// so that a path with spaces names this program and the file whole.
QString commandeOuverture(const QString &repertoireProgramme);
