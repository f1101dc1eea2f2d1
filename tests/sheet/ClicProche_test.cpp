// Where a press on an outline fills from, on a drawing written as text:
// '.' white, '#' black outline, 'o' RGB(1, 1, 1), which is no outline.
#include "sheet/ClicProche.h"

#include "tests/support/Grilles.h"

#include <gtest/gtest.h>

namespace {

const CouleursGrille Couleurs = {{'.', Blanc}, {'#', Noir}, {'o', PresqueNoir}};

// Two areas on either side of a band of outline seven pixels wide (x = 3 to
// 9); a lone white pixel in the band at (6, 4).
const Grille Bande = {
    "...#######...", //
    "...#######...", //
    "...#######...", //
    "...#######...", //
    "...###.###...", //
    "...#######...", //
    "...#######...", //
};

// An outline five pixels wide between two areas, with an area of almost
// black, which is no outline, at the right.
const Grille Etroite = {
    "..#####oo", //
    "..#####oo", //
    "..#####oo", //
};

struct Cas {
    const char *nom;
    const Grille &grille;
    QPoint clic;
    int portee;
    QPoint venant;
    std::optional<QPoint> attendu;
};

const Cas TousLesCas[] = {
    {"a press off the outline fills where it is", Bande, {1, 1}, 6, {0, 0}, QPoint(1, 1)},
    {"on the outline beside an area", Bande, {3, 1}, 6, {0, 0}, QPoint(2, 1)},
    {"two pixels into the outline", Bande, {4, 0}, 6, {0, 0}, QPoint(2, 0)},
    {"nearer the right area", Bande, {8, 1}, 6, {0, 0}, QPoint(10, 1)},
    {"the nearest is the lone pixel inside the band", Bande, {6, 2}, 6, {0, 0}, QPoint(6, 4)},
    {"two across is nearer than two across and one down", Bande, {4, 5}, 6, {0, 0}, QPoint(2, 5)},
    {"too far from every area", Bande, {6, 0}, 3, {0, 0}, std::nullopt},
    {"just within reach, three pixels as near: the one nearest the pointer", Bande, {6, 0}, 4, {0, 0}, QPoint(2, 0)},
    {"a reach of nothing fills nothing on the outline", Bande, {3, 1}, 0, {0, 0}, std::nullopt},
    {"a tie goes to the side the pointer came from (left)", Etroite, {4, 1}, 6, {0, 1}, QPoint(1, 1)},
    {"a tie goes to the side the pointer came from (right)", Etroite, {4, 1}, 6, {8, 1}, QPoint(7, 1)},
    {"a tie with nothing known goes to the first in reading order", Etroite, {4, 1}, 6, {4, 1}, QPoint(1, 1)},
    {"almost black is an area, not an outline", Etroite, {7, 0}, 6, {0, 0}, QPoint(7, 0)},
    {"outside the picture", Bande, {-1, 0}, 6, {0, 0}, std::nullopt},
    {"the search stops at the picture's edges", Etroite, {2, 2}, 6, {0, 0}, QPoint(1, 2)},
};

} // namespace

TEST(ClicProche, pressesOnBesideAndFarFromOutlines)
{
    for (const Cas &c : TousLesCas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(pointDeRemplissage(depuisGrille(c.grille, Couleurs), c.clic, c.portee, c.venant), c.attendu);
    }
}

// The reach is six pixels of the 800 x 600 window, whatever the window's
// size on the screen; it counts in picture pixels as the picture is shown.
TEST(ClicProche, theReachScalesWithTheWindow)
{
    struct Echelle {
        const char *nom;
        double fenetre, pixel;
        int attendu;
    } const echelles[] = {
        {"800 x 600, picture at its size", 1, 1, 6},
        {"window enlarged twice, picture with it", 2, 2, 6},
        {"window enlarged 1.5 times, picture with it", 1.5, 1.5, 6},
        {"window twice as large, picture at its size", 2, 1, 12},
        {"picture magnified twice in the 800 x 600 window", 1, 2, 3},
        {"no scale known", 0, 1, 6},
    };
    for (const Echelle &e : echelles) {
        SCOPED_TRACE(e.nom);
        EXPECT_EQ(porteeEnPixelsImage(e.fenetre, e.pixel), e.attendu);
    }
}
