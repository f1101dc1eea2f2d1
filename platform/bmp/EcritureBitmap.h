#pragma once
// The bitmap writer: the sheet as a bitmap file, in the form it was read in.
#include "platform/Bitmap.h"

#include <QString>
#include <cstdint>
#include <vector>

// The bytes of the bitmap file of the picture; they do not depend on a name.
std::vector<uint8_t> encoderBitmap(const Bitmap &image);

// Writes the picture into the file `nom`, replacing it only once the new file
// is complete and keeping its group and mode. An empty picture writes nothing.
// Throws Erreur("Impossible de créer le fichier <nom>") when the file cannot
// be created, or when `nom` is a symbolic link of another user's;
// Erreur("Erreur d'écriture dans le flux") when it cannot be written to the
// end; the previous file then stays as it was.
// An existing file of another user (a drawing of a folder the class shares),
// or one in a folder where no new file can be made beside it, is written over
// in place instead, so that it stays whose it was: the whole file is prepared
// and its space reserved first, and it is forced to the disk, but a crash or
// an input/output error half-way leaves it damaged rather than as it was.
void ecrireBitmap(const Bitmap &image, const QString &nom);
