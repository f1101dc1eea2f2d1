#pragma once
// Which picture is on the sheet: pointing the browsing list at a file, the
// start-up choice of the first drawing, and loading the current picture.
#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/systeme/ListeFichiers.h"
#include "platform/valeurs/Bitmap.h"
#include "sheet/Reprise.h"

#include <optional>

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

// What a load put on the sheet.
struct Chargement {
    // The sheet holds changes that are not in the picture's file: its
    // recovery copy was resumed, and stays until the changes are dealt with.
    bool modifiee = false;
    // The picture's file as it was read (or as the copy resumed found it):
    // its copies and its leaving compare with it.
    SourceReprise source;
    // The picture whose copy was resumed into a file of its own: its copy
    // can go, its work being kept.
    std::optional<QString> copieAEffacer;
};

// Loading the current picture: the sheet takes the picture of the list's
// current file (an empty picture when there is none), and the undo copy
// becomes a copy of the sheet. Reusing the two bitmaps' storage keeps the
// copy as cheap as a memory copy.
//
// When `magasin` holds a recovery copy of that picture, the copy is resumed
// instead (reprendre), whatever road led to the picture.
Chargement chargerImageCourante(ListeFichiers &liste, const MagasinReprise *magasin, const QString &dessins,
                                Bitmap &feuille, Bitmap &copie);

// Resumes a recovery copy. A copy whose picture file is the one it was taken
// from goes back onto that picture: the sheet shows the recovered colouring,
// the undo copy the file, and the load is `modifiee`. A copy whose file has
// changed or vanished never goes over it: it is written under a new name in
// that folder (nomRecupere; a bitmap kind of name for a kind the program
// does not write), or in the drawings folder `dessins` when that folder is
// gone or refuses it, and the list points at it. Errors of the loader go to
// the caller.
Chargement reprendre(ListeFichiers &liste, Reprise reprise, const QString &dessins, Bitmap &feuille, Bitmap &copie);

// How the program starts: on the picture named on the command line, else on
// the picture whose recovery copy is the newest (a run that was interrupted),
// else on the first drawing; the named picture's or the first drawing's own
// copy is resumed as any load does.
Chargement demarrer(ListeFichiers &liste, const Emplacements &dossiers, const QString &argument,
                    const MagasinReprise &magasin, Bitmap &feuille, Bitmap &copie);
