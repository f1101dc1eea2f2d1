/*
 * Works out the layout of the children's buttons and the moves of the arrow keys as plain
 * arithmetic on indexes, with no widget and no state.
 */
#include "enfants/GrilleEnfants.h"

#include <algorithm>

GrilleEnfants calculerGrille(int nombre, QSize zone)
{
    // The side starts at 0 and a candidate must beat it, so no child or too small a zone gives a
    // side of 0.
    GrilleEnfants meilleure;
    for (int colonnes = 1; colonnes <= nombre; ++colonnes) {
        const int lignes = (nombre + colonnes - 1) / colonnes;
        // Four children in 600 by 600: two columns allow 270, capped at 200, while three allow 173
        // and four 125.
        const int cote = std::min({(zone.width() - (colonnes + 1) * EcartEnfants) / colonnes,
                                   (zone.height() - (lignes + 1) * EcartEnfants) / lignes, CoteMaxEnfant});
        const bool plusGrand = cote > meilleure.cote;
        const bool memeCoteMoinsDeLignes = cote == meilleure.cote && lignes < meilleure.lignes;
        if (plusGrand || memeCoteMoinsDeLignes)
            meilleure = {colonnes, lignes, cote};
    }
    return meilleure;
}

int caseVoisine(int index, Direction direction, int nombre, int colonnes)
{
    int cible = index;
    switch (direction) {
    case Direction::Gauche: cible = index - 1; break;
    case Direction::Droite: cible = index + 1; break;
    case Direction::Haut: cible = index - colonnes; break;
    case Direction::Bas:
        // With seven buttons in rows of three, down from 4 aims at 7 and lands on 6, while 6,
        // already on the last line, stays.
        cible = index / colonnes == (nombre - 1) / colonnes ? index : std::min(index + colonnes, nombre - 1);
        break;
    }
    return cible >= 0 && cible < nombre ? cible : index;
}
