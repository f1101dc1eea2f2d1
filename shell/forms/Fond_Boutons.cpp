// The main window's toolbar: eleven picture buttons and the maker's logo.
// A press shows the pressed look; the release shows the released look again
// and, only when it falls strictly inside the control, runs the command.
// When the pointer rests on a button, or a finger is held on it, its name is
// said for a child who cannot read the tip.
#include "platform/son/Lecteur.h"
#include "platform/textes/Textes.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/Ecran.h"
#include "resources/Artwork.h"
#include "shell/Placement.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Images.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

namespace {
// Says a phrase when the tip of the button it watches is due, the pointer
// having rested there (the tip shows as well), or when a finger has been held
// on the button for as long (the tip is then shown here, until the finger
// lifts): a touch screen has no resting pointer. The finger's lifting after
// that is handed on as a release outside the button, so the pressed look
// goes and no command runs: the child only asked what the button was.
class DireAuRepos : public QObject {
public:
    DireAuRepos(QWidget *bouton, const QString &phrase) : QObject(bouton), bouton_(bouton), phrase_(phrase)
    {
        bouton->setAttribute(Qt::WA_AcceptTouchEvents);
        doigt_.setSingleShot(true);
        doigt_.setInterval(bouton->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, bouton));
        connect(&doigt_, &QTimer::timeout, this, [this] {
            dit_ = true;
            QToolTip::showText(bouton_->mapToGlobal(bouton_->rect().bottomLeft()), bouton_->toolTip(), bouton_);
            lecteurSons().dire(phrase_);
        });
    }

    // A touch the button leaves unaccepted comes on as a mouse press and
    // release made by Qt, which the button's own handlers take.
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        switch (evenement->type()) {
        case QEvent::ToolTip: lecteurSons().dire(phrase_); break;
        case QEvent::TouchBegin:
            dit_ = false;
            doigt_.start();
            break;
        case QEvent::MouseMove:
            if (!bouton_->rect().contains(static_cast<QMouseEvent *>(evenement)->position().toPoint()))
                doigt_.stop();
            break;
        case QEvent::MouseButtonRelease: return relache(static_cast<QMouseEvent *>(evenement));
        default: break;
        }
        return false;
    }

private:
    bool relache(QMouseEvent *evenement)
    {
        doigt_.stop();
        if (!dit_)
            return false;
        dit_ = false;
        QMouseEvent dehors(evenement->type(), QPointF(-1, -1), evenement->scenePosition(), evenement->globalPosition(),
                           evenement->button(), evenement->buttons(), evenement->modifiers(),
                           evenement->pointingDevice());
        QCoreApplication::sendEvent(bouton_, &dehors);
        return true;
    }

    QWidget *bouton_;
    QString phrase_;
    QTimer doigt_;
    bool dit_ = false; // the held finger heard the name
};
} // namespace

void TForm1::creerBoutons()
{
    const QString bulles[11] = {Textes::BulleMenu1, Textes::BulleMenu2,  Textes::BulleMenu3, Textes::BulleMenu4,
                                Textes::BulleMenu5, Textes::BulleMenu6,  Textes::BulleMenu7, Textes::BulleMenu8,
                                Textes::BulleMenu9, Textes::BulleMenu10, Textes::BulleMenu11};
    BoutonImage **places[11] = {&Menu1, &menu2, &menu3, &menu4,  &menu5, &menu6,
                                &menu7, &menu8, &menu9, &menu10, &Menu11};
    const qreal ratio = ratioEcran();
    for (int i = 0; i < 11; ++i) {
        auto *bouton = new BoutonImage(this, bulles[i]);
        bouton->setAccessibleName(PhrasesBoutons[size_t(i)]);
        bouton->fixerImage(Artwork::bouton(i + 1, false, ratio));
        bouton->setCursor(Artwork::curseurMain(ratio));
        connect(bouton, &BoutonImage::mouseDown, this, [this, i] { boutonMouseDown(i); });
        connect(bouton, &BoutonImage::mouseUp, this, [this, i](QPoint p) { boutonMouseUp(i, p); });
        bouton->installEventFilter(new DireAuRepos(bouton, PhrasesBoutons[size_t(i)]));
        *places[i] = bouton;
    }
    Vorelund = new BoutonImage(this, Textes::BulleVorelund);
    Vorelund->setAccessibleName(Textes::NomAPropos);
    Vorelund->fixerImage(Artwork::logoVorelund(false, ratio));
    Vorelund->setCursor(Artwork::curseurMain(ratio));
    connect(Vorelund, &BoutonImage::mouseDown, this, &TForm1::VorelundMouseDown);
    connect(Vorelund, &BoutonImage::mouseUp, this, &TForm1::VorelundMouseUp);
}

std::array<BoutonImage *, 11> TForm1::boutons() const
{
    return {Menu1, menu2, menu3, menu4, menu5, menu6, menu7, menu8, menu9, menu10, Menu11};
}

void TForm1::boutonMouseDown(int i) { boutons()[size_t(i)]->fixerImage(fenetres_.images->ImageB[size_t(i)]); }

void TForm1::boutonMouseUp(int i, QPoint position)
{
    BoutonImage *bouton = boutons()[size_t(i)];
    bouton->fixerImage(fenetres_.images->ImageA[size_t(i)]);
    if (relacheDedans(position, bouton->size()))
        executerCommande(i);
}

void TForm1::VorelundMouseDown() { Vorelund->fixerImage(fenetres_.images->VorelundB); }

void TForm1::VorelundMouseUp(QPoint position)
{
    Vorelund->fixerImage(fenetres_.images->VorelundA);
    if (relacheDedans(position, Vorelund->size()))
        aPropos();
}

void TForm1::executerCommande(int i)
{
    switch (i) {
    case 0: ImagePrecedente(); break;
    case 1: pleinEcran(); break;
    case 2: annuler(); break;
    case 3: ouvrirEditeurCouleurs(); break;
    case 4: restaurerImage(); break;
    case 5: ouvrirImage(); break;
    case 6: enregistrerImage(); break;
    case 7: imprimerImage(); break;
    case 8: aideSurZinnabel(); break;
    case 9: quitterSiPermis(); break;
    case 10: ImageSuivante(); break;
    }
}
