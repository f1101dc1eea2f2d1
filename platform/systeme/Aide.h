#pragma once
// Help requests. A request names a help file and a command; the program's
// help is a set of HTML pages in the Aide folder of the program folder, one
// set per help file (Aide/zinnabel/ for "Zinnabel.hlp", Aide/zinna/ for
// "Zinna.hlp"), one page per context number and a contents page.
#include <QString>

enum class CommandeAide {
    Sommaire,  // the contents
    Rubriques, // the help topics
    Contexte,  // the topic of a context number
};

// The help topics, by the context numbers the help files know them by. Every
// window and dialog asks for its topic by these names.
enum class RubriqueAide {
    Aucune = 0, // the contents and the topics requests name none
    FenetrePrincipale = 8,
    EditeurCouleurs = 12,
    Restauration = 13,
    Ouvrir = 14,      // the open dialogs, of pictures and of palette files
    Enregistrer = 15, // the save dialogs, of pictures and of palette files
    Impression = 16,
    Palette = 21,
};

// The application's help file: the one that serves a request made while the
// active window names none of its own.
QString fichierAideApplication();
void fixerFichierAideApplication(const QString &nom);

// The folder of the help pages, given once at start (the shipped Aide folder:
// beside the program in a build, in the installed data once installed).
QString dossierAide();
void fixerDossierAide(const QString &dossier);

// The page that serves a request: <dossierAide>/<help file's base name in
// lower case>/<context>.html for a context, index.html for the contents and
// the topics, and the contents page when the context's page is missing.
QString pageAide(const QString &dossierAide, const QString &fichierAide, CommandeAide commande,
                 RubriqueAide rubrique = RubriqueAide::Aucune);
