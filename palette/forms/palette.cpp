#include "palette/forms/palette.h"

#include "globales/Globales.h"
#include "palette/Pastilles.h"
#include "palette/forms/BoutonDefilement.h"
#include "palette/forms/MagasinPalette.h"
#include "platform/textes/Textes.h"
#include "platform/ui/BarreDeTitre.h"
#include "platform/ui/CurseurOccupe.h"
#include "platform/ui/DemandeAide.h"
#include "platform/ui/Ecran.h"
#include "resources/Artwork.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace {

constexpr QSize TailleClient{450, 24};
constexpr int PeriodeDefilement = 30; // ms

// Shows the window when the creation handler ends, also when an error ends
// it early: the window then stays where the windowing system puts it.
class MontrerALaFin {
public:
    explicit MontrerALaFin(TForm5 *fenetre) : fenetre_(fenetre) {}
    ~MontrerALaFin() { fenetre_->montrer(); }
    MontrerALaFin(const MontrerALaFin &) = delete;
    MontrerALaFin &operator=(const MontrerALaFin &) = delete;

private:
    TForm5 *fenetre_;
};

} // namespace

TForm5::TForm5()
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Textes::TitrePalette);
    setFixedSize(TailleClient);
    demanderBarreDeTitreSeule(*this);
    setCursor(Artwork::curseurMain(devicePixelRatio()));
    setFocusPolicy(Qt::StrongFocus);
    fixerFichierAide(this, Textes::AidePalette);
    for (int i = 0; i < 4; ++i)
        ImageList1[size_t(i)] = Artwork::flecheDefilement(i, devicePixelRatio());
    creerBoutons();
    for (QTimer *timer : {&Timer1, &Timer2})
        timer->setInterval(PeriodeDefilement);
    connect(&Timer1, &QTimer::timeout, this, &TForm5::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TForm5::Timer2Timer);
    afficherPastilles();
}

void TForm5::FormCreate()
{
    const MontrerALaFin montrer(this);
    ChargerTablePalette();
    ConstruirePastilles();
    // The settings' place is in screen pixels; the window's in window pixels.
    const QPoint place = placementPalette(tailleEcranEnPixels(), {PaletteXpos, PaletteYpos});
    move(depuisPixelsEcran(place, ratioEcran()));
}

// F1 makes the program's help the application's file and shows the palette
// window's own topic (one page, where a contents request followed by the
// topic would open two); Left and Right browse the drawings as in the main
// window. The key is passed on afterwards.
void TForm5::keyPressEvent(QKeyEvent *evenement)
{
    switch (evenement->key()) {
    case Qt::Key_F1:
        fixerFichierAideApplication(Textes::AideZinnaMaj);
        demanderAide(CommandeAide::Contexte, RubriqueAide::Palette);
        break;
    case Qt::Key_Left: Q_EMIT imagePrecedente(); break;
    case Qt::Key_Right: Q_EMIT imageSuivante(); break;
    default: break;
    }
    QWidget::keyPressEvent(evenement);
}

bool TForm5::event(QEvent *evenement)
{
    if (evenement->type() == QEvent::KeyPress && clavierPartage && clavierPartage(static_cast<QKeyEvent *>(evenement)))
        return true;
    return QWidget::event(evenement);
}

void TForm5::ConstruirePastilles()
{
    {
        const CurseurOccupe occupe;
        ImageList2.clear();
        for (int i = 0; i < TaillePalette; ++i) {
            TablePalette[i] = PaletteEdition[i];
            ImageList2.append(imagePastille(TablePalette[i]));
        }
    }
    afficherPastilles();
    prendreCouleurEnfoncee();
}

// The window floats above the main window, also where no window manager
// keeps it on top: it rises again whenever the main window is shown.
void TForm5::suivre(QWidget *fenetre)
{
    suivie_ = fenetre;
    fenetre->installEventFilter(this);
    // A tool window that belongs to the main window: window managers keep it
    // above that window, off the taskbar, even while the main window covers
    // the screen.
    winId();
    fenetre->winId();
    windowHandle()->setTransientParent(fenetre->windowHandle());
}

// A window manager knows the window belongs to the main window only if that
// one is there when the window first shows: until then it waits for it.
void TForm5::montrer()
{
    if (suivie_ && !suivie_->isVisible()) {
        avecLaFenetreSuivie_ = true;
        return;
    }
    show();
}

// The window's own area, without the frame a window manager adds: it is
// where the place given at start puts it, so a place kept and given again
// does not move the window by the frame's height.
QPoint TForm5::placeAGarder() const { return versPixelsEcran(geometry().topLeft(), ratioEcran()); }

// Only the window manager's request is refused: Qt closes every window when
// the program quits, and a refusal there would keep the program running.
void TForm5::closeEvent(QCloseEvent *evenement)
{
    if (evenement->spontaneous())
        evenement->ignore();
}

// Some window managers still offer to minimise or maximise a tool window that
// asks for neither; the palette stays as it is, or the child could no longer
// colour.
void TForm5::changeEvent(QEvent *evenement)
{
    if (evenement->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        QTimer::singleShot(0, this, &QWidget::showNormal);
    QWidget::changeEvent(evenement);
}

bool TForm5::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::Show && avecLaFenetreSuivie_) {
        avecLaFenetreSuivie_ = false;
        QTimer::singleShot(0, this, &QWidget::show);
    } else if (evenement->type() == QEvent::Show && isVisible()) {
        QTimer::singleShot(0, this, &QWidget::raise);
    }
    return QWidget::eventFilter(objet, evenement);
}
