// The restore command of the main window: a .vlx drawing is reset to its
// outlines at once; any other picture goes through the "Restauration" dialog.
#include "globales/Globales.h"
#include "platform/ui/CurseurOccupe.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/BitmapQt.h"
#include "replace/RemplacementCouleurs.h"
#include "replace/forms/Filtre.h"
#include "shell/forms/Fond.h"

void TForm1::restaurerImage()
{
    copie->image() = feuille->image(); // the undo copy first, even if the dialog is cancelled
    if (estImageVlx(FichierCourant())) {
        const CurseurOccupe occupe;
        remettreABlanc(feuille->image());
    } else {
        const std::optional<CouleursRemplacement> choix = fenetres_.restauration->choisirCouleurs(feuille->image());
        if (!choix) {
            annulations.enregistrer(copie->image(), feuille->image(), {}); // no change
            return;
        }
        const CurseurOccupe occupe;
        feuille->image().accueillirCouleur(choix->remplacement);
        copie->image() = feuille->image();
        remplacerCouleur(feuille->image(), choix->aRemplacer, choix->remplacement);
    }
    annulations.enregistrer(copie->image(), feuille->image(), rectangleDe(feuille->image()));
    changement();
    feuille->update();
}
