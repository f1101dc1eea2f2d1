#pragma once
// Help requests from the windows, in place of the desktop's help viewer: the
// page is opened with the desktop's default handler.
#include "platform/systeme/Aide.h"

class QDialog;
class QFileDialog;
class QWidget;

// Names the help file of a window: requests made while it is the active
// window, or from a dialog it opened, are served from that file.
void fixerFichierAide(QWidget *fenetre, const QString &fichierAide);
// A request, served by the active window's help file when it names one, else
// by the application's help file.
void demanderAide(CommandeAide commande, RubriqueAide rubrique = RubriqueAide::Aucune);
// A request made from `depuis`, a dialog of Qt's that names no help file: it
// is served by the file of the window that opened the dialog, whichever
// window is active.
void demanderAideDepuis(const QWidget *depuis, CommandeAide commande, RubriqueAide rubrique);
// Qt's own file dialog has no help button: adds an "Aide" button to its
// button box, and F1, that ask for the topic `rubrique`.
void ajouterBoutonAide(QFileDialog &dialogue, RubriqueAide rubrique);
// F1 in a dialog of Qt's that shows no help button asks for `rubrique`.
void ajouterToucheAide(QDialog &dialogue, RubriqueAide rubrique);
