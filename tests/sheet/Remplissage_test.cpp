// The flood fill, on small pictures drawn as text: '.' white, '#' black,
// 'o' RGB(1, 1, 1), 'r' red, 'b' blue. Each case fills from the pixel marked
// in `depart` and expects the grid `attendu`.
#include "sheet/Remplissage.h"

#include <algorithm>
#include "tests/support/Grilles.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const CouleursGrille Couleurs = {
    {'.', Blanc}, {'#', Noir}, {'o', PresqueNoir}, {'r', Couleur::rgb(255, 0, 0)}, {'b', Couleur::rgb(0, 0, 255)},
};



FormatPixel indexe8()
{
    FormatPixel f;
    f.bitsParPixel = 8;
    f.tableCouleurs = {Blanc, Noir, PresqueNoir, Couleur::rgb(255, 0, 0), Couleur::rgb(0, 0, 255)};
    return f;
}

FormatPixel seize()
{
    FormatPixel f;
    f.bitsParPixel = 16;
    return f;
}

struct Cas {
    const char *nom;
    std::vector<std::string> grille;
    QPoint depart;
    Couleur couleur;
    std::vector<std::string> attendu;
    QRect change;
};

const Cas TousLesCas[] = {
    {"closed area only",
     {"......", ".####.", ".#..#.", ".####.", "......"}, {2, 2}, Couleur::rgb(255, 0, 0),
     {"......", ".####.", ".#rr#.", ".####.", "......"}, QRect(2, 2, 2, 1)},
    {"a diagonal gap does not let four-connectivity through",
     {"..#...", "..#...", "...#..", "...#..", "...#.."}, {0, 0}, Couleur::rgb(0, 0, 255),
     {"bb#...", "bb#...", "bbb#..", "bbb#..", "bbb#.."}, QRect(0, 0, 3, 5)},
    {"almost-black beside black stops the fill",
     {"##o##", "#...#", "#####"}, {0, 0}, Couleur::rgb(255, 0, 0),
     {"rrorr", "r...r", "rrrrr"}, QRect(0, 0, 5, 3)},
    {"the outline itself is an area",
     {".....", ".###.", ".#.#.", ".###.", "....."}, {1, 1}, Couleur::rgb(255, 0, 0),
     {".....", ".rrr.", ".r.r.", ".rrr.", "....."}, QRect(1, 1, 3, 3)},
    {"a spiral with overhangs both ways",
     {"..........", ".########.", ".#......#.", ".#.####.#.", ".#.#..#.#.", ".#.#.##.#.", ".#.#....#.", ".#.######.",
      ".#........", ".#########"},
     {4, 4}, Couleur::rgb(0, 0, 255),
     {"bbbbbbbbbb", "b########b", "b#bbbbbb#b", "b#b####b#b", "b#b#bb#b#b", "b#b#b##b#b", "b#b#bbbb#b", "b#b######b",
      "b#bbbbbbbb", "b#########"},
     QRect(0, 0, 10, 10)},
    {"same colour changes nothing",
     {"...", "..."}, {1, 1}, Blanc, {"...", "..."}, QRect()},
};

} // namespace

TEST(Remplir, areasByFourConnectivityInEveryForm)
{
    const std::pair<const char *, FormatPixel> formes[] = {{"24 bits", {}}, {"8 bits", indexe8()}, {"16 bits", seize()}};
    for (const auto &[forme, format] : formes)
        for (const Cas &c : TousLesCas) {
            // Sixteen bits cannot tell RGB(1, 1, 1) from black.
            const bool presqueNoir = std::any_of(c.grille.begin(), c.grille.end(),
                                                 [](const std::string &l) { return l.find('o') != std::string::npos; });
            if (format.bitsParPixel == 16 && presqueNoir)
                continue;
            SCOPED_TRACE(std::string(forme) + ": " + c.nom);
            Bitmap image = depuisGrille(c.grille, Couleurs, format);
            EXPECT_EQ(remplir(image, c.depart, c.couleur), c.change);
            EXPECT_EQ(versGrille(image, Couleurs), c.attendu);
        }
}

TEST(Remplir, indexedPictureWithTwoIndexesOfOneColourAndAColourItCannotHold)
{
    FormatPixel f;
    f.bitsParPixel = 8;
    f.tableCouleurs = {Blanc, Noir, Blanc, Couleur::rgb(250, 0, 0)};
    Bitmap image(3, 1, f);
    image.fixerValeur(0, 0, 0);
    image.fixerValeur(1, 0, 2);
    image.fixerValeur(2, 0, 1);
    // Both whites form one area; red 255 becomes the nearest colour of the table.
    EXPECT_EQ(remplir(image, {0, 0}, Couleur::rgb(255, 0, 0)), QRect(0, 0, 2, 1));
    EXPECT_EQ(image.valeur(0, 0), 3u);
    EXPECT_EQ(image.valeur(1, 0), 3u);
    EXPECT_EQ(image.valeur(2, 0), 1u);
}

TEST(Remplir, sixteenBitRoundsTheColourAndStillStops)
{
    Bitmap image = depuisGrille({"....", "...."}, Couleurs, seize());
    remplir(image, {0, 0}, Couleur::rgb(13, 200, 77));
    const Couleur arrondie = image.pixel(3, 1);
    EXPECT_EQ(image.pixel(0, 0), arrondie);
    EXPECT_TRUE(remplir(image, {0, 0}, Couleur::rgb(13, 200, 77)).isEmpty())
        << "filling with the colour it already shows changes nothing and ends";
}

TEST(Remplir, randomPicturesAgreeWithAPlainBreadthFirstFill)
{
    std::mt19937 hasard(7);
    for (int essai = 0; essai < 40; ++essai) {
        const int l = 1 + int(hasard() % 40), h = 1 + int(hasard() % 30);
        Bitmap image(l, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < l; ++x)
                image.fixerPixel(x, y, hasard() % 100 < 60 ? Blanc : Noir);
        const QPoint depart(int(hasard() % unsigned(l)), int(hasard() % unsigned(h)));
        Bitmap attendu = image;
        const Couleur cible = attendu.pixel(depart.x(), depart.y());
        std::vector<QPoint> file{depart};
        attendu.fixerPixel(depart.x(), depart.y(), Couleur::rgb(255, 0, 0));
        for (size_t i = 0; i < file.size(); ++i)
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint p = file[i] + d;
                if (attendu.rect().contains(p) && attendu.pixel(p.x(), p.y()) == cible) {
                    attendu.fixerPixel(p.x(), p.y(), Couleur::rgb(255, 0, 0));
                    file.push_back(p);
                }
            }
        remplir(image, depart, Couleur::rgb(255, 0, 0));
        ASSERT_EQ(versGrille(image, Couleurs), versGrille(attendu, Couleurs)) << "try " << essai;
    }
}

TEST(CouleurDeRemplissage, rulesOfVlxDrawingsAndOtherPictures)
{
    const Couleur rouge = Couleur::rgb(255, 0, 0);
    struct Ligne {
        bool vlx;
        Couleur cliquee, active;
        std::optional<Couleur> peinture;
    };
    const Ligne table[] = {
        {true, Noir, rouge, std::nullopt},  {true, Blanc, rouge, rouge},          {true, Blanc, Noir, PresqueNoir},
        {true, PresqueNoir, Noir, PresqueNoir}, {false, Noir, rouge, rouge},      {false, Blanc, Noir, Noir},
    };
    for (const Ligne &l : table)
        EXPECT_EQ(couleurDeRemplissage(l.vlx, l.cliquee, l.active), l.peinture);
}
