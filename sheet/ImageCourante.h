#pragma once
// Which picture is on the sheet: pointing the browsing list at a file, the
// start-up choice of the first drawing, and loading the current picture.
#include "platform/Bitmap.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/ListeFichiers.h"

// Points the list at a file: its folder becomes the list's folder, the list is
// re-read and the file's entry selected. A file that matches none of the
// patterns narrows the patterns to its own name, so that the list holds it
// alone. Returns false when no such file exists; the list then stays on the
// new folder with nothing selected.
bool selectionnerFichier(ListeFichiers &liste, const QString &chemin);

// The start-up choice of the first drawing. Without a picture named on the
// command line: the drawings folder (the Images folder of the program folder,
// or the user's own for an installed copy) when it holds a .vlx picture, else
// the data folder (the program folder itself in a build), with entry 0
// selected. With one: that picture, taken as a path (relative to the current
// folder).
void choisirPremierDessin(ListeFichiers &liste, const Emplacements &dossiers, const QString &argument);

// Loading the current picture: the sheet takes the picture of the list's
// current file (an empty picture when there is none), and the undo copy
// becomes a copy of the sheet. Reusing the two bitmaps' storage keeps the
// copy as cheap as a memory copy.
void chargerImageCourante(const ListeFichiers &liste, Bitmap &feuille, Bitmap &copie);
