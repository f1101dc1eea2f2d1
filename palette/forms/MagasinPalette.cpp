#include "palette/forms/MagasinPalette.h"

#include "palette/FichierPalette.h"
#include "platform/Textes.h"
#include "shell/Globales.h"

void ChargerTablePalette()
{
    LireFichierPalette(RepertoireProgramme + Textes::NomFichierCouleurs, TablePalette);
}
