/*
 * Runs each palette transformation on a 16 by 16 table and checks the rule it follows. The tests
 * go through a helper that works on a copy, so the palette passed in stays available for
 * comparison with the result. Scratch table and random generator belong to the fixture and are
 * passed to each call. The labels are checked last, because a label's position in the list is the
 * number of the transformation it starts.
 */
#include "palette/Transformations.h"
#include "tests/support/Palettes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The table is stored row by row, so row 1, column 2 is entry 18.
Couleur cellule(const Palette256 &p, int r, int c) { return p[16 * r + c]; }

class Transformations : public ::testing::Test {
protected:
    Palette256 appliquer(int entree, Palette256 p)
    {
        // The scratch table is filled with a foreign colour before each call, so a transformation
        // that relied on what an earlier one left there would show it.
        travail.fill(Couleur::rgb(9, 9, 9));
        // The generator is not reset between calls, so repeated shuffles within one test go on
        // along its sequence.
        EXPECT_TRUE(appliquerTransformation(entree, p, travail, hasard));
        return p;
    }

    Palette256 travail;
    Hasard hasard;
};

TEST_F(Transformations, invertingTwiceGivesThePaletteBack)
{
    const Palette256 p = paletteNumerotee();
    for (const int entree : {InversionHorizontale, InversionVerticale}) {
        SCOPED_TRACE(entree);
        // Without this check a transformation that did nothing would pass the one below.
        EXPECT_NE(appliquer(entree, p), p);
        EXPECT_EQ(appliquer(entree, appliquer(entree, p)), p);
    }
}

TEST_F(Transformations, inversionsTurnTheRowsOrTheWholeGrid)
{
    const Palette256 p = paletteNumerotee();
    const Palette256 h = appliquer(InversionHorizontale, p);
    const Palette256 v = appliquer(InversionVerticale, p);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            EXPECT_EQ(cellule(h, r, c), cellule(p, r, 15 - c));
            // The vertical inversion reverses the columns as well as the rows, so entry i takes
            // entry 255 - i. The horizontal one stays within each row: entry 0 takes entry 15.
            EXPECT_EQ(cellule(v, r, c), cellule(p, 15 - r, 15 - c));
        }
    EXPECT_EQ(v[0], p[255]);
}

TEST_F(Transformations, mirrorsAreSymmetricAndStable)
{
    const Palette256 p = paletteNumerotee();
    const Palette256 h = appliquer(MiroirHorizontal, p);
    const Palette256 v = appliquer(MiroirVertical, p);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            // The horizontal mirror copies the left half of each row, reversed, onto the right
            // half.
            EXPECT_EQ(cellule(h, r, 15 - c), cellule(h, r, c));
            if (c < 8) {
                EXPECT_EQ(cellule(h, r, c), cellule(p, r, c)) << "la moitie gauche reste";
            }
        }
    for (int i = 0; i < TaillePalette; ++i) {
        EXPECT_EQ(v[i], v[255 - i]);
        // The vertical mirror keeps entries 128 to 255 and derives the first half from them, so
        // entry 0 takes the colour of entry 255.
        if (i >= 128) {
            EXPECT_EQ(v[i], p[i]) << "la seconde moitie reste";
        }
    }
    // A second pass finds the halves already matching and must change nothing.
    EXPECT_EQ(appliquer(MiroirHorizontal, h), h);
    EXPECT_EQ(appliquer(MiroirVertical, v), v);
}

TEST_F(Transformations, brightnessSortsBySumKeepingTheOrderOfEquals)
{
    Palette256 p;
    p.fill(Couleur::rgb(100, 100, 100));
    // The sums are 0 for black, 255 for each pure colour, 300 for the grey filling and 765 for
    // white. The three pure colours tie, so they must come out in the order of their places 10, 20
    // and 30, which calls for a stable sort.
    p[3] = Blanc;
    p[10] = Couleur::rgb(0, 255, 0);
    p[20] = Couleur::rgb(255, 0, 0);
    p[30] = Couleur::rgb(0, 0, 255);
    p[200] = Noir;
    const Palette256 triee = appliquer(Luminosite, p);
    EXPECT_EQ(triee[0], Noir);
    EXPECT_EQ(triee[1], Couleur::rgb(0, 255, 0));
    EXPECT_EQ(triee[2], Couleur::rgb(255, 0, 0));
    EXPECT_EQ(triee[3], Couleur::rgb(0, 0, 255));
    EXPECT_EQ(triee[255], Blanc);
    EXPECT_EQ(appliquer(Luminosite, triee), triee);
}

TEST_F(Transformations, lighterAndDarkerByStepsOfTen)
{
    struct Cas {
        int entree;
        Couleur avant;
        Couleur apres;
    };
    // Each channel moves by ten on its own, or stays if the step would take it too far. Going up,
    // 244 becomes 254 but 245 stays; going down, 10 becomes 0 but 9 stays.
    const Cas cas[] = {
        {PlusClair, Couleur::rgb(244, 245, 255), Couleur::rgb(254, 245, 255)},
        {PlusClair, Couleur::rgb(250, 100, 0), Couleur::rgb(250, 110, 10)},
        {PlusFonce, Couleur::rgb(10, 9, 0), Couleur::rgb(0, 9, 0)},
        {PlusFonce, Couleur::rgb(5, 100, 255), Couleur::rgb(5, 90, 245)},
    };
    for (const Cas &c : cas) {
        Palette256 p;
        p.fill(c.avant);
        EXPECT_EQ(appliquer(c.entree, p)[77], c.apres);
    }
    Palette256 p;
    p.fill(Couleur::rgb(100, 100, 100));
    p[1] = Couleur::rgb(248, 5, 5);
    const Palette256 clair = appliquer(PlusClair, p);
    EXPECT_EQ(clair[1], Couleur::rgb(248, 15, 15));
    // Darker does not always undo lighter: 248 was too high to rise but can still fall, so it ends
    // at 238, while 5 went to 15 and back.
    const Palette256 retour = appliquer(PlusFonce, clair);
    EXPECT_EQ(retour[0], Couleur::rgb(100, 100, 100));
    EXPECT_EQ(retour[1], Couleur::rgb(238, 5, 5));
}

TEST_F(Transformations, theGeneratorDrawsTheSameSequenceAtEveryStart)
{
    // Each test gets a new fixture and with it a new generator, so these draws are the first of
    // the sequence. Changing the generator would change every shuffle users get after a start.
    const int attendus[] = {0, 8, 219, 51, 69, 171};
    for (const int attendu : attendus)
        EXPECT_EQ(hasard.tirer(255), attendu);
}

TEST_F(Transformations, randomOrderSwapsWithoutEverMovingTheLast)
{
    const Palette256 p = paletteNumerotee();
    Palette256 melangee = p;
    // Each round shuffles the result of the one before, and the last entry is checked every time
    // because a single round could leave it in place by chance.
    for (int fois = 0; fois < 20; ++fois) {
        melangee = appliquer(OrdreAleatoire, melangee);
        EXPECT_EQ(melangee[255], p[255]);
    }
    EXPECT_NE(melangee, p);
    // Swapping may neither lose nor repeat a colour, so the result must hold the same colours in
    // some order.
    EXPECT_TRUE(std::is_permutation(melangee.begin(), melangee.end(), p.begin(), p.end(),
                                    [](Couleur a, Couleur b) { return a == b; }));
}

TEST_F(Transformations, rereadingTheFileIsLeftToTheCaller)
{
    // The labels are numbered 0 to 8, so -1 and 9 are the first numbers outside them. These and
    // the rereading entry give false and leave the palette untouched, which tells the caller that
    // nothing was applied.
    for (const int entree : {int(OrdreDeLaPalette), -1, 9}) {
        Palette256 p = paletteNumerotee();
        EXPECT_FALSE(appliquerTransformation(entree, p, travail, hasard));
        EXPECT_EQ(p, paletteNumerotee());
    }
}
// The list shows the labels users know, misspelling included, each at the
// number of the transformation it runs.
TEST(LibellesTransformations, entriesInTheOrderOfTheTransformations)
{
    const QStringList attendus = {
        QStringLiteral("Inversion horizontale"),
        QStringLiteral("Inversion verticale"),
        QStringLiteral("Luminosité"),
        QStringLiteral("Miroir horizontal"),
        QStringLiteral("Miroir vertical"),
        QStringLiteral("Ordre aléatoire"),
        QStringLiteral("Ordre de la palette"),
        QStringLiteral("Plus clair"),
        QStringLiteral("PLus foncé"),
    };
    const QStringList libelles = libellesTransformations();
    EXPECT_EQ(libelles, attendus);
    // The list index is used as the transformation's number, so sorting or inserting labels
    // without renumbering would start the wrong one.
    EXPECT_EQ(libelles.indexOf(QStringLiteral("Ordre de la palette")), int(OrdreDeLaPalette));
    EXPECT_EQ(libelles.indexOf(QStringLiteral("PLus foncé")), int(PlusFonce));
}
} // namespace
