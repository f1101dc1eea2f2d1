#pragma once
// The colour editor's grid: a 193 x 193 picture of 16 x 16 squares of 11 x 11
// pixels, square (r, c) from left 1 + 12c and top 1 + 12r, in the colour of
// entry 16r + c. Pixel rows and columns 0, 12, ... 192 stay black: the lines
// between the squares and the border.
#include "platform/valeurs/Palette256.h"

#include <QImage>
#include <QPoint>
#include <optional>

inline constexpr int CoteGrille = 193;
inline constexpr int PasGrille = 12;
inline constexpr int CoteCase = 11;
inline constexpr int CasesParRangee = 16;
// The selection frame stands 3 pixels outside its square, and the grid picture
// stands at (10, 40) in the dialog: (CaseGauche + 7, CaseHaut + 37).
inline constexpr QPoint DecalageCurseur{7, 37};

// The square under a point of the grid picture; none on a line or the border.
std::optional<int> caseSousLePoint(QPoint point);
// CaseGauche and CaseHaut of a square: its top left pixel in the grid picture.
QPoint coinDeCase(int numero);
// The place of the selection frame `Curseur` around a square, in the dialog.
QPoint placeDuCurseur(int numero);

// The grid picture before any colour is drawn: black all over.
QImage nouvelleGrille();
// Fills every square with its colour, row by row from the top; the black
// lines are left as they are.
void DessinerGrille(QImage &grille, const Palette256 &edition);

// The colour of three track-bar positions (1 to 256 for the values 0 to 255).
Couleur couleurDesReglettes(int rouge, int vert, int bleu);
// Paints that colour into the selected square and stores it in the palette.
void PeindreCase(QImage &grille, Palette256 &edition, int caseChoisie, int rouge, int vert, int bleu);
