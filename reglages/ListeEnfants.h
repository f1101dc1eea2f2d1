#pragma once
// The children of one shared account, as an adult lists them in the settings
// ("Enfants=Léa;Tom;Inès"). Each child colours in a folder of its own, named
// after it inside the account's drawings folder, and keeps its own recovery
// copy; the palette's place stays the account's. Each child has an animal,
// given in the list's order, so that a child who cannot read finds its button
// and sees in the title whose drawings are open.
#include "platform/systeme/DossiersUtilisateur.h"

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr QChar SeparateurEnfants = u';';

struct Enfant {
    QString nom;     // as the list writes it, with its spaces tidied
    QString dossier; // the folder name made of it (nomDeFichier)
    int animal = 0;  // the child's place among those kept: its animal's number
};

struct ListeEnfants {
    QList<Enfant> enfants; // in the list's order
    QStringList erreurs;   // French lines for the terminal, one per refused name
};

// The children of a list. Empty entries (";;", a ';' at the end) are
// skipped. A name that leaves no folder name, and every name of a group that
// would share one folder (letter case aside, for the shares that ignore it),
// are refused, each with a line in `erreurs`: two children never colour in
// one folder, and neither takes it from the other.
ListeEnfants lireEnfants(const QString &liste);

// The account's folders with the child's own drawings folder and state
// folder (for its recovery copy) inside the account's; the rest unchanged.
Emplacements dossiersEnfant(const Emplacements &compte, const Enfant &enfant);
