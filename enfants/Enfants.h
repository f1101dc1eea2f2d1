#pragma once
// The children's folders, filled with the class's pages; the children
// themselves, as the settings list them, are in reglages/ListeEnfants.h.
#include "reglages/ListeEnfants.h"

// At each start: makes the child's drawings folder and copies there the
// class's pages it lacks: the pictures in the folder that holds the
// children's folders (the class shelf). A shelf without pages gives the
// shipped drawings instead (in an adult's drawings folder, only when the
// child's folder is made). A drawing already there is never replaced, and one
// taken off the shelf stays with the children who have it.
void preparerDossierEnfant(const Emplacements &dossiers);
