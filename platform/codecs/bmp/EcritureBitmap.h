#pragma once
// The bitmap writer: the sheet as a bitmap file, in the form it was read in.
#include "platform/valeurs/Bitmap.h"

#include <QString>
#include <cstdint>
#include <vector>

// The bytes of the bitmap file of the picture; they do not depend on a name.
std::vector<uint8_t> encoderBitmap(const Bitmap &image);

// Writes the picture into the file `nom` as ecrireFichier writes a drawing of
// a folder a class may share (ModeEcriture::Partage): the previous file stays
// as it was on a failure, but for one written over in place. An empty picture
// writes nothing. Throws Erreur("Impossible de créer le fichier <nom>") when
// the file is refused (read-only, a folder, a device, a named pipe, another
// user's link) or cannot be made; Erreur("Erreur d'écriture dans le flux")
// when it cannot be written to the end.
void ecrireBitmap(const Bitmap &image, const QString &nom);
