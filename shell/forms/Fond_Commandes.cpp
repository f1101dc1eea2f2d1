// The shell's own commands: the colour editor, full screen, help, quit,
// About, and the keys of the main window.
#include "globales/Globales.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/palette.h"
#include "platform/Aide.h"
#include "platform/Textes.h"
#include "platform/ui/BibliothequeVorl.h"
#include "platform/ui/DemandeAide.h"
#include "platform/ui/VueImage.h"
#include "shell/Reglages.h"
#include "shell/forms/Fond.h"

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

// There is no way back: the leaving rule has only yes and no. A close that
// comes from the system goes through neither step.
void TForm1::quitter()
{
    QuitterImage(FormeDepart::Quitter);
    EnregistrerReglages(fenetres_.palette->placeAGarder());
    close();
}

void TForm1::aPropos()
{
    fenetreApropos(Dossiers.bibliotheque, {Textes::Produit, Textes::Version, Textes::Annees, Textes::AideZinnabel,
                                           QDir::toNativeSeparators(QCoreApplication::applicationFilePath())});
}

// FormKeyDown: each key tested on its own, modifiers ignored, repeats run
// the command again; the key is passed on in every case.
void TForm1::keyPressEvent(QKeyEvent *evenement)
{
    const int touche = evenement->key();
    if (touche == Qt::Key_Escape)
        quitter();
    if (touche == Qt::Key_F1) {
        fixerFichierAideApplication(Textes::AideZinnaMaj);
        demanderAide(CommandeAide::Sommaire);
    }
    if (touche == Qt::Key_Left)
        ImagePrecedente();
    if (touche == Qt::Key_Right)
        ImageSuivante();
    QWidget::keyPressEvent(evenement);
}
