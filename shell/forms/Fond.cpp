#include "shell/forms/Fond.h"

#include "globales/Globales.h"
#include "platform/systeme/Aide.h"
#include "platform/textes/Textes.h"
#include "platform/ui/Boites.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/DemandeAide.h"
#include "platform/ui/Ecran.h"
#include "platform/ui/ImageFixe.h"
#include "platform/ui/VueImage.h"
#include "reglages/Reglages.h"
#include "resources/Artwork.h"
#include "sheet/ImageCourante.h"
#include "shell/Placement.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Logo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

namespace {

QLabel *etiquetteTitre(QWidget *parent, QColor couleur)
{
    auto *label = new QLabel(parent);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(13);
    police.setBold(true);
    label->setFont(police);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, couleur);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QSize tailleEcran() { return QGuiApplication::primaryScreen()->geometry().size(); }

// On a first start the palette window stands on the backdrop where it stands
// on an 800 x 600 screen, whatever the screen's size and the program's scale.
QPoint placePaletteParDefaut()
{
    const QPoint surLeFond = calculerPlacement(tailleEcran()).fond + QPoint(DefautPaletteXpos, DefautPaletteYpos);
    return versPixelsEcran(surLeFond, ratioEcran());
}

} // namespace

TForm1::TForm1()
    : FileListBox1(Textes::MotifsImages), dialogues(std::make_unique<Dialogues>(this)),
      travail([this]() -> const Bitmap & { return feuille->image(); })
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(Textes::Produit);
    fixerFichierAide(this, Textes::AideZinnabel);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    setPalette(noir);
    setAutoFillBackground(true);

    fond = new ImageFixe(this);
    fond->fixerImage(Artwork::fond(ratioEcran()));
    creerBoutons();
    Label2 = etiquetteTitre(this, Qt::black);
    Label1 = etiquetteTitre(this, QColor(128, 128, 128));
    animalTitre = new QLabel(this);
    animalTitre->setAttribute(Qt::WA_TransparentForMouseEvents);
    animalTitre->hide();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The viewing area never takes the keyboard: the arrow keys belong to the
    // main window, which moves between drawings with them.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setFixedSize(TailleZoneDessin);
    contenuScrollBox = new QWidget;
    QPalette blanc = contenuScrollBox->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    contenuScrollBox->setPalette(blanc);
    contenuScrollBox->setAutoFillBackground(true);
    ScrollBox1->viewport()->setPalette(blanc);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    ScrollBox1->viewport()->setCursor(Qt::ForbiddenCursor);
    contenuScrollBox->setCursor(Qt::ForbiddenCursor);
    copie = new VueImage(contenuScrollBox);
    copie->hide();
    feuille = new VueImage(contenuScrollBox);
    feuille->setAccessibleName(Textes::NomFeuille);
    feuille->setCursor(Artwork::curseurCroix(ratioEcran()));
    connect(feuille, &VueImage::mouseDown, this, &TForm1::debut);
    feuille->setMouseTracking(true); // where the pointer comes from, for a press on an outline
    connect(feuille, &VueImage::mouseMove, this, &TForm1::pointeurDeplace);
    ScrollBox1->setWidget(contenuScrollBox);
    ScrollBox1->setWidgetResizable(false);
}

TForm1::~TForm1() = default;

void TForm1::creation()
{
    QScreen *ecran = QGuiApplication::primaryScreen();
    if (!ecranSuffisant(ecran->geometry().width(), ecran->geometry().height(), ecran->depth())) {
        boiteInformation(Textes::EcranInsuffisant);
        finDemandee_ = true;
        return;
    }
    {
        TForm8 logo;
        while (!logo.LogoTermine)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    if (!choisirEnfant()) {
        finDemandee_ = true;
        return;
    }
    LireReglages(placePaletteParDefaut());
    annulations.fixerCapacite(lireAnnulations());
    clicProche = lireClicProche();
    if (lireBalayage())
        demarrerBalayage(lireDelaiBalayage());
    FormResize();
    feuille->image() = Bitmap(10, 10);
    copie->image() = Bitmap(10, 10);
    feuille->imageRemplacee();
    ouvrirDossiers();
    fixerDossierAide(Dossiers.aide);
    travail.fixerDossierEtat(Dossiers.etat);
    // An interrupted run is resumed on its picture, with its changes.
    prendreChargement(demarrer(FileListBox1, Dossiers, QCoreApplication::arguments().value(1), *travail.magasin(),
                               feuille->image(), copie->image()));
    annulations.commencer(copie->image(), feuille->image());
    feuille->imageRemplacee();
    AfficherTitre(partieNom(FichierCourant()));
    CentrerFeuille();
}

// On Wayland alone the window's size is known only once the compositor has
// given it: the title is centred again with the backdrop.
void TForm1::resizeEvent(QResizeEvent *)
{
    FormResize();
    if (placeeParLaFenetre())
        AfficherTitre(NomImage);
}

// The backdrop is centred on the screen, which the main window covers; on
// Wayland alone in the window's own area, which a panel may leave smaller.
void TForm1::FormResize()
{
    const PlacementFond p = calculerPlacement(placeeParLaFenetre() ? size() : tailleEcran());
    fond->move(p.fond);
    ScrollBox1->move(p.scrollBox);
    for (size_t i = 0; i < 11; ++i)
        boutons()[i]->move(p.boutons[i]);
    Vorelund->move(p.vorelund);
}

void TForm1::AfficherTitre(const QString &nom)
{
    NomImage = nom;
    const QString texte = NomImage == Textes::SansNom ? Textes::TitreSansNom : NomImage;
    Label1->setText(texte);
    Label2->setText(texte);
    Label1->adjustSize();
    Label2->adjustSize();
    Label1->move(gaucheTitre(fond->x(), Label1->width()), fond->y() + 53);
    Label2->move(Label1->x() + 1, fond->y() + 54);
    placerAnimalTitre();
}

void TForm1::CentrerFeuille()
{
    feuille->move(placeFeuille(feuille->size()));
    ajusterContenu();
    imageChangee();
}

// The scrolled content reaches just to the sheet's far edges, so that the
// area scrolls exactly when the sheet does not fit; the white viewport shows
// around it.
void TForm1::ajusterContenu()
{
    const QRect r = feuille->geometry();
    contenuScrollBox->resize(r.right() + 1, r.bottom() + 1);
}
