#pragma once
// Small pictures written as text, one character a pixel, for the tests of
// fills and scans.
#include "platform/valeurs/Bitmap.h"

#include <map>
#include <string>
#include <vector>

using Grille = std::vector<std::string>;
using CouleursGrille = std::map<char, Couleur>;

Bitmap depuisGrille(const Grille &grille, const CouleursGrille &couleurs, FormatPixel format = {});
// '?' stands for a colour the table does not name.
Grille versGrille(const Bitmap &image, const CouleursGrille &couleurs);
