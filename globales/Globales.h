#pragma once
// The program-wide state that the windows share. Each variable says who
// writes it, so its few writers are easy to find.
#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/systeme/Hasard.h"
#include "platform/systeme/ReglagesSysteme.h"
#include "platform/valeurs/Couleur.h"
#include "platform/valeurs/Palette256.h"

#include <QString>
#include <cstdint>

// The settings an adult wrote for every user: read once by the program's
// entry, before any window exists (chargerReglagesSysteme); empty in a run
// without the file, and in the tests that do not read it.
extern ReglagesSysteme ReglagesAdulte;
// The program's folders: made once by the main window's creation, before
// the first drawing is chosen, and read by whoever needs one of them.
extern Emplacements Dossiers;
// The data folder of Dossiers (the colour file and Palettes/), with a
// trailing separator: the program folder itself in a build, the user's own
// data folder for an installed copy. It names no folder of its own.
extern const QString &RepertoireProgramme;
// The sheet was changed since it was loaded or its changes were dealt with:
// set by a press on the sheet and by the colour replacement; cleared by the
// start-up choice, the open command, the leaving rule and the save command.
extern bool ImageModifiee;
// Where the palette window is placed at its creation; read from the settings,
// which give the default place when they hold none.
inline constexpr int32_t DefautPaletteXpos = 282;
inline constexpr int32_t DefautPaletteYpos = 459;
extern int32_t PaletteXpos;
extern int32_t PaletteYpos;
// The fill colour: set by the palette window and when the palette is rebuilt.
extern Couleur CouleurActive;
// The colour under the last press on the sheet.
extern Couleur CouleurCliquee;
// The 256 colours the palette window shows: read from the colour file at
// start-up, then taken over from PaletteEdition by ConstruirePastilles.
extern Palette256 TablePalette;
// The colour editor's working copy: read from the colour file by the editor's
// creation; changed by the editor and its transformations.
extern Palette256 PaletteEdition;
// Where three transformations build their result before copying it back.
extern Palette256 PaletteTravail;
// The generator of "Ordre aléatoire": seed 0 at start, never from the clock.
extern Hasard GenerateurHasard;
