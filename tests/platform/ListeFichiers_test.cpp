// The browsing list: the files of a folder that match the patterns, sorted
// without regard to letter case, and the selected one.
#include "platform/ListeFichiers.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Points the list at a temporary folder of mixed names and checks which ones it keeps, in what
// order, and how a selected index becomes a full path.
const QString Motifs = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.vlx");
} // namespace

TEST(ListeFichiers, listsMatchingFilesSortedWithoutRegardToCase)
{
    QTemporaryDir d;
    creerFichiers(d.path(), {QStringLiteral("b.JPG"), QStringLiteral("A.vlx"), QStringLiteral("c.gif"),
                             QStringLiteral("a.bmp"), QStringLiteral(".cache.vlx"), QStringLiteral("dessin.jpeg"),
                             QStringLiteral("notes.txt"), QStringLiteral("x.Wmf")});
    // The name matches a pattern, so only its being a folder keeps it out.
    QDir(d.path()).mkdir(QStringLiteral("dossier.bmp"));
    ListeFichiers liste(Motifs);
    liste.pointerVersDossier(d.path());
    EXPECT_EQ(liste.entrees(), (QStringList{QStringLiteral(".cache.vlx"), QStringLiteral("a.bmp"), QStringLiteral("A.vlx"),
                                            QStringLiteral("b.JPG"), QStringLiteral("dessin.jpeg"), QStringLiteral("x.Wmf")}));
    // Pointing the list at a folder also changes the current directory of the whole process.
    EXPECT_EQ(QDir::currentPath(), QDir(d.path()).absolutePath());
    EXPECT_EQ(liste.selection(), -1);
    EXPECT_EQ(liste.fichierCourant(), QString());
    liste.selectionner(2);
    EXPECT_EQ(liste.fichierCourant(), QDir(d.path()).absolutePath() + QStringLiteral("/A.vlx"));
    // The six entries go from 0 to 5, so 6 is out of range and clears the selection instead of
    // keeping 2.
    liste.selectionner(6);
    EXPECT_EQ(liste.selection(), -1);
}
