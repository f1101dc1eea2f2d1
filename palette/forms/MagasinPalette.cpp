#include "palette/forms/MagasinPalette.h"

#include "globales/Globales.h"
#include "palette/FichierPalette.h"
#include "platform/Textes.h"

void ChargerTablePalette()
{
    LireFichierPalette(RepertoireProgramme + Textes::NomFichierCouleurs, TablePalette);
}
