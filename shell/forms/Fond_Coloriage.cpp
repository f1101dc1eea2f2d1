// Colouring and undo on the main window's sheet.
#include "platform/ui/VueImage.h"
#include "sheet/Remplissage.h"
#include "shell/Globales.h"
#include "shell/forms/Fond.h"

void TForm1::debut(Qt::MouseButton, QPoint position)
{
    copie->image() = feuille->image(); // the undo copy first
    Bitmap &image = feuille->image();
    if (image.rect().contains(position)) {
        CouleurCliquee = image.pixel(position.x(), position.y());
        if (const auto couleur = couleurDeRemplissage(estImageVlx(FichierCourant()), CouleurCliquee, CouleurActive))
            feuille->update(remplir(image, position, *couleur));
    }
    ImageModifiee = true;
}

void TForm1::annuler()
{
    feuille->image() = copie->image();
    feuille->imageRemplacee();
}
