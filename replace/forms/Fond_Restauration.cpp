// The restore command of the main window: a .vlx drawing is reset to its
// outlines at once; any other picture goes through the "Restauration" dialog.
#include "platform/ui/CurseurOccupe.h"
#include "replace/Balayages.h"
#include "replace/forms/Echantillon.h"
#include "replace/forms/Filtre.h"
#include "shell/Globales.h"
#include "shell/forms/Fenetres.h"
#include "shell/forms/Fond.h"
#include "sheet/forms/ImageFeuille.h"

void TForm1::restaurerImage()
{
    copie->image() = feuille->image(); // the undo copy first, even if the dialog is cancelled
    if (estImageVlx(FichierCourant())) {
        const CurseurOccupe occupe;
        remettreABlanc(feuille->image());
    } else {
        if (!Form3->choisirCouleurs(feuille->image()))
            return;
        copie->image() = feuille->image();
        const CurseurOccupe occupe;
        remplacerCouleur(feuille->image(), Form3->Shape1->couleur(), Form3->Shape2->couleur());
    }
    ImageModifiee = true;
    feuille->update();
}
