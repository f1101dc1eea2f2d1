/*
 * Checks the geometry of the 16 by 16 colour grid and the drawing that relies on it. Squares are
 * 11 pixels wide and repeat every 12, with a one-pixel black line before each and after the last.
 * Finding the square under a point, placing its corner and painting it must agree on this, since a
 * click is turned into a square and then into an entry of the palette.
 */
#include "palette/Grille.h"
#include "tests/support/Palettes.h"

#include <gtest/gtest.h>

namespace {
Couleur pixel(const QImage &image, int x, int y) { return Couleur::depuisQRgb(image.pixel(x, y)); }

TEST(Grille, findsTheSquareUnderThePoint)
{
    struct Cas {
        QPoint point;
        std::optional<int> attendu;
    };
    // Coordinates that are multiples of 12 fall on a line and give no square, as do points outside
    // the grid. Square 255 runs from 181, which is 15 times 12 plus 1, to 191.
    const Cas cas[] = {
        {{0, 0}, std::nullopt},
        {{12, 5}, std::nullopt},
        {{192, 192}, std::nullopt},
        {{5, 12}, std::nullopt},
        {{-3, 5}, std::nullopt},
        {{200, 5}, std::nullopt},
        {{1, 1}, 0},
        {{11, 11}, 0},
        {{13, 5}, 1},
        {{5, 13}, 16},
        {{181, 181}, 255},
        {{191, 191}, 255},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(caseSousLePoint(c.point), c.attendu);
    }
}

TEST(Grille, placesTheSquaresCornerAndFrame)
{
    EXPECT_EQ(coinDeCase(0), QPoint(1, 1));
    EXPECT_EQ(coinDeCase(17), QPoint(13, 13));
    // The frame's place is the square's corner moved by 7 and 37, so corner (181, 181) gives (188,
    // 218).
    EXPECT_EQ(placeDuCurseur(0), QPoint(8, 38));
    EXPECT_EQ(placeDuCurseur(255), QPoint(188, 218));
}

TEST(Grille, drawsEverySquareAndLeavesTheLinesBlack)
{
    QImage grille = nouvelleGrille();
    ASSERT_EQ(grille.size(), QSize(CoteGrille, CoteGrille));
    const Palette256 p = paletteNumerotee();
    DessinerGrille(grille, p);
    for (int y = 0; y < CoteGrille; ++y)
        for (int x = 0; x < CoteGrille; ++x) {
            // The expected colour comes from the hit test, so drawing and clicking cannot drift
            // apart by a pixel unnoticed.
            const std::optional<int> numero = caseSousLePoint({x, y});
            ASSERT_EQ(pixel(grille, x, y), numero ? p[*numero] : Noir) << x << "," << y;
        }
}

TEST(Grille, paintingASquareColoursAndStoresIt)
{
    QImage grille = nouvelleGrille();
    Palette256 p = paletteNumerotee();
    DessinerGrille(grille, p);
    // Channels are passed as box values from 1 to 256 and stored one lower: 1, 129, 256 become 0,
    // 128, 255.
    PeindreCase(grille, p, 17, 1, 129, 256);
    const Couleur attendue = Couleur::rgb(0, 128, 255);
    EXPECT_EQ(p[17], attendue);
    EXPECT_EQ(p[16], paletteNumerotee()[16]);
    // Square 17 covers 13 to 23 both ways. Its two opposite corners must be painted, while the
    // line at 24 and square 16, which ends at 11, stay as they were.
    EXPECT_EQ(pixel(grille, 13, 13), attendue);
    EXPECT_EQ(pixel(grille, 23, 23), attendue);
    EXPECT_EQ(pixel(grille, 24, 23), Noir);
    EXPECT_EQ(pixel(grille, 11, 13), p[16]);
}
} // namespace
