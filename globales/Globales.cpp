/*
 * Defines the state that the program's windows share, with the values it holds before any setting
 * or file is read.
 */
#include "globales/Globales.h"

ReglagesSysteme ReglagesAdulte;
Emplacements Dossiers;
// Bound to the member itself, not to a copy, so it follows whatever is later assigned to Dossiers.
const QString &RepertoireProgramme = Dossiers.donnees;
bool ImageModifiee = false;
int32_t PaletteXpos = DefautPaletteXpos;
int32_t PaletteYpos = DefautPaletteYpos;
Couleur CouleurActive = Noir;
Couleur CouleurCliquee = Noir;
Palette256 TablePalette{};
Palette256 PaletteEdition{};
Palette256 PaletteTravail{};
Hasard GenerateurHasard;
