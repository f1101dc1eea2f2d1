// Colouring and undo on the main window's sheet.
#include "globales/Globales.h"
#include "platform/BitmapQt.h"
#include "platform/son/Lecteur.h"
#include "platform/ui/VueImage.h"
#include "sheet/Remplissage.h"
#include "shell/forms/Fond.h"

void TForm1::debut(Qt::MouseButton, QPoint position)
{
    Bitmap &image = feuille->image();
    std::optional<Couleur> couleur;
    if (rectangleDe(image).contains(position)) {
        CouleurCliquee = image.pixel(position.x(), position.y());
        couleur = couleurDeRemplissage(estImageVlx(FichierCourant()), CouleurCliquee, CouleurActive);
        // The picture takes a form that holds the chosen colour exactly; it
        // looks the same, and the undo copy below is taken in the new form.
        if (couleur)
            image.accueillirCouleur(*couleur);
    }
    copie->image() = image; // the undo copy before anything is painted
    if (couleur)
        feuille->update(remplir(image, position, *couleur));
    lecteurSons().jouer(couleur ? Son::Remplissage : Son::Contour);
    ImageModifiee = true;
    feuilleModifiee();
}

void TForm1::annuler()
{
    feuille->image() = copie->image();
    feuille->imageRemplacee();
    feuilleModifiee();
}
