/*
 * Loads the colour file into TablePalette, joining folder and name without adding a separator.
 */
#include "palette/forms/MagasinPalette.h"

#include "globales/Globales.h"
#include "palette/FichierPalette.h"
#include "platform/textes/Textes.h"

void ChargerTablePalette() { LireFichierPalette(RepertoireProgramme + Textes::NomFichierCouleurs, TablePalette); }
