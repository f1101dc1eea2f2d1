#include "palette/forms/MagasinPalette.h"

#include "palette/FichierPalette.h"
#include "palette/Pastilles.h"
#include "palette/forms/palette.h"
#include "platform/Textes.h"
#include "platform/ui/CurseurOccupe.h"
#include "shell/Globales.h"
#include "shell/forms/Fenetres.h"

void ChargerTablePalette()
{
    LireFichierPalette(RepertoireProgramme + Textes::NomFichierCouleurs, TablePalette);
}

void ConstruirePastilles()
{
    {
        const CurseurOccupe occupe;
        Form5->ImageList2.clear();
        for (int i = 0; i < TaillePalette; ++i) {
            TablePalette[i] = PaletteEdition[i];
            Form5->ImageList2.append(imagePastille(TablePalette[i]));
        }
    }
    Form5->afficherPastilles();
    Form5->prendreCouleurEnfoncee();
}
