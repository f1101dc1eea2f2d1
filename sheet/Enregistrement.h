#pragma once
// Saving and printing the sheet: the plain parts.
#include "platform/systeme/Chemins.h"
#include "platform/valeurs/Bitmap.h"

#include <QString>

class QPagedPaintDevice;

// The extension that the save dialog's filter entry forces on the chosen name
// (through nomAvecExtension): ".BMP" for entry 0, ".VLX" for entry 1.
QString extensionDuFiltre(int entree);

// Writes the sheet's picture to `nom` with the bitmap writer, and removes the
// desktop's small pictures of that file, which no longer show it: a save may
// come within the second the old one was made in, which their time cannot tell.
void ecrireImage(const Bitmap &image, const QString &nom);

// The name the save command writes for the name chosen in its dialog: the
// filter's extension forced on it (nomAvecExtension).
QString nomForce(const QString &choisi, int filtre);

// The name the quit form's save writes for the name chosen in its dialog: a
// name without an extension gets the filter's (a file the list would never
// show otherwise); one with an extension is kept as it was typed.
QString nomEnQuittant(const QString &choisi, int filtre);

// Writes a drawing back into its own file `fichier`. When that file cannot be
// written (a read-only file, a shared folder), the drawing goes into the
// user's drawings folder `dossierDessins` under the same name made unique
// (nomLibre), so that the child's colouring is kept all the same. Returns the
// file written; an error when neither could be.
QString ecrireDessin(const Bitmap &image, const QString &fichier, const QString &dossierDessins);

// The printed page: the picture stretched to exactly 3200 x 2400 device
// pixels from the top-left corner of the printable area, whatever its own
// size and shape. Returns false when the device cannot be painted on.
bool imprimerFeuille(QPagedPaintDevice &imprimante, const Bitmap &image);
inline constexpr int LargeurImpression = 3200;
inline constexpr int HauteurImpression = 2400;
