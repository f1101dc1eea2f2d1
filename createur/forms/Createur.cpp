/*
 * Builds the window's controls and layout, connects them to the handlers, and reads the settings
 * back from the sliders. The buttons lead to the opening, saving and printing code, while both
 * sliders lead to parametresChanges, which starts or postpones the making of the page.
 */
#include "createur/forms/Createur.h"

#include "createur/TextesCreateur.h"
#include "createur/forms/ImageAjustee.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QSlider *curseur(int min, int max, int valeur, QWidget *parent)
{
    auto *c = new QSlider(Qt::Horizontal, parent);
    c->setRange(min, max);
    c->setValue(valeur);
    // Qt's default page step is 10; with 1, a click beside the handle or a Page key moves by a
    // single value.
    c->setPageStep(1);
    c->setTickPosition(QSlider::TicksBelow);
    return c;
}

} // namespace

FenetreCreateur::FenetreCreateur(QString dessins, QStringList enfants, QWidget *parent)
    : QWidget(parent), dessins_(std::move(dessins)), enfants_(std::move(enfants))
{
    // One thread is enough, since lancerCalcul is not started again before the previous result has
    // come back.
    travailleur_.setMaxThreadCount(1);
    setWindowTitle(TextesCreateur::Titre);
    // Has to precede the connections, which need the controls to exist. The sliders also get their
    // first values here, before anyone listens.
    creerControles();
    connect(ouvrir, &QPushButton::clicked, this, &FenetreCreateur::ouvrirClick);
    connect(enregistrer, &QPushButton::clicked, this, &FenetreCreateur::enregistrerClick);
    connect(imprimer, &QPushButton::clicked, this, &FenetreCreateur::imprimerClick);
    connect(details, &QSlider::valueChanged, this, &FenetreCreateur::parametresChanges);
    connect(epaisseur, &QSlider::valueChanged, this, &FenetreCreateur::parametresChanges);
}

// The running work posts to this window and to its progress bar, so both must still exist until it
// ends. Results still queued after that are dropped by Qt with their receiver.
FenetreCreateur::~FenetreCreateur() { travailleur_.waitForDone(); }

void FenetreCreateur::creerControles()
{
    ouvrir = new QPushButton(TextesCreateur::Ouvrir, this);
    enregistrer = new QPushButton(TextesCreateur::Enregistrer, this);
    imprimer = new QPushButton(TextesCreateur::Imprimer, this);
    // There is no page to save or print yet; recevoir enables both buttons when a page arrives
    // without an error.
    enregistrer->setEnabled(false);
    imprimer->setEnabled(false);
    auto *boutons = new QHBoxLayout;
    boutons->addWidget(ouvrir);
    boutons->addStretch();
    boutons->addWidget(enregistrer);
    boutons->addWidget(imprimer);

    vueOriginal = new ImageAjustee(this);
    vuePage = new ImageAjustee(this);
    vueOriginal->setAccessibleName(TextesCreateur::Original);
    vuePage->setAccessibleName(TextesCreateur::Page);
    auto *images = new QGridLayout;
    images->addWidget(new QLabel(TextesCreateur::Original, this), 0, 0);
    images->addWidget(new QLabel(TextesCreateur::Page, this), 0, 1);
    images->addWidget(vueOriginal, 1, 0);
    images->addWidget(vuePage, 1, 1);

    details = curseur(DetailsMin, DetailsMax, DetailsParDefaut, this);
    epaisseur = curseur(EpaisseurMin, EpaisseurMax, EpaisseurParDefaut, this);
    zones = new QLabel(this);
    etat = new QLabel(this);
    progres = new QProgressBar(this);
    progres->setRange(0, 100);
    progres->setVisible(false);
    // The labels beside the sliders and the bar name them for a screen reader.
    details->setAccessibleName(TextesCreateur::Details);
    epaisseur->setAccessibleName(TextesCreateur::Epaisseur);
    progres->setAccessibleName(TextesCreateur::Calcul);
    auto *parametres = new QGridLayout;
    parametres->addWidget(new QLabel(TextesCreateur::Details, this), 0, 0);
    parametres->addWidget(details, 0, 1);
    parametres->addWidget(zones, 0, 2);
    parametres->addWidget(new QLabel(TextesCreateur::Epaisseur, this), 1, 0);
    parametres->addWidget(epaisseur, 1, 1);
    parametres->addWidget(progres, 1, 2);
    // The spare width goes to the sliders, not to their names or the zone count.
    parametres->setColumnStretch(1, 1);

    auto *tout = new QVBoxLayout(this);
    tout->addLayout(boutons);
    // The pictures alone have a stretch factor, so they take the height gained when the window
    // grows.
    tout->addLayout(images, 1);
    tout->addLayout(parametres);
    tout->addWidget(etat);
}

// The width is fixed here, as the window offers no control for it. lancerCalcul calls this on the
// window's thread and hands the worker a copy, so the worker never touches the sliders.
ParametresPage FenetreCreateur::parametres() const { return {details->value(), epaisseur->value(), LargeurPage}; }
