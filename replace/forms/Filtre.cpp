/*
 * Builds the dialog once at fixed coordinates, without layouts, and reuses it for each request.
 * choisirCouleurs loads a copy of the picture and blocks in exec(); when the window becomes
 * active, changeEvent has FormActivate place that picture. While exec() runs, the mouse signals of
 * Image1 feed Shape1 and Button4 leads to Shape2, so the two samples hold the result that is read
 * after acceptance.
 */
#include "replace/forms/Filtre.h"

#include "platform/textes/Textes.h"
#include "platform/ui/DemandeAide.h"
#include "platform/ui/VueImage.h"
#include "replace/Cadrage.h"
#include "replace/forms/Echantillon.h"
#include "resources/Artwork.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

QWidget *fondUni(QWidget *widget, QColor couleur)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, couleur);
    widget->setPalette(p);
    // Without auto-fill a plain child widget would not paint its palette's Window colour.
    widget->setAutoFillBackground(true);
    return widget;
}

QLabel *etiquette(QWidget *parent, const QString &texte, QPoint place)
{
    auto *label = new QLabel(texte, parent);
    label->move(place);
    label->adjustSize();
    return label;
}

QPushButton *bouton(QWidget *parent, const QString &texte, QRect place)
{
    auto *b = new QPushButton(texte, parent);
    b->setGeometry(place);
    // Not a default button even while focused: Qt would otherwise make the
    // first one the dialog's default when it is shown.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm3::TForm3()
{
    setWindowTitle(Textes::TitreRestauration);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Has to come before creerCommandes, which places the bottom panel from width() and height():
    // its top is 229 - 52 = 177.
    setFixedSize(386, 229);
    // The labels' texts fit beside the samples in a small dialog font.
    QFont police = font();
    // Set before the labels exist: etiquette sizes each label once, with the font inherited at
    // that moment, and no layout would correct it later.
    police.setPixelSize(11);
    setFont(police);
    fixerFichierAide(this, Textes::AideZinnabel);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setGeometry(8, 8, TailleCadre.width(), TailleCadre.height());
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    fondUni(ScrollBox1->viewport(), Qt::white);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it
    // along with its child Image1.
    contenuScrollBox = fondUni(new QWidget, Qt::white);
    Image1 = new VueImage(contenuScrollBox);
    Image1->setAccessibleName(Textes::NomImageRestauration);
    Image1->setCursor(Artwork::curseurCroix(devicePixelRatioF()));
    ScrollBox1->setWidget(contenuScrollBox);

    Label1 = etiquette(this, Textes::CouleurARemplacer, {230, 7});
    Shape1 = new Echantillon(this, Noir);
    Shape1->setAccessibleName(Textes::CouleurARemplacer.trimmed());
    Shape1->setGeometry(230, 25, 65, 35);
    Label2 = etiquette(this, Textes::CouleurDeRemplacement, {230, 113});
    Shape2 = new Echantillon(this, Blanc);
    Shape2->setAccessibleName(Textes::CouleurDeRemplacement.trimmed());
    Shape2->setGeometry(230, 131, 65, 35);
    creerCommandes();

    connect(Image1, &VueImage::mouseDown, this, &TForm3::Image1MouseDown);
    connect(Image1, &VueImage::mouseMove, this, &TForm3::Image1MouseMove);
    connect(Image1, &VueImage::mouseUp, this, &TForm3::Image1MouseUp);
}

// The "&Changer..." button and the grey bottom panel with the maker's button
// and the three dialog buttons. None of them is the default button: Enter
// presses only the button that has the focus.
void TForm3::creerCommandes()
{
    Button4 = bouton(this, Textes::BoutonChanger, {303, 136, 75, 25});
    Panel1 = fondUni(new QWidget(this), QColor(128, 128, 128));
    Panel1->setGeometry(0, height() - 52, width(), 52);

    OutlookBtn1 = new QToolButton(Panel1);
    OutlookBtn1->setGeometry(4, 1, 50, 50);
    OutlookBtn1->setAutoRaise(true);
    OutlookBtn1->setIcon(QPixmap::fromImage(Artwork::visageEnfant(OutlookBtn1->devicePixelRatioF())));
    OutlookBtn1->setIconSize(Artwork::TailleVisage);
    OutlookBtn1->setCursor(Artwork::curseurMain(devicePixelRatioF()));
    OutlookBtn1->setToolTip(Textes::BulleVorelundSite);
    OutlookBtn1->setAccessibleName(Textes::NomSiteVorelund);
    // A click here leaves the focus where it was, so Enter still presses the same push button
    // afterwards.
    OutlookBtn1->setFocusPolicy(Qt::NoFocus);

    Button5 = bouton(Panel1, Textes::BoutonOk, {73, 13, 90, 25});
    Button6 = bouton(Panel1, Textes::BoutonAnnuler, {172, 13, 90, 25});
    Button7 = bouton(Panel1, Textes::BoutonAide, {271, 13, 90, 25});

    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button7, &QPushButton::clicked, this, &TForm3::Button7Click);
    connect(OutlookBtn1, &QToolButton::clicked, this, &TForm3::OutlookBtn1Click);
}

void TForm3::FormCreate()
{
    Image1->image() = Bitmap(TailleCadre.width(), TailleCadre.height());
    Image1->imageRemplacee();
    choixEnCours_ = false;
}

void TForm3::FormActivate()
{
    Image1->move(placeDansCadre(Image1->size()));
    // QRect::right() and bottom() are the last pixels inside, hence the + 1 below: a picture 300
    // wide placed at x = 10 has right() = 309 and needs a content 310 wide. The content thus
    // includes the margin before the picture.
    const QRect r = Image1->geometry();
    contenuScrollBox->resize(r.right() + 1, r.bottom() + 1);
}

std::optional<CouleursRemplacement> TForm3::choisirCouleurs(const Bitmap &image)
{
    Image1->image() = image;
    Image1->imageRemplacee();
    // Cancelling or closing the window returns nothing, but the samples are not put back: a colour
    // picked before cancelling is still there at the next opening.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return CouleursRemplacement{Shape1->couleur(), Shape2->couleur()};
}

void TForm3::changeEvent(QEvent *evenement)
{
    QDialog::changeEvent(evenement);
    // The event arrives on losing activation as well as on gaining it; only the gain places the
    // picture.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
