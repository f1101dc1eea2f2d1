// Colouring and undo on the main window's sheet.
#include "globales/Globales.h"
#include "platform/son/Lecteur.h"
#include "platform/ui/Ecran.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/BitmapQt.h"
#include "sheet/ClicProche.h"
#include "sheet/Remplissage.h"
#include "shell/forms/Fond.h"

void TForm1::debut(Qt::MouseButton, QPoint position)
{
    Bitmap &image = feuille->image();
    std::optional<Couleur> couleur;
    QRect change;
    if (rectangleDe(image).contains(position)) {
        const bool vlx = estImageVlx(FichierCourant());
        // A press on a drawing's outline fills the area it nearly hit; the
        // sheet shows its picture at its own size in window pixels.
        if (vlx && clicProche) {
            const qreal ratio = ratioEcran();
            const int portee = porteeEnPixelsImage(ratio, ratio);
            position = pointDeRemplissage(image, position, portee, pointVenant_).value_or(position);
        }
        CouleurCliquee = image.pixel(position.x(), position.y());
        couleur = couleurDeRemplissage(vlx, CouleurCliquee, CouleurActive);
        // The picture takes a form that holds the chosen colour exactly; it
        // looks the same, and the undo copy below is taken in the new form.
        if (couleur)
            image.accueillirCouleur(*couleur);
    }
    copie->image() = image; // the undo copy before anything is painted
    if (couleur) {
        change = remplir(image, position, *couleur);
        feuille->update(change);
    }
    lecteurSons().jouer(couleur ? Son::Remplissage : Son::Contour);
    annulations.enregistrer(copie->image(), image, change);
    changement();
}

void TForm1::pointeurDeplace(QPoint position)
{
    const Bitmap &image = feuille->image();
    if (rectangleDe(image).contains(position) && image.pixel(position.x(), position.y()) != Noir)
        pointVenant_ = position;
}

void TForm1::annuler()
{
    if (!annulations.annuler(feuille->image()))
        return;
    feuille->imageRemplacee();
    travail.changement();
}

void TForm1::refaire()
{
    if (!annulations.refaire(feuille->image()))
        return;
    feuille->imageRemplacee();
    travail.changement();
}
