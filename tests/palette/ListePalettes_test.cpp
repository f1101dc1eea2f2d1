// The colour editor's list of palette files: the folder chosen at start, and
// the list pointed at a file chosen in the open dialog.
#include "palette/ListePalettes.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test starts with the list on folder A and its first palette selected. Folder A also holds
// a text file the pattern leaves out, and folder B holds a single palette.
class ListePalettes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The extensions differ in letter case from the pattern *.PAL, and b is created before a,
        // so the list must ignore case and sort by name.
        for (const char *nom : {"A/b.pal", "A/a.Pal", "A/c.txt", "B/x.PAL"})
            ecrireOctets(chemin(QLatin1String(nom)), {'0'});
        liste.pointerVersDossier(chemin(QStringLiteral("A")));
        liste.selectionner(0);
    }
    QString chemin(const QString &relatif) const { return dossier.path() + u'/' + relatif; }

    QTemporaryDir dossier;
    ListeFichiers liste{QStringLiteral("*.PAL")};
};

TEST_F(ListePalettes, thePalettesFolderOnlyWhenItHoldsOne)
{
    // The final slash matters: names are appended to this path directly, and the result is
    // expected with a slash too.
    const QString programme = chemin(QStringLiteral("A/"));
    EXPECT_EQ(dossierDesPalettes(programme), programme) << "no Palettes folder";
    // The folder is built up in three steps, since neither its absence nor a file of another kind
    // in it may move the list away from the program's folder.
    ecrireOctets(programme + QStringLiteral("Palettes/lisez.txt"), {'0'});
    EXPECT_EQ(dossierDesPalettes(programme), programme) << "no palette in it";
    ecrireOctets(programme + QStringLiteral("Palettes/Mer.PAL"), {'0'});
    EXPECT_EQ(dossierDesPalettes(programme), programme + QStringLiteral("Palettes/"));
}

TEST_F(ListePalettes, aFileOfTheFolderIsSelectedInTheList)
{
    EXPECT_EQ(liste.entrees(), QStringList({QStringLiteral("a.Pal"), QStringLiteral("b.pal")}));
    // The file is already in the folder and fits the pattern, so only the selection moves and both
    // entries stay.
    pointerVersFichier(liste, chemin(QStringLiteral("A/b.pal")));
    EXPECT_EQ(liste.entrees().size(), 2);
    EXPECT_EQ(liste.fichierCourant(), chemin(QStringLiteral("A/b.pal")));
}

TEST_F(ListePalettes, anotherFolderIsReadInstead)
{
    pointerVersFichier(liste, chemin(QStringLiteral("B/x.PAL")));
    EXPECT_EQ(liste.dossier(), chemin(QStringLiteral("B")));
    EXPECT_EQ(liste.entrees(), QStringList({QStringLiteral("x.PAL")}));
    EXPECT_EQ(liste.fichierCourant(), chemin(QStringLiteral("B/x.PAL")));
}

TEST_F(ListePalettes, aFileOutsideThePatternBecomesThePattern)
{
    // The pattern *.PAL would hide this file, so its own name replaces the pattern and it becomes
    // the single entry.
    pointerVersFichier(liste, chemin(QStringLiteral("A/c.txt")));
    EXPECT_EQ(liste.motifs(), QStringLiteral("c.txt"));
    EXPECT_EQ(liste.entrees(), QStringList({QStringLiteral("c.txt")}));
    EXPECT_EQ(liste.fichierCourant(), chemin(QStringLiteral("A/c.txt")));
}

TEST_F(ListePalettes, aNameDifferingOnlyInLetterCaseIsTheExistingFile)
{
    // The second case also changes folder, so the look-alike has to be found in a folder the list
    // was not yet showing.
    const std::pair<const char *, const char *> cas[] = {{"A/B.PAL", "A/b.pal"}, {"B/x.pal", "B/x.PAL"}};
    for (const auto &[choisi, fichier] : cas) {
        // The returned path is the name on disk, not the one typed, so a caller that goes on to
        // open the file must use the result.
        EXPECT_EQ(pointerVersFichier(liste, chemin(QLatin1String(choisi))), chemin(QLatin1String(fichier))) << choisi;
        EXPECT_EQ(liste.fichierCourant(), chemin(QLatin1String(fichier))) << choisi;
    }
}

TEST_F(ListePalettes, aMissingFileIsAnErrorWithItsName)
{
    const QString absent = chemin(QStringLiteral("B/rien.Pal"));
    try {
        pointerVersFichier(liste, absent);
        FAIL();
    } catch (const Erreur &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nom de fichier incorrect - ") + absent);
    }
    // The folder changes before the file is looked for, so after this error the list shows B with
    // its pattern unchanged; a caller cannot count on finding the old folder.
    EXPECT_EQ(liste.dossier(), chemin(QStringLiteral("B"))) << "the folder is already taken";
    EXPECT_EQ(liste.motifs(), QStringLiteral("*.PAL"));
}

} // namespace
