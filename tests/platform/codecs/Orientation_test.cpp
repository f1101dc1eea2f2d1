// Turning a picture upright: the eight orientations on a small grid, in a
// 24-bit and an indexed form.
#include "platform/codecs/jpeg/Orientation.h"
#include "tests/support/Grilles.h"

#include <gtest/gtest.h>

// Turns a 3 x 2 grid of six distinct colours by each orientation value and compares the letters
// that come out. Values 2 to 4 keep the shape, 5 to 8 swap the sides to 2 x 3, and 0 and 9,
// outside the defined range, leave the picture alone.
TEST(Orienter, eachOrientationMovesEveryPixelWhereTheCameraMeantIt)
{
    const CouleursGrille couleurs = {{'A', Couleur::rgb(255, 0, 0)},   {'B', Couleur::rgb(0, 255, 0)},
                                     {'C', Couleur::rgb(0, 0, 255)},   {'D', Couleur::rgb(9, 9, 9)},
                                     {'E', Couleur::rgb(250, 250, 0)}, {'F', Couleur::rgb(0, 250, 250)}};
    const Grille stockee = {"ABC", "DEF"};
    const std::pair<int, Grille> cas[] = {
        {1, {"ABC", "DEF"}},     {2, {"CBA", "FED"}},     {3, {"FED", "CBA"}},     {4, {"DEF", "ABC"}},
        {5, {"AD", "BE", "CF"}}, {6, {"DA", "EB", "FC"}}, {7, {"FC", "EB", "DA"}}, {8, {"CF", "BE", "AD"}},
        {0, {"ABC", "DEF"}},     {9, {"ABC", "DEF"}},
    };
    // The indexed form gets the grid's six colours as its table, so every letter has an exact
    // entry.
    FormatPixel indexe;
    indexe.bitsParPixel = 8;
    for (const auto &[_, c] : couleurs)
        indexe.tableCouleurs.push_back(c);
    for (const FormatPixel &format : {FormatPixel{}, indexe})
        for (const auto &[orientation, attendue] : cas) {
            SCOPED_TRACE(::testing::Message() << format.bitsParPixel << " bits, orientation " << orientation);
            const Bitmap debout = orienter(depuisGrille(stockee, couleurs, format), orientation);
            EXPECT_EQ(versGrille(debout, couleurs), attendue);
            // Turning moves pixels only: an indexed picture must not come back as a 24-bit one.
            EXPECT_EQ(debout.format().bitsParPixel, format.bitsParPixel);
        }
}
