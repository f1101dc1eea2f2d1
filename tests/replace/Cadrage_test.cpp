// The picture's place in the dialog's 213 x 160 scroll area, and the colour
// picked under the pointer.
#include "replace/Cadrage.h"

#include <gtest/gtest.h>

TEST(Cadrage, centredWhereItFitsAtZeroWhereItScrolls)
{
    // The offset each way is half the room left, rounded down: 213 - 100 = 113 gives 56, 160 - 50
    // = 110 gives 55. A side longer than the area leaves negative room, 213 - 300 = -87, and must
    // give 0.
    const struct {
        const char *nom;
        QSize image;
        QPoint place;
    } cas[] = {
        {"small", {100, 50}, {56, 55}},
        {"wide", {300, 50}, {0, 55}},
        {"tall", {100, 400}, {56, 0}},
        {"exact fit", {213, 160}, {0, 0}},
        {"one pixel smaller, remainder dropped", {212, 159}, {0, 0}},
        {"one pixel larger", {214, 161}, {0, 0}},
        {"single pixel", {1, 1}, {106, 79}},
        {"empty", {0, 0}, {106, 80}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(placeDansCadre(c.image), c.place) << c.nom;
}

TEST(Cadrage, colourUnderThePointerOnlyInsideThePicture)
{
    Bitmap image(3, 2);
    image.fixerPixel(2, 1, Couleur::rgb(1, 2, 3));
    EXPECT_EQ(couleurPointee(image, {2, 1}), Couleur::rgb(1, 2, 3));
    EXPECT_EQ(couleurPointee(image, {0, 0}), Blanc);
    // One point just past each edge; x = 3 equals the width and y = 2 the height, so both are
    // already outside.
    for (QPoint dehors : {QPoint(-1, 0), QPoint(3, 1), QPoint(0, 2), QPoint(0, -1)})
        EXPECT_EQ(couleurPointee(image, dehors), std::nullopt) << dehors.x() << ',' << dehors.y();
}
