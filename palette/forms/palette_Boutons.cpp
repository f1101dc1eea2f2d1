// The palette window's buttons: the sixteen swatches in one group, the two
// scroll buttons and their timers.
#include "globales/Globales.h"
#include "palette/NomsCouleurs.h"
#include "palette/forms/BoutonDefilement.h"
#include "palette/forms/palette.h"
#include "platform/son/Lecteur.h"
#include "platform/textes/Textes.h"

#include <QButtonGroup>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace {

// Eighteen buttons of this width, sixteen swatches and two arrows, fill the window exactly: 18 *
// 25 = 450 by 24, the TailleClient of palette.cpp. Change them together.
constexpr QSize TailleBouton{25, 24};
constexpr QSize TailleImage{18, 18};
// The pressed-in swatch sits on a darker ground, one pixel right and down,
// so a child sees at once which colour is taken.
const char *const StyleDesPastilles =
    "QToolButton { border: 1px solid transparent; border-radius: 3px; background: transparent; }"
    "QToolButton:hover { background: #dadada; }"
    "QToolButton:checked { background: #a0a0a0; border-color: #505050; padding: 1px 0 0 1px; }"
    "QToolButton[visee=\"true\"] { border: 3px solid #281e5a; }";

void preparer(QToolButton *bouton, int gauche)
{
    bouton->setGeometry(QRect(QPoint(gauche, 0), TailleBouton));
    bouton->setIconSize(TailleImage);
    bouton->setAutoRaise(true);
    // Without focus on the buttons, keys typed after a click still reach the window's own key
    // handling.
    bouton->setFocusPolicy(Qt::NoFocus);
}

// A null image gives an empty icon, which is how a swatch stays blank while ImageList2 is empty.
QIcon icone(const QImage &image) { return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)); }

} // namespace

// Must run after the window has its fixed size, which ToolBar1 copies, and before the first
// afficherPastilles, which uses these buttons. From left to right: the back arrow at 0, the
// swatches' bar from 25 to 425, the forward arrow at 25 * 17 = 425.
void TForm5::creerBoutons()
{
    ToolBar1 = new QWidget(this);
    ToolBar1->setGeometry(rect());
    ToolButton1 = new BoutonDefilement(ToolBar1);
    ToolButton1->setAccessibleName(Textes::NomCouleursPrecedentes);
    preparer(ToolButton1, 0);
    ToolBar2 = new QWidget(ToolBar1);
    ToolBar2->setGeometry(TailleBouton.width(), 0, PastillesVisibles * TailleBouton.width(), TailleBouton.height());
    ToolBar2->setStyleSheet(QLatin1String(StyleDesPastilles));
    auto *groupe = new QButtonGroup(this);
    for (int k = 0; k < PastillesVisibles; ++k) {
        QToolButton *bouton = new QToolButton(ToolBar2);
        bouton->setObjectName(QStringLiteral("ToolButton%1").arg(k + 2));
        preparer(bouton, k * TailleBouton.width());
        bouton->setCheckable(true);
        // The identifier k is what idClicked hands to ToolButtonClick, so it has to equal the
        // index in pastilles.
        groupe->addButton(bouton, k);
        pastilles[size_t(k)] = bouton;
    }
    // An exclusive group starts with nothing checked; from here on one swatch is always pressed
    // in.
    pastilles[0]->setChecked(true);
    connect(groupe, &QButtonGroup::idClicked, this, &TForm5::ToolButtonClick);
    ToolButton18 = new BoutonDefilement(ToolBar1);
    ToolButton18->setAccessibleName(Textes::NomCouleursSuivantes);
    preparer(ToolButton18, TailleBouton.width() * (PastillesVisibles + 1));
    connect(ToolButton1, &BoutonDefilement::mouseDown, this, &TForm5::ToolButton1MouseDown);
    connect(ToolButton1, &BoutonDefilement::mouseUp, this, &TForm5::ToolButton1MouseUp);
    connect(ToolButton18, &BoutonDefilement::mouseDown, this, &TForm5::ToolButton18MouseDown);
    connect(ToolButton18, &BoutonDefilement::mouseUp, this, &TForm5::ToolButton18MouseUp);
}

// Swatch k shows picture premier + k, none before the palette is first built,
// and is named after its colour for a screen reader.
void TForm5::afficherPastilles()
{
    ToolButton1->setIcon(icone(ImageList1[size_t(defilement.imageRecul)]));
    ToolButton18->setIcon(icone(ImageList1[size_t(defilement.imageAvance)]));
    // Sixteen entries are read from here, so premier may be at most 256 - 16 = 240. Names are
    // numbered among these sixteen only, and change as the row slides.
    const auto premiere = TablePalette.begin() + defilement.premier;
    const QStringList noms = nomsDesPastilles(QList<Couleur>(premiere, premiere + PastillesVisibles));
    for (int k = 0; k < PastillesVisibles; ++k) {
        pastilles[size_t(k)]->setIcon(icone(ImageList2.value(defilement.premier + k)));
        pastilles[size_t(k)]->setAccessibleName(noms.value(k));
    }
}

void TForm5::viserPastilles(int k)
{
    for (int i = 0; i < PastillesVisibles; ++i) {
        QToolButton *bouton = pastilles[size_t(i)];
        // AucunePastille (-1) equals no position, so it clears every ring.
        const bool visee = i == k || k == ToutesLesPastilles;
        if (bouton->property("visee").toBool() == visee)
            continue;
        bouton->setProperty("visee", visee);
        // A style sheet does not look again at a property that changes later; unpolishing and
        // polishing makes the [visee="true"] rule take effect. Swatches whose state is unchanged
        // skip this work.
        bouton->style()->unpolish(bouton);
        bouton->style()->polish(bouton);
    }
}

void TForm5::viserFleche(int fleche)
{
    const QLatin1String anneau("QToolButton { border: 3px solid #281e5a; border-radius: 3px; }");
    // An empty style sheet removes the ring from the arrow that is not aimed at, so -1 clears
    // both.
    ToolButton1->setStyleSheet(fleche == 0 ? anneau : QLatin1String());
    ToolButton18->setStyleSheet(fleche == 1 ? anneau : QLatin1String());
}

void TForm5::defilerRangee(int sens)
{
    // Goes one entry at a time, so a whole row obeys the same steps as the timers do, but redraws
    // only once at the end.
    for (int k = 0; k < PastillesVisibles; ++k) {
        if (sens < 0)
            defilement.reculer();
        else
            defilement.avancer();
    }
    afficherPastilles();
    prendreCouleurEnfoncee();
}

// A tick slides the pictures and leaves CouleurActive alone; the colour is taken when the button
// is released.
void TForm5::Timer1Timer()
{
    defilement.reculer();
    afficherPastilles();
}

void TForm5::Timer2Timer()
{
    defilement.avancer();
    afficherPastilles();
}

// The first step comes after one full interval, so a press released sooner scrolls nothing, though
// the release still takes the colour again.
void TForm5::ToolButton1MouseDown() { Timer1.start(); }

void TForm5::ToolButton18MouseDown() { Timer2.start(); }

void TForm5::ToolButton1MouseUp()
{
    Timer1.stop();
    prendreCouleurEnfoncee();
}

void TForm5::ToolButton18MouseUp()
{
    Timer2.stop();
    prendreCouleurEnfoncee();
}

void TForm5::ToolButtonClick(int k)
{
    // The order matters: the colour is looked up from enfonce, and the name spoken is that of the
    // CouleurActive just set.
    defilement.enfonce = k;
    prendreCouleurEnfoncee();
    direCouleurActive();
}

void TForm5::direCouleurActive() { lecteurSons().dire(nomDeCouleur(CouleurActive)); }

// After scrolling, the fill colour is the one now shown under the pressed-in
// swatch.
void TForm5::prendreCouleurEnfoncee() { CouleurActive = TablePalette[defilement.indexEnfonce()]; }
