#pragma once
// Help requests from the windows, in place of the desktop's help viewer: the
// page is opened with the desktop's default handler.
#include "platform/Aide.h"

class QFileDialog;
class QWidget;

// Names the help file of a window: requests made while it is the active
// window are served from that file.
void fixerFichierAide(QWidget *fenetre, const QString &fichierAide);
// A request, served by the active window's help file when it names one, else
// by the application's help file.
void demanderAide(CommandeAide commande, RubriqueAide rubrique = RubriqueAide::Aucune);
// Qt's own file dialog has no help button: adds an "Aide" button to its
// button box that asks for the topic `rubrique`.
void ajouterBoutonAide(QFileDialog &dialogue, RubriqueAide rubrique);
