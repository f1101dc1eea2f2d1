// The handlers of the "Restauration" dialog: picking the colour to replace,
// the colour dialog, help and the maker's web site.
#include "platform/textes/Textes.h"
#include "platform/ui/DemandeAide.h"
#include "platform/ui/VueImage.h"
#include "replace/Cadrage.h"
#include "replace/forms/Echantillon.h"
#include "replace/forms/Filtre.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QUrl>

namespace {

void aideDuDialogue() { demanderAide(CommandeAide::Contexte, RubriqueAide::Restauration); }

// Qt's colour dialog has no help button of its own: one is added to its row
// of buttons, and its requests are served from the dialog's help file.
void ajouterAide(QColorDialog &dialogue)
{
    fixerFichierAide(&dialogue, Textes::AideZinnabel);
    if (auto *boutons = dialogue.findChild<QDialogButtonBox *>()) {
        boutons->addButton(QDialogButtonBox::Help);
        QObject::connect(boutons, &QDialogButtonBox::helpRequested, &dialogue, aideDuDialogue);
    }
}

} // namespace

void TForm3::Image1MouseDown(Qt::MouseButton, QPoint position)
{
    choixEnCours_ = true;
    prendreCouleur(position);
}

void TForm3::Image1MouseMove(QPoint position)
{
    if (choixEnCours_)
        prendreCouleur(position);
}

void TForm3::Image1MouseUp() { choixEnCours_ = false; }

// Outside the picture there is no pixel: the sample keeps its last colour.
void TForm3::prendreCouleur(QPoint position)
{
    if (const auto couleur = couleurPointee(Image1->image(), position))
        Shape1->fixerCouleur(*couleur);
}

void TForm3::Button4Click()
{
    QColorDialog dialogue(QColor::fromRgb(derniereCouleurChoisie_.versQRgb()), this);
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    ajouterAide(dialogue);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    derniereCouleurChoisie_ = Couleur::depuisQRgb(dialogue.selectedColor().rgb());
    Shape2->fixerCouleur(derniereCouleurChoisie_);
}

void TForm3::Button7Click()
{
    fixerFichierAideApplication(Textes::AideZinnabelMaj);
    aideDuDialogue();
}

void TForm3::OutlookBtn1Click() { QDesktopServices::openUrl(QUrl(Textes::SiteVorelund)); }

// F1 asks for the dialog's help. No button is the default or the cancel
// button: Enter presses the button that has the focus, if any, and Escape
// does not close the dialog.
void TForm3::keyPressEvent(QKeyEvent *evenement)
{
    switch (evenement->key()) {
    case Qt::Key_F1: aideDuDialogue(); break;
    case Qt::Key_Escape: break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *bouton = qobject_cast<QPushButton *>(focusWidget()))
            bouton->click();
        break;
    default: QDialog::keyPressEvent(evenement);
    }
}
