#pragma once
#include <QString>
#include <cstdint>
#include "platform/Tampon.h"

// The largest picture or palette file the program reads whole into memory.
inline constexpr int64_t TailleFichierMax = int64_t(1) << 30;

// Reads a whole file. A file that cannot be opened, or is larger than
// TailleFichierMax, raises "Impossible d'ouvrir le fichier <name>".
Octets lireFichierEntier(const QString &nom);

// True when a regular file (or a link to one) of that name exists; folders
// and empty names count as missing.
bool fichierExiste(const QString &nom);
