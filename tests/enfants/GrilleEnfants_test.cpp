// The children's buttons in their grid, and the arrow keys between them.
#include "enfants/GrilleEnfants.h"

#include <gtest/gtest.h>

// Checks the two calculations behind the children's grid: calculerGrille chooses columns, lines
// and button size for a number of children and an area, and caseVoisine gives the button an arrow
// key leads to. Both are tried on tables of plain numbers, without a window.
TEST(GrilleEnfants, largestButtonsThenFewestLinesThenFewestColumns)
{
    struct Cas {
        const char *nom;
        int nombre;
        QSize zone;
        int colonnes, lignes, cote;
    };
    // With twelve on 800 x 600 the height decides: three lines of 173 take 519 pixels and leave 81
    // for four gaps. Three children fit at the capped size in one line or two, so one line wins.
    const Cas cas[] = {
        {"one child, capped size", 1, {800, 600}, 1, 1, CoteMaxEnfant},
        {"three in a row rather than two by two", 3, {800, 600}, 3, 1, CoteMaxEnfant},
        {"four two by two rather than three and one", 4, {800, 600}, 2, 2, CoteMaxEnfant},
        {"twelve on 800 x 600", 12, {800, 600}, 4, 3, 173},
        {"twelve on 1920 x 1080 at the program's scale", 12, {1097, 617}, 4, 3, 179},
        {"a class of thirty", 30, {800, 600}, 6, 5, 96},
        {"none", 0, {800, 600}, 0, 0, 0},
    };
    for (const Cas &c : cas) {
        const GrilleEnfants g = calculerGrille(c.nombre, c.zone);
        EXPECT_EQ(g.colonnes, c.colonnes) << c.nom;
        EXPECT_EQ(g.lignes, c.lignes) << c.nom;
        EXPECT_EQ(g.cote, c.cote) << c.nom;
        // Every button fits, with its gaps.
        EXPECT_LE(g.colonnes * (g.cote + EcartEnfants) + EcartEnfants, c.zone.width()) << c.nom;
        EXPECT_LE(g.lignes * (g.cote + EcartEnfants) + EcartEnfants, c.zone.height()) << c.nom;
        EXPECT_GE(g.colonnes * g.lignes, c.nombre) << c.nom;
    }
}

TEST(GrilleEnfants, arrowKeysMoveThroughTheGrid)
{
    // Five buttons in three columns:  0 1 2
    //                                 3 4
    struct Cas {
        int depuis;
        Direction direction;
        int vers;
    };
    // Down from 2 would be 5, past the end, so it lands on the last button, 4; from 3, already on
    // the last line, it stays.
    const Cas cas[] = {
        {0, Direction::Droite, 1}, {2, Direction::Droite, 3}, {4, Direction::Droite, 4}, {3, Direction::Gauche, 2},
        {0, Direction::Gauche, 0}, {4, Direction::Haut, 1},   {1, Direction::Haut, 1},   {0, Direction::Bas, 3},
        {2, Direction::Bas, 4},    {3, Direction::Bas, 3},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(caseVoisine(c.depuis, c.direction, 5, 3), c.vers) << c.depuis << " direction " << int(c.direction);
    EXPECT_EQ(caseVoisine(1, Direction::Bas, 3, 3), 1) << "a single line";
}
