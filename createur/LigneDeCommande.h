#pragma once
// The tool's command line, for scripts:
//   zinna-creer ENTRÉE [SORTIE.vlx] [--details N] [--largeur L] [--epaisseur E]
// Without arguments the tool opens its window.
#include "createur/Coloriage.h"

#include <QString>
#include <QStringList>

struct Commande {
    QString entree;
    QString sortie; // ENTRÉE with the extension .vlx when not given
    ParametresPage parametres;
};

// The command of the arguments (the program's name left out). A missing
// input, an unknown option, a value that is not a whole number in its range
// or a third name raise the program's error with the text to show.
Commande lireCommande(const QStringList &arguments);

// The warning to print before the work when the output's name does not end
// in .vlx (the program protects the outlines of .vlx drawings only); empty
// when it does.
QString avertissementSortie(const Commande &commande);

// Reads the input, makes its page and writes it as a 24-bit bitmap file,
// never over anything that exists under the output's name (a file, a
// device, a named pipe, a folder, a link). Returns the line to print.
QString executerCommande(const Commande &commande);
