#include "palette/forms/Couleurs.h"

#include "globales/Globales.h"
#include "palette/Grille.h"
#include "palette/ListePalettes.h"
#include "platform/textes/Textes.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/DemandeAide.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr QSize TailleClient{592, 285};
// A sans-serif face with the metrics of the small dialog font the layout was
// made for, so that every text fits its control.
const char *const PolicePetite = "Liberation Sans";
constexpr int PointsPolice = 8;
} // namespace

TForm6::TForm6() : FileListBox1(QStringLiteral("*.PAL"))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Textes::TitreCouleurs);
    setFixedSize(TailleClient);
    QFont police(QLatin1String(PolicePetite), PointsPolice);
    police.setStyleHint(QFont::SansSerif);
    setFont(police);
    fixerFichierAide(this, Textes::AideZinnabel);
    creerControles();
    connecterControles();
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}

void TForm6::FormCreate()
{
    FileListBox1.pointerVersDossier(dossierDesPalettes(RepertoireProgramme));
    FileListBox1.selectionner(0);
    remplirListePalettes(FileListBox1.selection());
    ComboBox2->setCurrentIndex(0);
    CaseChoisie = 0;
    CaseGauche = 1;
    CaseHaut = 1;
    grille = nouvelleGrille();
    Image1->fixerImage(grille);
    ChargerPalette(RepertoireProgramme + Textes::NomFichierCouleurs);
}

// The focus starts on "Annuler" at every opening.
void TForm6::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    Button3->setFocus();
}

// F1 on a control asks for the dialog's own topic, on the dialog itself for
// the contents of the program's help. Enter presses the button that holds
// the focus. Escape does nothing: only "Annuler" and the close box cancel.
void TForm6::keyPressEvent(QKeyEvent *evenement)
{
    const bool surLeDialogue = focusWidget() == nullptr || focusWidget() == this;
    switch (evenement->key()) {
    case Qt::Key_F1:
        if (surLeDialogue) {
            fixerFichierAideApplication(Textes::AideZinnaMaj);
            demanderAide(CommandeAide::Sommaire);
        } else {
            demanderAide(CommandeAide::Contexte, RubriqueAide::EditeurCouleurs);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *bouton = qobject_cast<QPushButton *>(focusWidget()))
            bouton->click();
        break;
    case Qt::Key_Escape: break;
    default: QDialog::keyPressEvent(evenement);
    }
}

void TForm6::Button2Click()
{
    Q_EMIT paletteValidee();
    accept();
}

// Cancelling keeps every change in the editor for its next opening; only the
// palette window stays as it was.
void TForm6::Button3Click() { reject(); }

void TForm6::Button4Click()
{
    fixerFichierAideApplication(Textes::AideZinnabel);
    demanderAide(CommandeAide::Contexte, RubriqueAide::EditeurCouleurs);
}
