// The colour editor's controls, each at its place and size in client pixels,
// in their tab order, and the wiring of their events.
#include "palette/CasesCanaux.h"
#include "palette/Transformations.h"
#include "palette/forms/CadreCurseur.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/RampeCouleur.h"
#include "platform/textes/Textes.h"
#include "platform/ui/BoutonImage.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Enough for 256, the highest track-bar position.
constexpr int CaracteresBoite = 3;
constexpr int IntervalleGraduations = 16;

// Returns the control under its own type, so it can be created, placed and stored in one
// expression.
template <typename Controle>
Controle *placer(Controle *controle, int gauche, int haut, int largeur, int hauteur)
{
    controle->setGeometry(gauche, haut, largeur, hauteur);
    return controle;
}

// The buddy receives the focus when the letter marked with & in the text is pressed, so the
// control must exist before its label is made.
void etiquette(QWidget *parent, const QString &texte, int gauche, int haut, QWidget *compagnon)
{
    auto *label = new QLabel(texte, parent);
    label->setBuddy(compagnon);
    label->adjustSize();
    label->move(gauche, haut);
}

QComboBox *liste(QWidget *parent) { return new QComboBox(parent); }

// No button is the dialog's default: Enter presses the button that holds the
// focus and nothing else (see TForm6::keyPressEvent).
QPushButton *bouton(QWidget *parent, const QString &texte, int gauche, int haut)
{
    auto *pousse = placer(new QPushButton(texte, parent), gauche, haut, 75, 25);
    pousse->setAutoDefault(false);
    return pousse;
}

QFrame *cadre(QWidget *parent, QFrame::Shape forme)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(forme | QFrame::Sunken);
    return frame;
}

// Position 1 stands for channel value 0, so the bar starts at the dark end.
QSlider *reglette(QWidget *parent, int haut)
{
    auto *slider = placer(new QSlider(Qt::Horizontal, parent), 260, haut, 293, 29);
    slider->setRange(PositionMin, PositionMax);
    slider->setValue(PositionMin);
    slider->setTickInterval(IntervalleGraduations);
    slider->setTickPosition(QSlider::TicksAbove);
    return slider;
}

QLineEdit *boite(QWidget *parent, int haut)
{
    // The starting text matches the starting position of the track bar beside it.
    auto *edit = placer(new QLineEdit(QStringLiteral("1"), parent), 557, haut, 25, 21);
    // Limits the length only; letters or an empty text still reach EditChange.
    edit->setMaxLength(CaracteresBoite);
    return edit;
}

} // namespace

// Must run before connecterControles, which uses the pointers set here. The dialog is the parent
// of each control and deletes it. Siblings stack in creation order, so what is made later lies on
// top.
void TForm6::creerControles()
{
    // Made before the list and buttons that stand on it, or it would cover them.
    placer(cadre(this, QFrame::Panel), 212, 10, 371, 40);
    ComboBox1 = placer(liste(this), 261, 19, 150, 21);
    etiquette(this, Textes::EtiquettePalette, 218, 22, ComboBox1);
    Button1 = bouton(this, Textes::BoutonOuvrir, 419, 17);
    Button5 = bouton(this, Textes::BoutonEnregistrer, 501, 17);

    const QString noms[3] = {Textes::EtiquetteRouge, Textes::EtiquetteVert, Textes::EtiquetteBleu};
    const QColor purs[3] = {Qt::red, Qt::green, Qt::blue};
    const int hauts[3] = {72, 124, 176};
    const int hautsReglettes[3] = {90, 141, 194};
    const int hautsBoites[3] = {95, 146, 198};
    // Addresses of the members, so that the loop can fill them; row i is the channel number that
    // TrackBarChange and EditChange receive.
    QSlider **sliders[3] = {&TrackBar1, &TrackBar2, &TrackBar3};
    QLineEdit **edits[3] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        placer(new RampeCouleur(this, purs[i]), 270, hauts[i], 274, 15);
        *sliders[i] = reglette(this, hautsReglettes[i]);
        *edits[i] = boite(this, hautsBoites[i]);
        // The label names the track bar for a screen reader (Qt names a
        // label's buddy after it); the box beside it takes the same name.
        (*edits[i])->setAccessibleName(QString(noms[i]).remove(u'&'));
        etiquette(this, noms[i], 218, hauts[i], *sliders[i]);
    }

    placer(cadre(this, QFrame::HLine), 7, 242, 577, 2);
    Button2 = bouton(this, Textes::BoutonOKCouleurs, 169, 252);
    Button3 = bouton(this, Textes::BoutonAnnuler, 259, 252);
    Button4 = bouton(this, Textes::BoutonAideCouleurs, 348, 252);

    ComboBox2 = placer(liste(this), 66, 10, 127, 21);
    ComboBox2->addItems(libellesTransformations());
    etiquette(this, Textes::EtiquetteModifier, 18, 13, ComboBox2);
    Image1 = new BoutonImage(this, QString());
    Image1->setAccessibleName(Textes::NomGrilleCouleurs);
    Image1->move(10, 40);
    Curseur = new CadreCurseur(this);
    // The place for square 0: its corner (1, 1) plus the offset (7, 37). The frame is made after
    // the grid so that it shows above it.
    Curseur->move(8, 38);

    // The tab order is set apart from the creation order: the "Modifier" list stands at the top
    // left but comes last.
    QWidget *ordre[] = {ComboBox1, Button1, Button5, TrackBar1, Edit1,   TrackBar2, Edit2,
                        TrackBar3, Edit3,   Button2, Button3,   Button4, ComboBox2};
    // Each call puts one control right after the previous one, so the pairs have to be linked from
    // first to last.
    for (size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

// Runs once the controls have their starting values, so setting those calls no handler.
void TForm6::connecterControles()
{
    connect(Image1, &BoutonImage::mouseDown, this, &TForm6::Image1MouseDown);
    connect(Image1, &BoutonImage::mouseUp, this, &TForm6::Image1MouseUp);
    for (int canal = 0; canal < 3; ++canal) {
        // The channel is captured by value because the loop variable is gone when the signal
        // arrives. valueChanged and textChanged also fire when the program sets a value, hence the
        // ReglageAuto flag.
        connect(reglettes()[size_t(canal)], &QSlider::valueChanged, this, [this, canal] { TrackBarChange(canal); });
        connect(boites()[size_t(canal)], &QLineEdit::textChanged, this, [this, canal] { EditChange(canal); });
    }
    // activated fires on the user's choice only, so refilling the list or setting its index in
    // code loads no file.
    connect(ComboBox1, &QComboBox::activated, this, &TForm6::ComboBox1Change);
    // Choosing the entry already shown fires again, so one transformation can be applied several
    // times running. The index is passed on as the transformation's number, which needs the list
    // in the enum's order.
    connect(ComboBox2, &QComboBox::activated, this, &TForm6::ComboBox2Change);
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &TForm6::EnregistrerPalette);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm6::Button4Click);
}
