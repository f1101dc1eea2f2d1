/*
 * Steps a scrolling position between its two ends and checks which arrow image goes with each
 * step. The same position, added to the pressed swatch, gives the colour index on release.
 * Separate checks cover where the palette window lands on a screen and how a swatch is drawn.
 */
#include "palette/Defilement.h"
#include "palette/Pastilles.h"

#include <gtest/gtest.h>

namespace {
void repeter(int fois, Defilement &d, void (Defilement::*pas)())
{
    for (int i = 0; i < fois; ++i)
        (d.*pas)();
}

TEST(Defilement, goesToBothEndsAndGreysTheArrowOnTheNextTick)
{
    Defilement d;
    EXPECT_EQ(d.imageRecul, FlecheReculFin);
    EXPECT_EQ(d.imageAvance, FlecheAvance);

    d.reculer();
    EXPECT_EQ(d.premier, 0);
    EXPECT_EQ(d.imageRecul, FlecheReculFin);

    // Exactly 240 steps reach the end. The arrow greys on a tick that finds no room left to move,
    // so it is still black here and turns in the next three.
    repeter(240, d, &Defilement::avancer);
    EXPECT_EQ(d.premier, PremierMax);
    EXPECT_EQ(d.imageRecul, FlecheRecul);
    EXPECT_EQ(d.imageAvance, FlecheAvance) << "la fleche reste noire jusqu'au tic suivant";
    repeter(3, d, &Defilement::avancer);
    EXPECT_EQ(d.premier, PremierMax);
    EXPECT_EQ(d.imageAvance, FlecheAvanceFin);

    d.reculer();
    EXPECT_EQ(d.premier, PremierMax - 1);
    EXPECT_EQ(d.imageAvance, FlecheAvance);
    // One step back was already made above, so 239 more bring the position from 240 to 0.
    repeter(239, d, &Defilement::reculer);
    EXPECT_EQ(d.premier, 0);
    EXPECT_EQ(d.imageRecul, FlecheRecul);
    d.reculer();
    EXPECT_EQ(d.imageRecul, FlecheReculFin);
}

TEST(Defilement, theReleaseTakesTheColourUnderThePressedSwatch)
{
    Defilement d;
    // The swatch keeps its place in the window while the colours slide under it: swatch 2 after 5
    // steps shows colour 7.
    d.enfonce = 2;
    repeter(5, d, &Defilement::avancer);
    EXPECT_EQ(d.indexEnfonce(), 7);
}

TEST(Defilement, placesTheWindowOnTheScreen)
{
    struct Cas {
        int ecran;
        int place;
        int attendu;
    };
    // A place beyond the screen's edge becomes the edge less 30, so 1200 on 1024 gives 994. A
    // place equal to the edge, or negative, is kept.
    const Cas cas[] = {{1024, 1200, 994}, {1024, 1024, 1024}, {1024, 1025, 994}, {768, -40, -40}, {600, 459, 459}};
    for (const Cas &c : cas)
        EXPECT_EQ(bordDeLaPalette(c.ecran, c.place), c.attendu) << c.ecran << " " << c.place;
    EXPECT_EQ(placementPalette({1024, 768}, {1200, 900}), QPoint(994, 738));
}

TEST(Pastilles, aBlackFrameAroundTheColourSquare)
{
    const Couleur couleur = Couleur::rgb(200, 30, 10);
    const QImage image = imagePastille(couleur);
    ASSERT_EQ(image.size(), QSize(18, 18));
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            // The frame is one pixel wide, which leaves a 16 by 16 square of colour.
            const bool cadre = x == 0 || y == 0 || x == 17 || y == 17;
            ASSERT_EQ(Couleur::depuisQRgb(image.pixel(x, y)), cadre ? Noir : couleur) << x << "," << y;
        }
}
} // namespace
