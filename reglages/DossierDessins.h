#pragma once
// Where the drawings are: one rule for the children's program and the page
// maker, so that a page an adult makes lands where the children look.
//
//   settings                   drawings folder
//   none                       the account's own (~/Images/ZINNABEL/)
//   Dessins=<d>                <d>, the adult's folder
//   Enfants, a child chosen    <the folder above>/<the child's folder>/
//   Enfants, no child          the folder above itself: the class shelf,
//                              whose pages reach every child at their next
//                              pick (the page maker saves there)
#include "reglages/ListeEnfants.h"

#include <QString>

struct DossiersDessins {
    Emplacements dossiers; // the account's, with the drawings (and a child's state) folder set
    bool etagere = false;  // the drawings folder is the class shelf
};

// `compte`: the program's folders with the account's own drawings folder;
// `reglageDessins`: the Dessins setting, empty when none, "~" standing for
// `maison`; `avecEnfants`: the account lists children; `enfant`: the one
// chosen, none in the page maker. A child's recovery copy goes to a state
// folder of its own.
DossiersDessins dossiersDessins(const Emplacements &compte, QString reglageDessins, const QString &maison,
                                bool avecEnfants, const Enfant *enfant);
