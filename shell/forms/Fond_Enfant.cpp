// Which child of a shared account colours: chosen after the splash in the
// children's window, it colours in its own folders and its animal stands
// beside the title, so that everyone sees whose drawings are open.
#include "enfants/forms/ChoixEnfant.h"
#include "globales/Globales.h"
#include "platform/ui/Ecran.h"
#include "reglages/Reglages.h"
#include "resources/Artwork.h"
#include "shell/forms/Fond.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int CoteAnimalTitre = 20; // fits the title's tab on the backdrop
constexpr int EcartAnimalTitre = 6;

} // namespace

bool TForm1::choisirEnfant()
{
    if (enfantsDuCompte.isEmpty())
        return true;
    enfant_ = ChoixEnfant(enfantsDuCompte).choisir();
    if (!enfant_)
        return false;
    const qreal ratio = ratioEcran();
    animalTitre->setPixmap(QPixmap::fromImage(Artwork::animal(enfant_->animal, CoteAnimalTitre, ratio)));
    animalTitre->setToolTip(enfant_->nom);
    animalTitre->adjustSize();
    animalTitre->show();
    return true;
}

void TForm1::ouvrirDossiers()
{
    const Enfant *enfant = enfant_ ? &*enfant_ : nullptr;
    Dossiers =
        reglerEmplacements(emplacements(QCoreApplication::applicationDirPath()), enfantsDuCompte, enfant).dossiers;
    if (enfant)
        preparerDossierEnfant(Dossiers);
    else
        preparerDonnees(Dossiers);
}

// Centred on the title's line, just left of it; the title itself keeps its
// place.
void TForm1::placerAnimalTitre()
{
    const int milieu = Label1->y() + Label1->height() / 2;
    animalTitre->move(Label1->x() - EcartAnimalTitre - CoteAnimalTitre, milieu - CoteAnimalTitre / 2);
}
