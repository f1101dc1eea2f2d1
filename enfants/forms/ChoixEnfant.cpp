/*
 * Shows the children's buttons over the whole screen and waits for one to be chosen. A button
 * paints itself and says its name, but leaves the arrows and Return to the window, which holds the
 * grid. Mouse and keyboard choices both end in the button's clicked signal, which the window
 * passes on as choisi; closing the window gives fermeSansChoix instead. choisir turns these two
 * signals into a return value by running a local event loop.
 */
#include "enfants/forms/ChoixEnfant.h"

#include "enfants/GrilleEnfants.h"
#include "enfants/VoixEnfants.h"
#include "platform/parole/Synthese.h"
#include "platform/son/Lecteur.h"
#include "platform/textes/Textes.h"
#include "platform/ui/ApplicationZinna.h"
#include "resources/Artwork.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

// The parts of a button, as fractions of its side.
constexpr double PartAnimal = 0.66;
constexpr double PartMarge = 0.05;
constexpr double PartNom = 0.15;
// When even this size is too wide, policeDuNom still returns it and paintEvent cuts the name with
// an ellipsis.
constexpr int PlusPetitNom = 10; // pixels: below this the name is shortened instead

// No value means that the key is not an arrow, which both key handlers use as their test.
std::optional<Direction> directionDe(int touche)
{
    switch (touche) {
    case Qt::Key_Left: return Direction::Gauche;
    case Qt::Key_Right: return Direction::Droite;
    case Qt::Key_Up: return Direction::Haut;
    case Qt::Key_Down: return Direction::Bas;
    default: return std::nullopt;
    }
}

bool estEntree(int touche) { return touche == Qt::Key_Return || touche == Qt::Key_Enter; }

// The largest bold font up to `taille` pixels that writes `texte` within
// `largeur`, no smaller than PlusPetitNom.
QFont policeDuNom(const QString &texte, int taille, int largeur)
{
    QFont police;
    police.setBold(true);
    // Goes down a pixel at a time and stops at the first width that fits, so the size kept is the
    // largest possible.
    for (int t = taille; t >= PlusPetitNom; --t) {
        police.setPixelSize(t);
        if (QFontMetrics(police).horizontalAdvance(texte) <= largeur)
            break;
    }
    return police;
}

} // namespace

BoutonEnfant::BoutonEnfant(const Enfant &enfant, QWidget *parent) : QAbstractButton(parent), enfant_(enfant)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Artwork::curseurMain(devicePixelRatioF()));
    // The name is painted by hand and never set as the button's text, so a screen reader needs it
    // given here.
    setAccessibleName(enfant.nom);
}

void BoutonEnfant::resizeEvent(QResizeEvent *)
{
    // The animal is made here rather than at each repaint, at the screen's pixel ratio so that it
    // stays sharp. A button 200 wide gets an animal of 132.
    const int cote = int(width() * PartAnimal);
    animal_ = cote > 0 ? Artwork::animal(enfant_.animal, cote, devicePixelRatioF()) : QImage();
}

void BoutonEnfant::keyPressEvent(QKeyEvent *evenement)
{
    // An ignored key goes on to the parent window. The base class would otherwise use the arrows
    // itself to move the focus among the buttons, without the rules of caseVoisine.
    if (directionDe(evenement->key()) || estEntree(evenement->key()))
        evenement->ignore();
    else
        QAbstractButton::keyPressEvent(evenement);
}

void BoutonEnfant::focusInEvent(QFocusEvent *evenement)
{
    QAbstractButton::focusInEvent(evenement);
    if (evenement->reason() != Qt::MouseFocusReason) // the pointer's arrival said it
        direNom();
}

void BoutonEnfant::enterEvent(QEnterEvent *evenement)
{
    QAbstractButton::enterEvent(evenement);
    direNom();
}

// Only a voice that may speak looks for the name's file, which the first
// time may mean saying it into the cache.
void BoutonEnfant::direNom()
{
    LecteurSons &lecteur = lecteurSons();
    if (lecteur.parle())
        lecteur.dire(enfant_.nom, fichierNomEnfant(enfant_, lecteur.dossiers, cacheVoixEnfants(), direEnWav));
}

// Pressed, the whole button moves one pixel right and down on a slightly
// darker paper; the button with the focus wears the sun's yellow and a thick
// orange ring, so that a child using the keys sees where it is.
void BoutonEnfant::paintEvent(QPaintEvent *)
{
    const Artwork::Teintes &t = Artwork::teintes();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enfonce = isDown();
    if (enfonce)
        p.translate(1, 1);
    // The ring's pen, 7 wide, spreads 3.5 pixels outside the card and a press shifts it by one
    // more, so margins of 4 before and 5 after keep it inside the widget.
    const QRectF carte = QRectF(rect()).adjusted(4, 4, -5, -5);
    const double rayon = width() * 0.1;
    QLinearGradient papier(carte.topLeft(), carte.bottomLeft());
    papier.setColorAt(0, hasFocus() ? t.soleil.lighter(140) : t.papierHaut);
    papier.setColorAt(1, hasFocus() ? t.soleil : t.papierBas);
    // Drawn before the card, whose paper and outline then cover the inner part of the ring: 2 of
    // its 3.5 outer pixels stay visible around the ink.
    if (hasFocus()) {
        p.setPen(QPen(t.orange, 7));
        p.drawRoundedRect(carte, rayon, rayon);
    }
    p.setPen(QPen(t.encre, 3));
    // The pressed paper replaces the yellow too, so a press shows on the button that has the
    // focus; its ring remains.
    p.setBrush(enfonce ? QBrush(t.papierBas.darker(110)) : QBrush(papier));
    p.drawRoundedRect(carte, rayon, rayon);

    const double cote = width();
    // The image may hold more pixels than it covers on a scaled screen, so the centring uses its
    // size in window units.
    const QSizeF tailleAnimal = animal_.deviceIndependentSize();
    p.drawImage(QPointF((cote - tailleAnimal.width()) / 2, cote * PartMarge), animal_);

    const int largeurNom = int(carte.width()) - 12;
    p.setFont(policeDuNom(enfant_.nom, int(cote * PartNom), largeurNom));
    const QString nom = p.fontMetrics().elidedText(enfant_.nom, Qt::ElideRight, largeurNom);
    // The name gets what is left under the animal: on a side of 200 it starts at 10 + 132 = 142
    // and ends with the card at 195.
    const QRectF ligne(carte.left(), cote * (PartMarge + PartAnimal), carte.width(),
                       carte.bottom() - cote * (PartMarge + PartAnimal));
    p.setPen(t.encre);
    p.drawText(ligne, Qt::AlignCenter, nom);
}

ChoixEnfant::ChoixEnfant(const QList<Enfant> &enfants)
{
    // Without a frame there is no close button to press by mistake, though the window can still be
    // closed by the system.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(Textes::Produit);
    for (const Enfant &enfant : enfants) {
        auto *bouton = new BoutonEnfant(enfant, this);
        connect(bouton, &QAbstractButton::clicked, this, [this, bouton] {
            // Set before the signal goes out, so that closing the window in answer to the choice
            // does not also report a close without one.
            choixFait_ = true;
            Q_EMIT choisi(bouton->enfant());
        });
        boutons_.append(bouton);
    }
    // Focus given to the window itself goes to the first button, so the keys have a button to act
    // on.
    if (!boutons_.isEmpty())
        setFocusProxy(boutons_.first());
}

// Blocks its caller while events go on being handled. The result is declared before the loop, and
// the loop is the context of both connections, so they end before the variable they write to does.
std::optional<Enfant> ChoixEnfant::choisir()
{
    std::optional<Enfant> resultat;
    QEventLoop attente;
    connect(this, &ChoixEnfant::choisi, &attente, [&](const Enfant &enfant) {
        resultat = enfant;
        attente.quit();
    });
    // Closing leaves the result empty, which is the caller's sign that no child was chosen.
    connect(this, &ChoixEnfant::fermeSansChoix, &attente, &QEventLoop::quit);
    // Over the whole screen like the main window; without a window manager
    // the geometry alone does it.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    montrerEnGrand(*this);
    activateWindow();
    // This focus does not come from the mouse, so the first child's name is said at the opening
    // when the voice may speak.
    if (!boutons_.isEmpty())
        boutons_.first()->setFocus();
    // Both connections are in place before this wait, since a choice made earlier would otherwise
    // be lost.
    attente.exec();
    hide();
    return resultat;
}

void ChoixEnfant::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient ciel(0, 0, 0, height());
    ciel.setColorAt(0, Artwork::teintes().cielHaut);
    ciel.setColorAt(1, Artwork::teintes().cielBas);
    p.fillRect(rect(), ciel);
}

void ChoixEnfant::resizeEvent(QResizeEvent *) { placerBoutons(); }

void ChoixEnfant::placerBoutons()
{
    const GrilleEnfants grille = calculerGrille(int(boutons_.size()), size());
    if (grille.cote <= 0)
        return; // a window not given its size yet
    // Kept for keyPressEvent, so up and down follow the grid as it was last laid out.
    colonnes_ = std::max(grille.colonnes, 1);
    const int pas = grille.cote + EcartEnfants;
    // The last column has no gap after it, hence the gap added back: three columns of 200 in a
    // width of 1000 give (1000 - 660 + 20) / 2 = 180 on both sides.
    const int gauche = (width() - grille.colonnes * pas + EcartEnfants) / 2;
    const int haut = (height() - grille.lignes * pas + EcartEnfants) / 2;
    for (int i = 0; i < boutons_.size(); ++i)
        boutons_[i]->setGeometry(gauche + (i % colonnes_) * pas, haut + (i / colonnes_) * pas, grille.cote,
                                 grille.cote);
}

// Falls back on the first button when no button holds the window's focus, so the index is valid as
// long as the list is not empty.
int ChoixEnfant::indexFocus() const
{
    for (int i = 0; i < boutons_.size(); ++i)
        if (boutons_[i] == focusWidget())
            return i;
    return 0;
}

void ChoixEnfant::keyPressEvent(QKeyEvent *evenement)
{
    if (boutons_.isEmpty())
        return;
    // Reached through the keys the buttons ignore. caseVoisine answers with an index inside the
    // list, so its result is used unchecked.
    const int index = indexFocus();
    if (const std::optional<Direction> direction = directionDe(evenement->key()))
        boutons_[caseVoisine(index, *direction, int(boutons_.size()), colonnes_)]->setFocus();
    else if (estEntree(evenement->key()))
        boutons_[index]->click();
    else
        QWidget::keyPressEvent(evenement);
}

void ChoixEnfant::closeEvent(QCloseEvent *)
{
    // A choice already made has ended the wait through choisi, so the close then stays silent.
    if (!choixFait_)
        Q_EMIT fermeSansChoix();
}
