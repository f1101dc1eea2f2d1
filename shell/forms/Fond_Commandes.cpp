// The shell's own commands: the colour editor, full screen, help, quit,
// About, and the keys of the main window.
#include "globales/Globales.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/palette.h"
#include "platform/son/Lecteur.h"
#include "platform/systeme/Aide.h"
#include "platform/textes/Textes.h"
#include "platform/ui/BibliothequeVorl.h"
#include "platform/ui/DemandeAide.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "reglages/Reglages.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>

void TForm1::ouvrirEditeurCouleurs() { fenetres_.couleurs->exec(); }

void TForm1::pleinEcran() { fenetreEcran(Dossiers.bibliotheque, feuille->image()); }

void TForm1::aideSurZinnabel()
{
    fixerFichierAideApplication(Textes::AideZinnaMaj);
    demanderAide(CommandeAide::Rubriques);
}

// A save cancelled by the child while leaving keeps the program open, with
// the picture still changed on the sheet. A write that fails offers to end
// all the same, the colouring kept as a recovery copy.
void TForm1::quitter()
{
    try {
        if (!QuitterImage(FormeDepart::Quitter))
            return;
    } catch (const Erreur &erreur) {
        if (!dialogues->quitterMalgreErreur(erreur.message()))
            return;
        finirMalgreErreur();
    }
    EnregistrerReglages(fenetres_.palette->placeAGarder());
    fermetureAcceptee_ = true;
    close();
    fermetureAcceptee_ = false;
}

// Where an adult has kept the end of the program for adults, the child's
// quit button and Escape end nothing.
void TForm1::quitterSiPermis()
{
    if (!quitterReserveAdulte())
        quitter();
}

// A close asked for by the window manager (Alt+F4, the frame's button, the
// panel's "close") is a quit, refused as Escape is where an adult keeps the
// end of the program. It runs once this event is over: the window cannot be
// closed again from inside its own close.
//
// Once the session's end has kept the work (a drawing written back, another
// picture kept as a recovery copy), the close that ends the session is
// accepted at once: no question may wait for an answer while the computer
// shuts down.
void TForm1::closeEvent(QCloseEvent *evenement)
{
    if (fermetureAcceptee_ || travail.travailGarde())
        return;
    evenement->ignore();
    QMetaObject::invokeMethod(this, &TForm1::quitterSiPermis, Qt::QueuedConnection);
}

void TForm1::aPropos()
{
    fenetreApropos(Dossiers.bibliotheque, {Textes::Produit, Textes::Version, Textes::Annees, Textes::AideZinnabel,
                                           QDir::toNativeSeparators(QCoreApplication::applicationFilePath())});
}

// FormKeyDown: each key tested on its own, modifiers ignored but for the
// adult's Ctrl+Shift+Escape, the undo keys (Ctrl+Z, and Ctrl+Y or
// Ctrl+Shift+Z to redo) and Ctrl+M, which silences the voice and the sounds
// or lets them speak again; repeats run the command again; the key is passed
// on in every case. The keys the keyboard's places take (Fond_Clavier.cpp)
// never come here.
void TForm1::keyPressEvent(QKeyEvent *evenement)
{
    const int touche = evenement->key();
    const Qt::KeyboardModifiers adulte = Qt::ControlModifier | Qt::ShiftModifier;
    if (touche == Qt::Key_Escape && (evenement->modifiers() & adulte) == adulte)
        quitter();
    else if (touche == Qt::Key_Escape)
        quitterSiPermis();
    if (touche == Qt::Key_F1) {
        fixerFichierAideApplication(Textes::AideZinnaMaj);
        demanderAide(CommandeAide::Sommaire);
    }
    if (touche == Qt::Key_Left)
        ImagePrecedente();
    if (touche == Qt::Key_Right)
        ImageSuivante();
    if (evenement->modifiers() & Qt::ControlModifier) {
        if (touche == Qt::Key_Y || (touche == Qt::Key_Z && (evenement->modifiers() & Qt::ShiftModifier)))
            refaire();
        else if (touche == Qt::Key_Z)
            annuler();
    }
    if (touche == Qt::Key_M && (evenement->modifiers() & Qt::ControlModifier))
        lecteurSons().muet = !lecteurSons().muet;
    QWidget::keyPressEvent(evenement);
}
