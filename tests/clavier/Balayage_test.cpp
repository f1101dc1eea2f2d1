// The one-switch scan: the areas' stops on drawings written as text and on
// made pictures, and the rounds of the aim as scripts of steps and presses.
#include "clavier/Balayage.h"

#include "tests/support/Grilles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const CouleursGrille Couleurs = {{'.', Blanc}, {'#', Noir}, {'o', PresqueNoir}, {'r', Couleur::rgb(255, 0, 0)}};

// Two boxes side by side, a strip too thin for a stop below them, an almost
// black box (no outline) and a red box touching the white one with no
// outline between: each is an area of its own.
const Grille Page = {
    "#########################",  //
    "#.......#...........#ooooo", //
    "#.......#...........#ooooo", //
    "#.......#...........#ooooo", //
    "#.......#...........#ooooo", //
    "#.......#...........#ooooo", //
    "#.......#...........#ooooo", //
    "#.......#...........#ooooo", //
    "##########################", //
    "#..................#######", //
    "#..................#######", //
    "##########################", //
    "rrrrrrrrrrrrrrrr##########", //
    "rrrrrrrrrrrrrrrr##########", //
    "rrrrrrrrrrrrrrrr##########", //
    "rrrrrrrrrrrrrrrr##########", //
    "rrrrrrrrrrrrrrrr##########", //
    "rrrrrrrrrrrrrrrr##########", //
};

Bitmap page(int largeur, int hauteur, int ligneNoire)
{
    Bitmap image(largeur, hauteur);
    for (int x = 0; x < largeur; ++x)
        image.fixerPixel(x, ligneNoire, Noir);
    return image;
}

} // namespace

TEST(ArretsDesZones, oneStopDeepInsideEachAreaInReadingOrder)
{
    Grille grille = Page;
    grille[0] += "#"; // every row as wide
    const Bitmap image = depuisGrille(grille, Couleurs);
    // The boxes' middles (the first of the deepest pixels for the wide
    // ones); the strip is too thin; the red box reaches the picture's edge,
    // which bounds it as an outline does. All in one band of rows: left to
    // right.
    const std::vector<QPoint> attendu = {{2, 14}, {4, 4}, {12, 4}, {23, 3}};
    EXPECT_EQ(arretsDesZones(image, true), attendu);

    // Black is an area like any other where nothing protects it: the black
    // block at the bottom right holds a stop of its own.
    const std::vector<QPoint> sansProtection = arretsDesZones(image, false);
    EXPECT_EQ(sansProtection.size(), attendu.size() + 1);
    EXPECT_EQ(std::count_if(sansProtection.begin(), sansProtection.end(),
                            [&](QPoint p) { return image.pixel(p.x(), p.y()) == Noir; }),
              1);
}

TEST(ArretsDesZones, bandsOfRowsThenLeftToRight)
{
    // A line across splits the page: the top area (band 0) comes first even
    // though its stop is to the right of the bottom one's.
    Bitmap image = page(100, 100, 50);
    for (int y = 51; y < 100; ++y)
        image.fixerPixel(30, y, Noir); // the bottom half split again, its left part narrower
    const std::vector<QPoint> arrets = arretsDesZones(image, true);
    ASSERT_EQ(arrets.size(), 3u);
    EXPECT_EQ(arrets[0], QPoint(24, 24));
    EXPECT_LT(arrets[1].x(), 30);
    EXPECT_GT(arrets[2].x(), 30);
    EXPECT_EQ(arrets[1].y() / BandeLecture, arrets[2].y() / BandeLecture);
}

TEST(ArretsDesZones, emptyTinyManyAndLargePictures)
{
    EXPECT_TRUE(arretsDesZones(Bitmap(), true).empty());
    EXPECT_TRUE(arretsDesZones(Bitmap(4, 4), true).empty()) << "no area deep enough";
    EXPECT_EQ(arretsDesZones(Bitmap(5, 5), true), std::vector<QPoint>{QPoint(2, 2)});

    // A chequerboard of 20 x 20 squares of two colours: 400 areas, of which
    // the deepest ArretsZonesMax are kept.
    Bitmap damier(120, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if ((x / 6 + y / 6) % 2)
                damier.fixerPixel(x, y, Couleur::rgb(0, 0, 255));
    EXPECT_EQ(arretsDesZones(damier, true).size(), size_t(ArretsZonesMax));

    // Past PixelsBalayesMax the picture is looked at on a coarser grid; every
    // stop still lies on a pixel of its own area.
    const Bitmap grande = page(2100, 2100, 1000);
    const std::vector<QPoint> arrets = arretsDesZones(grande, true);
    ASSERT_EQ(arrets.size(), 2u);
    EXPECT_LT(arrets[0].y(), 1000);
    EXPECT_GT(arrets[1].y(), 1000);
    for (const QPoint &p : arrets)
        EXPECT_EQ(grande.pixel(p.x(), p.y()), Blanc);
}

namespace {

std::string decrire(const Balayage::Arret &a)
{
    switch (a.genre) {
    case Balayage::Arret::Zone: return "Z" + std::to_string(a.index);
    case Balayage::Arret::Palette: return "palette";
    case Balayage::Arret::Boutons: return "boutons";
    case Balayage::Arret::Pastille: return "P" + std::to_string(a.index);
    case Balayage::Arret::Bouton: return "B" + std::to_string(a.index);
    case Balayage::Arret::Fleche: return a.index == 1 ? "suivantes" : "precedentes";
    }
    return "?";
}

std::string decrire(const Balayage::Choix &c)
{
    switch (c.genre) {
    case Balayage::Choix::Rien: return "";
    case Balayage::Choix::Remplir: return "remplir" + std::to_string(c.index) + ":";
    case Balayage::Choix::Prendre: return "prendre" + std::to_string(c.index) + ":";
    case Balayage::Choix::Presser: return "presser" + std::to_string(c.index) + ":";
    case Balayage::Choix::Defiler: return "defiler" + std::to_string(c.index) + ":";
    }
    return "?";
}

// Runs a script of steps ('.') and presses of the switch ('!') on a scan of
// `zones` areas, three swatches and two buttons, and tells each stop reached,
// a press's choice before it.
std::string derouler(int zones, const std::string &script)
{
    Balayage b(3, 2);
    b.fixerZones(zones, true);
    std::string trace = decrire(b.arret());
    for (char c : script) {
        std::string choix;
        if (c == '!')
            choix = decrire(b.choisir());
        else
            b.avancer();
        trace += " " + choix + decrire(b.arret());
    }
    return trace;
}

} // namespace

TEST(Balayage, theRoundsOfTheAim)
{
    const struct {
        const char *nom;
        int zones;
        const char *script;
        const char *trace;
    } cas[] = {
        {"the main round", 2, "....", "Z0 Z1 palette boutons Z0"},
        {"a drawing without areas", 0, "...", "palette boutons palette boutons"},
        {"a press fills the area and the round goes on", 2, ".!!.", "Z0 Z1 remplir1:Z1 remplir1:Z1 palette"},
        {"a swatch taken, back to the first area", 2, "..!.!", "Z0 Z1 palette P0 P1 prendre1:Z0"},
        {"a button pressed, back to the first area", 2, "...!!", "Z0 Z1 palette boutons B0 presser0:Z0"},
        {"swatches left alone for two turns", 1, ".!..........",
         "Z0 palette P0 P1 P2 suivantes precedentes P0 P1 P2 suivantes precedentes boutons"},
        {"the arrows slide the row and the round starts again", 1, ".!...!....!.!",
         "Z0 palette P0 P1 P2 suivantes defiler1:P0 P1 P2 suivantes precedentes defiler-1:P0 P1 prendre1:Z0"},
        {"buttons left alone for two turns", 1, "..!....", "Z0 palette boutons B0 B1 B0 B1 Z0"},
        {"a swatch taken on a drawing without areas", 0, "!!", "palette P0 prendre0:palette"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(derouler(c.zones, c.script), c.trace) << c.nom;
}

TEST(Balayage, theAreasFoundAgain)
{
    Balayage b(16, 11);
    b.fixerZones(3, true);
    b.avancer();
    b.avancer();
    b.fixerZones(3, false);
    EXPECT_EQ(decrire(b.arret()), "Z2") << "a fill keeps the aim on its area";
    b.fixerZones(2, false);
    EXPECT_EQ(decrire(b.arret()), "Z1") << "an area gone: the last one";
    b.fixerZones(0, false);
    EXPECT_EQ(decrire(b.arret()), "palette");
    b.fixerZones(4, true);
    EXPECT_EQ(decrire(b.arret()), "Z0") << "a new picture starts again";
    b.avancer();
    b.avancer();
    b.avancer();
    b.avancer(); // palette
    b.choisir(); // swatches
    b.fixerZones(4, false);
    EXPECT_EQ(decrire(b.arret()), "P0") << "the swatch round is not disturbed";
}
