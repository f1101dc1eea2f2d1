#pragma once
// The bitmap writer: the sheet as a bitmap file, in the form it was read in.
#include "platform/Bitmap.h"

#include <QString>
#include <cstdint>
#include <vector>

// The bytes of the bitmap file of the picture; they do not depend on a name.
std::vector<uint8_t> encoderBitmap(const Bitmap &image);

// Writes the picture into the file `nom`, replacing it only once the new file
// is complete. An empty picture writes nothing. Throws
// Erreur("Impossible de créer le fichier <nom>") when the file cannot be
// created, Erreur("Erreur d'écriture dans le flux") when it cannot be written
// to the end; the previous file then stays as it was.
// An existing file that may be changed in a folder that may not (where no new
// file can be made beside it) is written over in place instead: the whole
// file is prepared first and forced to the disk, but a write that fails
// half-way leaves it damaged rather than as it was.
void ecrireBitmap(const Bitmap &image, const QString &nom);
