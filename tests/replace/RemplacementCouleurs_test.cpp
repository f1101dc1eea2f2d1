// The two scans of the restore command, on small pictures drawn as text:
// '.' white, '#' black, 'o' RGB(1, 1, 1), 'u' black off by one unit of blue,
// 'r' red, 'g' green. The 24-bit grids are doubled side by side, 22 pixels
// wide, so that each row has a whole block of sixteen pixels and a tail.
#include "replace/RemplacementCouleurs.h"

#include "tests/support/Grilles.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const Couleur Rouge = Couleur::rgb(255, 0, 0);
const Couleur Vert = Couleur::rgb(0, 255, 0);
const CouleursGrille Couleurs = {
    {'.', Blanc}, {'#', Noir}, {'o', PresqueNoir}, {'u', Couleur::rgb(0, 0, 1)}, {'r', Rouge}, {'g', Vert},
};

FormatPixel forme(int bits, std::vector<Couleur> table = {})
{
    FormatPixel f;
    f.bitsParPixel = bits;
    f.tableCouleurs = std::move(table);
    return f;
}

std::vector<std::string> doublee(std::vector<std::string> grille)
{
    for (std::string &ligne : grille)
        ligne += ligne;
    return grille;
}

struct Cas {
    const char *nom;
    Couleur aRemplacer, remplacement;
    std::vector<std::string> grille, attendu;
};

} // namespace

TEST(RemplacementCouleurs, replacesExactMatchesOnly)
{
    const Cas cas[] = {
        {"black lines become white",
         Noir,
         Blanc,
         {"..#....#..#", "#########..", "...#.o.u..#"},
         {"...........", "...........", ".....o.u..."}},
        {"one unit off stays", Noir, Rouge, {"#u#o#u#o#uo", "uuuuuuuuuuu"}, {"ruroruroruo", "uuuuuuuuuuu"}},
        {"separate areas and lone pixels",
         Rouge,
         Vert,
         {"rr.....r..r", "rr.#####...", "...#rr#..r.", "r..#rr#...."},
         {"gg.....g..g", "gg.#####...", "...#gg#..g.", "g..#gg#...."}},
        {"same colour changes nothing", Rouge, Rouge, {"r.r#r.r#r.r", "#r#r#r#r#r#"}, {"r.r#r.r#r.r", "#r#r#r#r#r#"}},
    };
    for (const Cas &c : cas) {
        Bitmap image = depuisGrille(doublee(c.grille), Couleurs);
        remplacerCouleur(image, c.aRemplacer, c.remplacement);
        EXPECT_EQ(versGrille(image, Couleurs), doublee(c.attendu)) << c.nom;
    }
}

TEST(RemplacementCouleurs, resetKeepsOnlyPureBlack)
{
    Bitmap image = depuisGrille(doublee({"#ou#rg.#ou#", "rrrrrrrrrr#", "#o#o#o#o#o#"}), Couleurs);
    remettreABlanc(image);
    EXPECT_EQ(versGrille(image, Couleurs), doublee({"#..#...#..#", "..........#", "#.#.#.#.#.#"}));
}

// Every position of the sixteen-pixel blocks and the tails against a pixel-by-pixel scan, on
// noise of colours that differ from the one replaced in a single byte.
TEST(RemplacementCouleurs, wordScanMatchesPixelByPixelScan)
{
    const Couleur cible = Couleur::rgb(10, 20, 30), nouvelle = Couleur::rgb(200, 100, 50);
    const Couleur voisines[] = {
        cible, Couleur::rgb(11, 20, 30), Couleur::rgb(10, 21, 30), Couleur::rgb(10, 20, 31), Couleur::rgb(30, 20, 10),
        Noir};
    std::mt19937 hasard(7);
    for (int largeur : {1, 15, 16, 17, 32, 33, 47}) {
        Bitmap image(largeur, 5);
        for (int y = 0; y < image.hauteur(); ++y)
            for (int x = 0; x < largeur; ++x)
                image.fixerPixel(x, y, voisines[hasard() % std::size(voisines)]);
        Bitmap remplacee = image, remise = image;
        remplacerCouleur(remplacee, cible, nouvelle);
        remettreABlanc(remise);
        for (int y = 0; y < image.hauteur(); ++y)
            for (int x = 0; x < largeur; ++x) {
                const Couleur avant = image.pixel(x, y);
                EXPECT_EQ(remplacee.pixel(x, y), avant == cible ? nouvelle : avant) << largeur << ' ' << x << ',' << y;
                EXPECT_EQ(remise.pixel(x, y), avant == Noir ? Noir : Blanc) << largeur << ' ' << x << ',' << y;
            }
    }
}

// Indexed, 16- and 32-bit pictures compare the colours the pixels stand for.
TEST(RemplacementCouleurs, otherFormsCompareByColour)
{
    const std::pair<const char *, FormatPixel> formes[] = {
        {"8 bits", forme(8, {Blanc, Noir, Rouge, Vert, Noir})},
        {"4 bits", forme(4, {Rouge, Noir, Blanc, Vert})},
        {"16 bits", forme(16)},
        {"32 bits", forme(32)},
    };
    for (const auto &[nom, format] : formes) {
        Bitmap image = depuisGrille({"#r.g#rr.#gr", "rrgg..##rrg"}, Couleurs, format);
        Bitmap remise = image;
        remplacerCouleur(image, Rouge, Vert);
        EXPECT_EQ(versGrille(image, Couleurs), (std::vector<std::string>{"#g.g#gg.#gg", "gggg..##ggg"})) << nom;
        remettreABlanc(remise);
        EXPECT_EQ(versGrille(remise, Couleurs), (std::vector<std::string>{"#...#...#..", "......##..."})) << nom;
    }
}

TEST(RemplacementCouleurs, indexedPicturesTakeTheNearestTableColour)
{
    // Two black entries both count as black; green is not in the table and
    // the nearest entry, the dark one, is written.
    const Couleur sombre = Couleur::rgb(0, 90, 0);
    Bitmap image = depuisGrille({"#r.r"}, Couleurs, forme(8, {Blanc, Noir, Rouge, sombre, Noir}));
    image.fixerValeur(0, 0, 4);
    Bitmap remise = image;
    remplacerCouleur(image, Rouge, Vert);
    EXPECT_EQ(image.valeur(0, 0), 4u);
    EXPECT_EQ(image.pixel(1, 0), sombre);
    EXPECT_EQ(image.pixel(3, 0), sombre);
    remettreABlanc(remise);
    EXPECT_EQ(remise.valeur(0, 0), 4u);
    EXPECT_EQ(versGrille(remise, Couleurs), (std::vector<std::string>{"#..."}));
}

TEST(RemplacementCouleurs, emptyPictureIsLeftAlone)
{
    Bitmap vide;
    remettreABlanc(vide);
    remplacerCouleur(vide, Noir, Blanc);
    EXPECT_TRUE(vide.vide());
}
