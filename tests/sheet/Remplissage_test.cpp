// The flood fill, on small pictures drawn as text: '.' white, '#' black,
// 'o' RGB(1, 1, 1), 'r' red, 'b' blue. Each case fills from the pixel marked
// in `depart` and expects the grid `attendu`.
#include "platform/valeurs/BitmapQt.h"
#include "sheet/Remplissage.h"

#include "sheet/SegmentsDeLigne.h"
#include "tests/support/Grilles.h"

#include <algorithm>
#include <array>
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

FormatPixel seize(std::array<uint32_t, 3> masques = {0, 0, 0})
{
    FormatPixel f;
    f.bitsParPixel = 16;
    f.masques = masques;
    return f;
}

FormatPixel trenteDeux(std::array<uint32_t, 3> masques = {0, 0, 0})
{
    FormatPixel f;
    f.bitsParPixel = 32;
    f.masques = masques;
    return f;
}

// 16 bits in 5-6-5, and 32 bits with ten bits a channel: channels wider than
// a colour's byte give one colour to several words.
const std::array<uint32_t, 3> Masques565 = {0xF800, 0x07E0, 0x001F};
const std::array<uint32_t, 3> Masques101010 = {0x3FF00000, 0x000FFC00, 0x000003FF};

// The forms of picture every fill case runs in.
std::vector<std::pair<const char *, FormatPixel>> formes()
{
    return {{"24 bits", {}},           {"8 bits", indexe8()},
            {"16 bits", seize()},      {"16 bits, 5-6-5 bit fields", seize(Masques565)},
            {"32 bits", trenteDeux()}, {"32 bits, 10-10-10 bit fields", trenteDeux(Masques101010)}};
}

// Bits of a pixel's word that no colour mask covers: a file may hold anything there.
uint32_t horsMasques(const Bitmap &image)
{
    if (image.format().indexe() || image.octetsParPixel() == 3)
        return 0;
    const auto m = image.format().masquesEffectifs();
    const uint32_t mot = image.octetsParPixel() == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    return ~(m[0] | m[1] | m[2]) & mot;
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
     {"......", ".####.", ".#..#.", ".####.", "......"},
     {2, 2},
     Couleur::rgb(255, 0, 0),
     {"......", ".####.", ".#rr#.", ".####.", "......"},
     QRect(2, 2, 2, 1)},
    {"a diagonal gap does not let four-connectivity through",
     {"..#...", "..#...", "...#..", "...#..", "...#.."},
     {0, 0},
     Couleur::rgb(0, 0, 255),
     {"bb#...", "bb#...", "bbb#..", "bbb#..", "bbb#.."},
     QRect(0, 0, 3, 5)},
    {"almost-black beside black stops the fill",
     {"##o##", "#...#", "#####"},
     {0, 0},
     Couleur::rgb(255, 0, 0),
     {"rrorr", "r...r", "rrrrr"},
     QRect(0, 0, 5, 3)},
    {"the outline itself is an area",
     {".....", ".###.", ".#.#.", ".###.", "....."},
     {1, 1},
     Couleur::rgb(255, 0, 0),
     {".....", ".rrr.", ".r.r.", ".rrr.", "....."},
     QRect(1, 1, 3, 3)},
    {"a spiral with overhangs both ways",
     {"..........", ".########.", ".#......#.", ".#.####.#.", ".#.#..#.#.", ".#.#.##.#.", ".#.#....#.", ".#.######.",
      ".#........", ".#########"},
     {4, 4},
     Couleur::rgb(0, 0, 255),
     {"bbbbbbbbbb", "b########b", "b#bbbbbb#b", "b#b####b#b", "b#b#bb#b#b", "b#b#b##b#b", "b#b#bbbb#b", "b#b######b",
      "b#bbbbbbbb", "b#########"},
     QRect(0, 0, 10, 10)},
    {"same colour changes nothing", {"...", "..."}, {1, 1}, Blanc, {"...", "..."}, QRect()},
};

} // namespace

TEST(Remplir, areasByFourConnectivityInEveryForm)
{
    for (const auto &[forme, format] : formes())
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

namespace {

// The same fill done plainly: a queue of pixels, compared by colour.
QRect remplirParFile(Bitmap &image, QPoint depart, Couleur couleur)
{
    const Couleur cible = image.pixel(depart.x(), depart.y());
    std::vector<QPoint> file{depart};
    image.fixerPixel(depart.x(), depart.y(), couleur);
    QRect change(depart, depart);
    for (size_t i = 0; i < file.size(); ++i)
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint p = file[i] + d;
            if (rectangleDe(image).contains(p) && image.pixel(p.x(), p.y()) == cible) {
                image.fixerPixel(p.x(), p.y(), couleur);
                change |= QRect(p, p);
                file.push_back(p);
            }
        }
    return change;
}

std::vector<Couleur> pixels(const Bitmap &image)
{
    std::vector<Couleur> v;
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            v.push_back(image.pixel(x, y));
    return v;
}

} // namespace

TEST(Remplir, randomPicturesAgreeWithAPlainBreadthFirstFill)
{
    // Pictures of white and black in every form the fill has a path for; in
    // "8 bits, two whites" white pixels take either of two indexes, and in 16-
    // and 32-bit pictures half the white pixels have the bits outside the
    // colour masks set. Widths
    // up to 100 give runs longer than the 16-pixel vectors and rows whose
    // padding varies; few walls give long runs, many walls short ones.
    FormatPixel deuxBlancs = indexe8();
    deuxBlancs.tableCouleurs.push_back(Blanc);
    auto toutes = formes();
    toutes.emplace_back("8 bits, two whites", deuxBlancs);
    const std::pair<const char *, Variante> variantes[] = {{"portable", Variante::Portable}, {"SSE2", Variante::Sse2}};
    std::mt19937 hasard(7);
    for (const auto &[forme, format] : toutes)
        for (const auto &[nomVariante, variante] : variantes)
            for (int essai = 0; essai < 60; ++essai) {
                const int l = 1 + int(hasard() % 100), h = 1 + int(hasard() % 30);
                const unsigned murs = std::array{3u, 40u, 70u}[essai % 3];
                Bitmap image(l, h, format);
                const uint32_t autreBlanc =
                    format.tableCouleurs.size() > 5 ? 5 : image.valeurDe(Blanc) | horsMasques(image);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < l; ++x) {
                        if (hasard() % 100 < murs)
                            image.fixerPixel(x, y, Noir);
                        else if (hasard() % 2)
                            image.fixerValeur(x, y, autreBlanc);
                    }
                const QPoint depart(int(hasard() % unsigned(l)), int(hasard() % unsigned(h)));
                Bitmap attendu = image;
                const QRect changeAttendu = remplirParFile(attendu, depart, Couleur::rgb(255, 0, 0));
                SCOPED_TRACE(std::string(forme) + ", " + nomVariante + ", try " + std::to_string(essai));
                ASSERT_EQ(remplirPar(variante, image, depart, Couleur::rgb(255, 0, 0)), changeAttendu);
                ASSERT_EQ(pixels(image), pixels(attendu));
            }
}

namespace {

// A row of random pixels of the value sought (with random bits outside
// `masque`), of other values, and of values one bit off it in one of its
// bytes, followed by the bytes a bitmap may have past its last pixel, here
// the value sought so that a scan that counts them fails.
template <int Octets>
std::vector<uint8_t> ligneAuHasard(std::mt19937 &hasard, int largeur, uint32_t valeur, uint32_t masque, unsigned egaux)
{
    std::vector<uint8_t> ligne;
    auto ajouter = [&](uint32_t v) {
        for (int i = 0; i < Octets; ++i)
            ligne.push_back(uint8_t(v >> (8 * i)));
    };
    for (int x = 0; x < largeur; ++x) {
        const uint32_t presque = valeur ^ (1u << (8 * (hasard() % Octets)));
        const uint32_t egal = valeur ^ (hasard() % 2 ? uint32_t(hasard()) & ~masque : 0u);
        ajouter(hasard() % 100 < egaux ? egal : hasard() % 2 ? presque : valeur ^ 0x808080u);
    }
    for (int i = 0; i < 16; i += Octets)
        ajouter(valeur);
    return ligne;
}

// Every scan of both paths against its definition (the bits under `masque`
// equal), for every start and end of rows of 1 to 70 pixels.
template <int Octets, class Portable, class Sse2>
void verifierScans(const Portable &portable, const Sse2 &sse2, uint32_t valeur, uint32_t masque)
{
    std::mt19937 hasard(11);
    for (int essai = 0; essai < 300; ++essai) {
        const int largeur = 1 + essai % 70;
        const auto octets = ligneAuHasard<Octets>(hasard, largeur, valeur, masque, std::array{5u, 50u, 95u}[essai % 3]);
        const uint8_t *ligne = octets.data();
        for (int x = 0; x < largeur; ++x) {
            SCOPED_TRACE("width " + std::to_string(largeur) + ", x " + std::to_string(x));
            uint32_t mot = 0;
            for (int i = 0; i < Octets; ++i)
                mot |= uint32_t(ligne[Octets * x + i]) << (8 * i);
            const bool pareil = ((mot ^ valeur) & masque) == 0;
            ASSERT_EQ(portable.egal(ligne, x), pareil);
            ASSERT_EQ(sse2.egal(ligne, x), pareil);
            for (int fin = x; fin <= largeur; ++fin) {
                int finRun = x, prochain = x;
                while (finRun < fin && portable.egal(ligne, finRun))
                    ++finRun;
                while (prochain < fin && !portable.egal(ligne, prochain))
                    ++prochain;
                ASSERT_EQ(portable.finRun(ligne, x, fin), finRun) << "end " << fin;
                ASSERT_EQ(sse2.finRun(ligne, x, fin), finRun) << "end " << fin;
                ASSERT_EQ(portable.prochain(ligne, x, fin), prochain) << "end " << fin;
                ASSERT_EQ(sse2.prochain(ligne, x, fin), prochain) << "end " << fin;
            }
            if (pareil) {
                int debut = x;
                while (debut > 0 && portable.egal(ligne, debut - 1))
                    --debut;
                ASSERT_EQ(portable.debutRun(ligne, x), debut);
                ASSERT_EQ(sse2.debutRun(ligne, x), debut);
            }
        }
    }
}

} // namespace

TEST(SegmentsDeLigne, bothVariantsFindTheSameRunsAsTheirDefinition)
{
    {
        SCOPED_TRACE("8 bits");
        verifierScans<1>(segments::Portable8{0xC3}, segments::Sse2_8{0xC3}, 0xC3, 0xFF);
    }
    {
        SCOPED_TRACE("24 bits");
        verifierScans<3>(segments::Portable24(0x12F0A5), segments::Sse2_24{0x12F0A5}, 0x12F0A5, 0xFFFFFF);
    }
    {
        SCOPED_TRACE("16 bits, top bit outside the masks");
        verifierScans<2>(segments::PortableMot<2>(0x5A3C, 0x7FFF), segments::Sse2Mot<2>(0x5A3C, 0x7FFF), 0x5A3C,
                         0x7FFF);
    }
    {
        SCOPED_TRACE("32 bits, top byte outside the masks");
        verifierScans<4>(segments::PortableMot<4>(0x00F0A512, 0xFFFFFF), segments::Sse2Mot<4>(0x00F0A512, 0xFFFFFF),
                         0x00F0A512, 0xFFFFFF);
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
        {true, Noir, rouge, std::nullopt},      {true, Blanc, rouge, rouge}, {true, Blanc, Noir, PresqueNoir},
        {true, PresqueNoir, Noir, PresqueNoir}, {false, Noir, rouge, rouge}, {false, Blanc, Noir, Noir},
    };
    for (const Ligne &l : table)
        EXPECT_EQ(couleurDeRemplissage(l.vlx, l.cliquee, l.active), l.peinture);
}
