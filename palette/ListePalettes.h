#pragma once
// The colour editor's hidden list of palette files, pointed at a file chosen
// in its open dialog.
#include "platform/systeme/ListeFichiers.h"

// Points the list at the full name `nom`, or at the existing file whose name
// differs from it only in letter case (the same file to the user), and returns
// the name of the file pointed at. Nothing happens when it is already the
// selected file (letter case ignored). Otherwise the list takes the file's
// folder (reading its names again when the folder changes) and selects the
// name when it is among them; a file that does not exist is the error
// "Nom de fichier incorrect - <nom>". A file not among the names (it does not
// match the pattern, or it was made after the names were read) becomes the
// pattern itself, so that the list holds that file alone, selected.
QString pointerVersFichier(ListeFichiers &liste, const QString &nom);

// The folder the editor lists at start: the "Palettes" sub-folder of the
// program folder when it holds a palette file (".Pal" in any letter case),
// else the program folder itself.
QString dossierDesPalettes(const QString &repertoireProgramme);
