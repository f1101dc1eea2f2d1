// Where things go on the screen, and whether the screen is good enough.
#include "shell/Placement.h"

#include <gtest/gtest.h>

TEST(EcranSuffisant, limits)
{
    struct Cas {
        int largeur, hauteur, profondeur;
        bool accepte;
    };
    // The limits are inclusive: 800 by 600 at 16 bits passes, and being one short in width, height
    // or depth is enough to be refused.
    const Cas cas[] = {
        {800, 600, 16, true},  {800, 600, 15, false},  {800, 600, 8, false},  {799, 600, 32, false},
        {800, 599, 32, false}, {1920, 1080, 24, true}, {1024, 768, 32, true},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(ecranSuffisant(c.largeur, c.hauteur, c.profondeur), c.accepte)
            << c.largeur << "x" << c.hauteur << "x" << c.profondeur;
}

TEST(EchelleEcran, largestQuarterStepAtWhichTheBackdropFits)
{
    struct Cas {
        const char *nom;
        QSize pixels;
        qreal ratio;
        qreal echelle;
    };
    // The smaller of width / 800 and height / 600 is cut down to a quarter, and never goes below
    // 1. For 1920 by 1080 these are 2.4 and 1.8, giving 1.75; for 999 by 750, 1.249 gives 1.
    const Cas cas[] = {
        {"800 x 600", {800, 600}, 1, 1},
        {"1024 x 768", {1024, 768}, 1, 1.25},
        {"1366 x 768", {1366, 768}, 1, 1.25},
        {"1920 x 1080", {1920, 1080}, 1, 1.75},
        {"2560 x 1440", {2560, 1440}, 1, 2.25},
        {"3840 x 2160", {3840, 2160}, 1, 3.5},
        {"portrait 1080 x 1920", {1080, 1920}, 1, 1.25},
        {"one pixel short of a step", {999, 750}, 1, 1.0},
        {"exactly at a step", {1000, 750}, 1, 1.25},
        {"3840 x 2160 at a ratio of 2", {3840, 2160}, 2, 1.75},
        {"2560 x 1440 at a ratio of 1.5", {2560, 1440}, 1.5, 1.5},
        {"1600 x 1200 at a ratio of 2", {1600, 1200}, 2, 1},
        {"too small: 799 x 600", {799, 600}, 1, 1},
        {"too small at a ratio: 1920 x 1080 at 2", {1920, 1080}, 2, 1},
    };
    for (const Cas &c : cas) {
        // The scale is chosen from logical pixels: 2560 by 1440 at a ratio of 1.5 is about 1706.7
        // by 960, so the height allows 1.6 and the result is 1.5.
        const QSizeF logique = QSizeF(c.pixels) / c.ratio;
        // Quarter steps are exact in binary, so plain equality is enough.
        EXPECT_EQ(echelleEcran(logique), c.echelle) << c.nom;
        // The backdrop fits at the scale chosen, unless the screen is refused.
        if (ecranSuffisant(int(logique.width()), int(logique.height()), 24)) {
            EXPECT_TRUE(c.echelle * 800 <= logique.width() && c.echelle * 600 <= logique.height()) << c.nom;
        }
    }
    // These are the two sizes in the table for which the loop skips its fit check, so their
    // refusal is confirmed here.
    EXPECT_FALSE(ecranSuffisant(799, 600, 24));
    EXPECT_FALSE(ecranSuffisant(960, 540, 24)) << "1920 x 1080 at a ratio of 2";
}

TEST(Placement, backdropAndControlsFollowTheScreen)
{
    struct Cas {
        QSize ecran;
        QPoint fond, scrollBox, menu1, menu11, vorelund;
    };
    // The backdrop is centred with whole-number division: (1024 - 800) / 2 = 112 and (768 - 600) /
    // 2 = 84, while the spare pixel of 801 is dropped. The other positions are fixed offsets from
    // it, such as 34 + 112 = 146.
    const Cas cas[] = {
        {{800, 600}, {0, 0}, {34, 72}, {343, 8}, {743, 8}, {4, 540}},
        {{801, 600}, {0, 0}, {34, 72}, {343, 8}, {743, 8}, {4, 540}},
        {{1024, 768}, {112, 84}, {146, 156}, {455, 92}, {855, 92}, {116, 624}},
    };
    for (const Cas &c : cas) {
        const PlacementFond p = calculerPlacement(c.ecran);
        EXPECT_EQ(p.fond, c.fond);
        EXPECT_EQ(p.scrollBox, c.scrollBox);
        EXPECT_EQ(p.boutons.front(), c.menu1);
        EXPECT_EQ(p.boutons.back(), c.menu11);
        // Index 3 is the fourth button, 3 x 40 pixels right of the first at 343.
        EXPECT_EQ(p.boutons[3], c.fond + QPoint(463, 8)) << "menu4";
        EXPECT_EQ(p.vorelund, c.vorelund);
    }
}

TEST(Placement, sheetCentredWhenItFits)
{
    // Each axis is centred by itself in an area of 730 by 460, and a sheet too large on one axis
    // starts at 0 there. So 731 by 300 gives x = 0 and y = (460 - 300) / 2 = 80.
    const std::pair<QSize, QPoint> cas[] = {
        {{100, 100}, {315, 180}},
        {{730, 460}, {0, 0}},
        {{731, 300}, {0, 80}},
        {{10, 461}, {360, 0}},
    };
    for (const auto &[feuille, place] : cas)
        EXPECT_EQ(placeFeuille(feuille), place);
}

TEST(Placement, splashAndTitle)
{
    // Halves are cut: (800 - 693) / 2 = 53.5 gives 53, and (600 - 277) / 2 = 161.5 gives 161.
    EXPECT_EQ(centrerSurEcran({800, 600}, {693, 277}), QPoint(53, 161));
    EXPECT_EQ(centrerSurEcran({1024, 768}, {693, 277}), QPoint(165, 245));
    // 349 is (800 - 101) / 2 cut down, which centres a title 101 wide on a backdrop whose left
    // edge is at 112.
    EXPECT_EQ(gaucheTitre(112, 101), 112 + 349);
}

TEST(MasqueCouleurCle, onlyTheExactKeyColourIsSeeThrough)
{
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 2, 0));
    image.setPixel(1, 0, qRgb(0, 0, 0)); // black belongs to the picture
    // This pixel and the next differ from the key by one step in a single channel, so a comparison
    // with a tolerance would fail.
    image.setPixel(2, 0, qRgb(0, 3, 0));
    image.setPixel(3, 0, qRgb(1, 2, 0));
    const QImage masque = masqueCouleurCle(image, qRgb(0, 2, 0));
    // pixelIndex reads the stored index and not a colour, so the mask must be an indexed image: 0
    // is see-through and 1 is kept.
    EXPECT_EQ(masque.pixelIndex(0, 0), 0);
    EXPECT_EQ(masque.pixelIndex(1, 0), 1);
    EXPECT_EQ(masque.pixelIndex(2, 0), 1);
    EXPECT_EQ(masque.pixelIndex(3, 0), 1);
}
