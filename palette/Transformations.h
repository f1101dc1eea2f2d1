#pragma once
// The nine transformations of the whole working palette offered by the colour
// editor's "Modifier" list, numbered in the list's order. The palette is seen
// as a grid of 16 rows of 16: cell (r, c) is entry 16r + c.
#include "platform/systeme/Hasard.h"
#include "platform/valeurs/Palette256.h"

#include <QStringList>

enum Transformation : int {
    InversionHorizontale, // each row reversed
    InversionVerticale,   // the whole order reversed: the grid turned by half a turn
    Luminosite,           // stable sort by red + green + blue
    MiroirHorizontal,     // right half of each row mirrors its left half
    MiroirVertical,       // entries 0 to 127 mirror entries 255 down to 128
    OrdreAleatoire,       // 256 swaps drawn from the generator; entry 255 never moves
    OrdreDeLaPalette,     // rereads the palette file chosen in the editor's list
    PlusClair,            // each channel below 245 raised by 10
    PlusFonce,            // each channel above 9 lowered by 10
    NombreTransformations
};

// The entries of the "Modifier" list: entry i names transformation i.
QStringList libellesTransformations();

// Applies entry `entree` to `edition`. The inversions and the sort build their
// result whole in `travail` before copying it back; the shuffle draws from
// `hasard`. "Ordre de la palette" reads a file, which is the caller's part:
// for it, and for any number outside the list, nothing changes and the result
// is false.
bool appliquerTransformation(int entree, Palette256 &edition, Palette256 &travail, Hasard &hasard);
