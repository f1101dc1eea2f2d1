#pragma once
// The children's buttons in a grid, in the list's order from left to right
// and then from top to bottom: square buttons as large as the window lets
// them be, up to a size that still leaves them easy to take in at a glance.
#include <QSize>

struct GrilleEnfants {
    int colonnes = 0;
    int lignes = 0;
    int cote = 0; // the side of each button, in window pixels
};

inline constexpr int CoteMaxEnfant = 200;
inline constexpr int EcartEnfants = 20; // between buttons and around them

// The grid of `nombre` buttons in `zone`: the largest side, capped at
// CoteMaxEnfant; of the grids that give it, the one with the fewest lines,
// then the fewest columns (four children stand two by two, three in a row).
GrilleEnfants calculerGrille(int nombre, QSize zone);

// The button the arrow keys lead to from `index`. Left and right go along the
// list, across the ends of lines; up and down by a line. Down from a line
// whose button has none below goes to the last button; a move off the grid
// stays where it is.
enum class Direction { Gauche, Droite, Haut, Bas };
int caseVoisine(int index, Direction direction, int nombre, int colonnes);
