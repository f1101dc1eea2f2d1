// The undo steps, on a picture of three areas side by side drawn as text:
// '.' white, '#' black outline, 'r' red, 'b' blue. A sequence names what the
// child does: 1 fills the left area red, 2 the middle one blue, 3 the right
// one red, 4 the left one blue, 0 a press that changes nothing, R the
// restore (every pixel that is not black turns white), u undo, r redo. The
// expected picture is written as the colours of the three areas.
#include "sheet/Annulations.h"
#include "sheet/Remplissage.h"

#include "tests/support/Grilles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const CouleursGrille Couleurs = {
    {'.', Blanc}, {'#', Noir}, {'r', Couleur::rgb(255, 0, 0)}, {'b', Couleur::rgb(0, 0, 255)}};

const Grille Vierge = {"...#...#...", "...#...#...", "...#...#..."};

// The colour of each area, read at its top-left pixel.
std::string zones(const Bitmap &image)
{
    const Grille g = versGrille(image, Couleurs);
    return {g[0][0], g[0][4], g[0][8]};
}

// What a form does around a change: the picture before, the change, its
// rectangle to the steps.
template <class Changement>
void changer(Annulations &pas, Bitmap &feuille, Changement changement)
{
    const Bitmap avant = feuille;
    pas.enregistrer(avant, feuille, changement(feuille));
}

void jouer(Annulations &pas, Bitmap &feuille, const std::string &sequence)
{
    const auto remplirEn = [&](QPoint p, char c) {
        changer(pas, feuille, [&](Bitmap &f) { return remplir(f, p, Couleurs.at(c)); });
    };
    for (char action : sequence)
        switch (action) {
        case '0': remplirEn({3, 0}, '#'); break;
        case '1': remplirEn({0, 0}, 'r'); break;
        case '2': remplirEn({4, 0}, 'b'); break;
        case '3': remplirEn({8, 0}, 'r'); break;
        case '4': remplirEn({0, 0}, 'b'); break;
        case 'R':
            changer(pas, feuille, [](Bitmap &f) {
                for (int y = 0; y < f.hauteur(); ++y)
                    for (int x = 0; x < f.largeur(); ++x)
                        if (f.pixel(x, y) != Noir)
                            f.fixerPixel(x, y, Blanc);
                return QRect(0, 0, f.largeur(), f.hauteur());
            });
            break;
        case 'u': pas.annuler(feuille); break;
        case 'r': pas.refaire(feuille); break;
        default: FAIL() << "unknown action " << action;
        }
}

std::string fois(int n, const std::string &s)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

struct Cas {
    const char *nom;
    int capacite;
    std::string sequence;
    std::string attendu;
};

const Cas TousLesCas[] = {
    {"one step: undo takes the fill back", 1, "1u", "..."},
    {"one step: undo twice is undo once", 1, "12uu", "r.."},
    {"one step: nothing is done again", 1, "12ur", "r.."},
    {"one step: a press that changed nothing is the step", 1, "10u", "r.."},
    {"one step: undo after a restore", 1, "12Ru", "rb."},
    {"one step: nothing to undo at first", 1, "u", "..."},
    {"three: each undo one further back", 3, "123uuu", "..."},
    {"three: no further than three", 3, "1234uuuu", "r.."},
    {"three: redo after two undos", 3, "123uur", "rb."},
    {"three: redo all the way", 3, "123uuurrrr", "rbr"},
    {"three: a fill after undos drops the redo", 3, "123uu4r", "b.."},
    {"three: a press that changed nothing is no step and keeps the redo", 3, "12u0r", "rb."},
    {"three: the restore is one step", 3, "12Ru", "rb."},
    {"three: undo past the restore", 3, "12Ruu", "r.."},
    {"three: the restore done again", 3, "12Rurr", "..."},
    {"fifty: back to the blank page", 50, "1234uuuu", "..."},
    {"fifty: and forward again", 50, "1234uuuurrrr", "bbr"},
    {"fifty: sixty fills keep the last fifty", 50, fois(30, "14") + fois(60, "u"), "b.."},
    {"fifty: fifty undos and fifty redos", 50, fois(25, "14") + fois(50, "u") + fois(50, "r"), "b.."},
};

} // namespace

TEST(Annulations, sequencesOfFillsUndosRedosAndRestores)
{
    for (const Cas &c : TousLesCas) {
        SCOPED_TRACE(c.nom);
        Annulations pas(c.capacite);
        Bitmap feuille = depuisGrille(Vierge, Couleurs);
        jouer(pas, feuille, c.sequence);
        EXPECT_EQ(zones(feuille), c.attendu);
        EXPECT_EQ(versGrille(feuille, Couleurs)[0][3], '#') << "the outline stays";
    }
}

// Undo runs on the colours of the picture: after the picture took a wider
// form to hold a new colour, the earlier steps still give their colours.
TEST(Annulations, aStepOutlivesAWiderFormOfThePicture)
{
    FormatPixel indexe;
    indexe.bitsParPixel = 8;
    indexe.tableCouleurs = {Blanc, Noir, Couleurs.at('r')};
    Annulations pas(3);
    Bitmap feuille = depuisGrille(Vierge, Couleurs, indexe);
    jouer(pas, feuille, "1");
    feuille.accueillirCouleur(Couleurs.at('b'));
    ASSERT_EQ(feuille.format().bitsParPixel, 8);
    for (int i = 0; i < 260; ++i)
        feuille.accueillirCouleur(Couleur::rgb(10, uint8_t(i), 20));
    ASSERT_EQ(feuille.format().bitsParPixel, 24) << "the table is full: the picture took 24 bits";
    jouer(pas, feuille, "2uu");
    EXPECT_EQ(zones(feuille), "...");
    jouer(pas, feuille, "rr");
    EXPECT_EQ(zones(feuille), "rb.");
}

// A new picture whose undo should give something else than the sheet (a
// recovered colouring over the file as read) starts with that one step, and
// a picture of another size is kept whole.
TEST(Annulations, aNewPictureStartsWithItsOwnStep)
{
    for (int capacite : {1, 3}) {
        SCOPED_TRACE(capacite);
        Annulations pas(capacite);
        Bitmap feuille = depuisGrille(Vierge, Couleurs);
        jouer(pas, feuille, "12");
        const Bitmap fichier = depuisGrille(Vierge, Couleurs);
        pas.commencer(fichier, feuille);
        EXPECT_EQ(pas.annulables(), 1) << "the fills of the picture left are gone";
        pas.annuler(feuille);
        EXPECT_EQ(zones(feuille), "...");

        pas.commencer(fichier, fichier);
        EXPECT_EQ(pas.annulables(), 0) << "a picture as read has nothing to undo";

        const Bitmap petite = depuisGrille({".#."}, Couleurs);
        pas.commencer(petite, feuille);
        pas.annuler(feuille);
        EXPECT_EQ(versGrille(feuille, Couleurs), Grille{".#."});
    }
}

// A fill of a large picture costs one run per row of its area, not a copy.
TEST(Annulations, aStepKeepsOnlyWhatChanged)
{
    Annulations pas(50);
    Bitmap feuille(2000, 1500);
    for (int y = 0; y < feuille.hauteur(); ++y)
        feuille.fixerPixel(1000, y, Noir);
    const Bitmap avant = feuille;
    pas.enregistrer(avant, feuille, remplir(feuille, {0, 0}, Couleurs.at('r')));
    EXPECT_LE(pas.octets(), size_t(2 * 1500) * sizeof(Annulations::Trait));
    pas.annuler(feuille);
    EXPECT_EQ(feuille.pixel(999, 1499), Blanc);
    EXPECT_EQ(feuille.pixel(1000, 1499), Noir);
}
