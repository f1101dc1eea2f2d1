// Where things go on the screen, and whether the screen is good enough.
#include "shell/Placement.h"

#include <gtest/gtest.h>

TEST(EcranSuffisant, limits)
{
    struct Cas {
        int largeur, hauteur, profondeur;
        bool accepte;
    };
    const Cas cas[] = {
        {800, 600, 16, true},  {800, 600, 15, false}, {800, 600, 8, false},   {799, 600, 32, false},
        {800, 599, 32, false}, {1920, 1080, 24, true}, {1024, 768, 32, true},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(ecranSuffisant(c.largeur, c.hauteur, c.profondeur), c.accepte)
            << c.largeur << "x" << c.hauteur << "x" << c.profondeur;
}

TEST(Placement, backdropAndControlsFollowTheScreen)
{
    struct Cas {
        QSize ecran;
        QPoint fond, scrollBox, menu1, menu11, vorelund;
    };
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
        EXPECT_EQ(p.boutons[3], c.fond + QPoint(463, 8)) << "menu4";
        EXPECT_EQ(p.vorelund, c.vorelund);
    }
}

TEST(Placement, sheetCentredWhenItFits)
{
    const std::pair<QSize, QPoint> cas[] = {
        {{100, 100}, {315, 180}}, {{730, 460}, {0, 0}}, {{731, 300}, {0, 80}}, {{10, 461}, {360, 0}},
    };
    for (const auto &[feuille, place] : cas)
        EXPECT_EQ(placeFeuille(feuille), place);
}

TEST(Placement, splashAndTitle)
{
    EXPECT_EQ(centrerSurEcran({800, 600}, {693, 277}), QPoint(53, 161));
    EXPECT_EQ(centrerSurEcran({1024, 768}, {693, 277}), QPoint(165, 245));
    EXPECT_EQ(gaucheTitre(112, 101), 112 + 349);
}

TEST(MasqueCouleurCle, onlyTheExactKeyColourIsSeeThrough)
{
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 2, 0));
    image.setPixel(1, 0, qRgb(0, 0, 0)); // black belongs to the picture
    image.setPixel(2, 0, qRgb(0, 3, 0));
    image.setPixel(3, 0, qRgb(1, 2, 0));
    const QImage masque = masqueCouleurCle(image, qRgb(0, 2, 0));
    EXPECT_EQ(masque.pixelIndex(0, 0), 0);
    EXPECT_EQ(masque.pixelIndex(1, 0), 1);
    EXPECT_EQ(masque.pixelIndex(2, 0), 1);
    EXPECT_EQ(masque.pixelIndex(3, 0), 1);
}
