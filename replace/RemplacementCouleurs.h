#pragma once
// The colour replacements of the restore command: two scans that visit the
// whole picture row by row and compare colours as whole words, as the picture holds them: an
// indexed picture by the colours of its table, a 16- or 32-bit one through
// its masks. A colour the picture cannot hold exactly is written as the
// nearest one it can (Bitmap::valeurDe).
#include "platform/valeurs/Bitmap.h"

// Resets a drawing to its outlines: every pixel that is not pure black
// becomes pure white.
void remettreABlanc(Bitmap &image);

// Every pixel of exactly the colour `aRemplacer` takes `remplacement`,
// wherever it is; a pixel one unit off in one channel stays.
void remplacerCouleur(Bitmap &image, Couleur aRemplacer, Couleur remplacement);
