// Colouring without a mouse: the keyboard's places with their aim, and the
// one-switch scan. The rules are in clavier/; here the keys and the timer
// reach the sheet, the palette window and the toolbar through the same
// operations the mouse runs.
#include "palette/forms/palette.h"
#include "platform/systeme/Chemins.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/VueImage.h"
#include "shell/forms/Anneau.h"
#include "shell/forms/Fond.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QToolButton>

bool TForm1::event(QEvent *evenement)
{
    // Before Qt's own use of Tab, which would move the focus between widgets.
    if (evenement->type() == QEvent::KeyPress && toucheClavier(static_cast<QKeyEvent *>(evenement)))
        return true;
    return QWidget::event(evenement);
}

// Tab typed in a child that holds the focus reaches the window here: it too
// moves the keyboard between the places, unless the scan runs.
bool TForm1::focusNextPrevChild(bool suivant)
{
    if (balayage)
        return QWidget::focusNextPrevChild(suivant);
    placeClavier_ = placeSuivante(placeClavier_, !suivant);
    viser();
    return true;
}

// While the scan runs, Space and Return are the switch; a switch held down
// chooses once. Every other key keeps its meaning.
bool TForm1::toucheClavier(QKeyEvent *evenement)
{
    if (balayage) {
        if (actionTouche(Place::Dessin, evenement->key(), evenement->modifiers()).genre != ActionTouche::Valider)
            return false;
        if (!evenement->isAutoRepeat())
            choixDeBalayage();
        return true;
    }
    const ActionTouche action = actionTouche(placeClavier_, evenement->key(), evenement->modifiers());
    switch (action.genre) {
    case ActionTouche::Aucune: return false;
    case ActionTouche::Changer:
    case ActionTouche::Sortir: placeClavier_ = action.place; break;
    case ActionTouche::Deplacer: bougerVisee(action.pas); break;
    case ActionTouche::Valider: validerVisee(); break;
    }
    viser();
    return true;
}

// In the palette an arrow pushed against either end scrolls the swatches
// one entry, as one tick of a scroll button held and released does.
void TForm1::bougerVisee(QPoint pas)
{
    const int n = pas.x() + pas.y();
    switch (placeClavier_) {
    case Place::Dessin: {
        const int longueur = enPixelsImage(PasVisee, devicePixelRatioF(), feuille->devicePixelRatioF());
        visee_ = deplacerVisee(visee_, pas, longueur, tailleFeuille());
        break;
    }
    case Place::Palette: {
        const Choix choix = choisirVoisin(pastilleVisee_, n, PastillesVisibles);
        pastilleVisee_ = choix.index;
        TForm5 *palette = fenetres_.palette;
        if (palette && choix.bord < 0)
            palette->Timer1Timer();
        if (palette && choix.bord > 0)
            palette->Timer2Timer();
        if (palette && choix.bord != 0)
            palette->prendreCouleurEnfoncee();
        break;
    }
    case Place::Boutons: boutonVise_ = choisirVoisin(boutonVise_, n, int(boutons().size())).index; break;
    case Place::Aucune: break;
    }
}

QSize TForm1::tailleFeuille() const { return {feuille->image().largeur(), feuille->image().hauteur()}; }

void TForm1::validerVisee()
{
    switch (placeClavier_) {
    case Place::Dessin: debut(Qt::LeftButton, visee_); break;
    case Place::Palette:
        if (fenetres_.palette)
            fenetres_.palette->pastilles[size_t(pastilleVisee_)]->click();
        break;
    case Place::Boutons: appuyerBouton(boutonVise_); break;
    case Place::Aucune: break;
    }
}

// A button pressed from the keyboard shows its pressed look, then its
// released look, and runs its command, as a click in its middle does.
void TForm1::appuyerBouton(int i)
{
    const BoutonImage *bouton = boutons()[size_t(i)];
    boutonMouseDown(i);
    boutonMouseUp(i, QPoint(bouton->width() / 2, bouton->height() / 2));
}

void TForm1::demarrerBalayage(int delai)
{
    balayage.emplace(PastillesVisibles, int(boutons().size()));
    minuterieBalayage.setInterval(delai);
    connect(&minuterieBalayage, &QTimer::timeout, this, &TForm1::pasDeBalayage, Qt::UniqueConnection);
    trouverZones(true);
    minuterieBalayage.start();
    viser();
}

// Each new round looks for the areas again: a fill in a picture other than
// a drawing may join two of them.
void TForm1::pasDeBalayage()
{
    balayage->avancer();
    if (balayage->arret() == Balayage::Arret{Balayage::Arret::Zone, 0})
        trouverZones(false);
    viser();
}

// The timer starts again after a choice, so that the child has a whole
// delay to see where the aim went; a command's dialog has it stopped.
void TForm1::choixDeBalayage()
{
    const Balayage::Choix choix = balayage->choisir();
    minuterieBalayage.stop();
    switch (choix.genre) {
    case Balayage::Choix::Remplir:
        debut(Qt::LeftButton, arretsZones_[size_t(choix.index)]);
        trouverZones(false);
        break;
    case Balayage::Choix::Prendre:
        if (fenetres_.palette)
            fenetres_.palette->pastilles[size_t(choix.index)]->click();
        break;
    case Balayage::Choix::Presser: appuyerBouton(choix.index); break;
    case Balayage::Choix::Defiler:
        if (fenetres_.palette)
            fenetres_.palette->defilerRangee(choix.index);
        break;
    case Balayage::Choix::Rien: break;
    }
    minuterieBalayage.start();
    viser();
}

void TForm1::trouverZones(bool recommencer)
{
    arretsZones_ = arretsDesZones(feuille->image(), estImageVlx(FichierCourant()));
    balayage->fixerZones(int(arretsZones_.size()), recommencer);
}

// Another picture on the sheet: the aim starts again from its middle, the
// scan from its first area.
void TForm1::imageChangee()
{
    visee_ = viseeDeDepart(tailleFeuille());
    if (balayage)
        trouverZones(true);
    viser();
}

namespace {

// Where the ring stands: on the sheet at a point, around a button or the
// whole toolbar, on a swatch, the whole row of them or a scroll arrow.
struct Cible {
    enum Genre { Rien, Feuille, Bouton, Barre, Pastille, Rangee, Fleche } genre = Rien;
    int index = 0;
    QPoint point;
};

Cible cibleDuBalayage(const Balayage::Arret &arret, const std::vector<QPoint> &zones)
{
    switch (arret.genre) {
    case Balayage::Arret::Zone: return {Cible::Feuille, 0, zones[size_t(arret.index)]};
    case Balayage::Arret::Palette: return {Cible::Rangee, 0, {}};
    case Balayage::Arret::Boutons: return {Cible::Barre, 0, {}};
    case Balayage::Arret::Pastille: return {Cible::Pastille, arret.index, {}};
    case Balayage::Arret::Bouton: return {Cible::Bouton, arret.index, {}};
    case Balayage::Arret::Fleche: return {Cible::Fleche, arret.index, {}};
    }
    return {};
}

Cible cibleDuClavier(Place place, QPoint visee, int pastille, int bouton)
{
    switch (place) {
    case Place::Dessin: return {Cible::Feuille, 0, visee};
    case Place::Palette: return {Cible::Pastille, pastille, {}};
    case Place::Boutons: return {Cible::Bouton, bouton, {}};
    case Place::Aucune: return {};
    }
    return {};
}

} // namespace

void TForm1::viser()
{
    if (!anneauFeuille_) {
        anneauFeuille_ = new Anneau(feuille, Anneau::Forme::Rond);
        anneauBoutons_ = new Anneau(this, Anneau::Forme::Cadre);
    }
    const Cible cible = balayage ? cibleDuBalayage(balayage->arret(), arretsZones_)
                                 : cibleDuClavier(placeClavier_, visee_, pastilleVisee_, boutonVise_);

    anneauFeuille_->setVisible(cible.genre == Cible::Feuille);
    if (cible.genre == Cible::Feuille) {
        const QSize taille(DiametreVisee, DiametreVisee);
        anneauFeuille_->setGeometry(QRect(cible.point - QPoint(DiametreVisee / 2, DiametreVisee / 2), taille));
        anneauFeuille_->raise();
        ScrollBox1->ensureVisible(feuille->x() + cible.point.x(), feuille->y() + cible.point.y(), DiametreVisee,
                                  DiametreVisee);
    }

    anneauBoutons_->setVisible(cible.genre == Cible::Bouton || cible.genre == Cible::Barre);
    if (anneauBoutons_->isVisible()) {
        const QRect autour = cible.genre == Cible::Bouton ? boutons()[size_t(cible.index)]->geometry()
                                                          : Menu1->geometry().united(Menu11->geometry());
        anneauBoutons_->setGeometry(autour.adjusted(-EpaisseurVisee, -EpaisseurVisee, EpaisseurVisee, EpaisseurVisee));
        anneauBoutons_->raise();
    }

    if (fenetres_.palette)
        fenetres_.palette->viserPastilles(cible.genre == Cible::Pastille ? cible.index
                                          : cible.genre == Cible::Rangee ? TForm5::ToutesLesPastilles
                                                                         : TForm5::AucunePastille);
    if (fenetres_.palette)
        fenetres_.palette->viserFleche(cible.genre == Cible::Fleche ? cible.index : -1);
}
