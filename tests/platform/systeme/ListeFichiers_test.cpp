// The browsing list: the files of a folder that match the patterns, sorted
// without regard to letter case, and the selected one.
#include "platform/systeme/ListeFichiers.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Fills temporary folders with small files, points a ListeFichiers at them and checks the names
// listed, their order and the selected index. The list takes its patterns when built;
// pointerVersDossier then fills it and makes that folder the current one of the process. Selecting
// by index or by path works on the names gathered there, with -1 for no selection.
const QString Motifs = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.vlx");
} // namespace

TEST(ListeFichiers, listsMatchingFilesSortedWithoutRegardToCase)
{
    QTemporaryDir d;
    // b.JPG and x.Wmf match patterns written in small letters, so matching ignores case too;
    // .cache.vlx is listed although its leading dot hides it on Unix.
    creerFichiers(d.path(), {QStringLiteral("b.JPG"), QStringLiteral("A.vlx"), QStringLiteral("c.gif"),
                             QStringLiteral("a.bmp"), QStringLiteral(".cache.vlx"), QStringLiteral("dessin.jpeg"),
                             QStringLiteral("notes.txt"), QStringLiteral("x.Wmf")});
    // A folder whose name fits *.bmp must stay out of the list.
    QDir(d.path()).mkdir(QStringLiteral("dossier.bmp"));
    ListeFichiers liste(Motifs);
    liste.pointerVersDossier(d.path());
    EXPECT_EQ(liste.entrees(),
              (QStringList{QStringLiteral(".cache.vlx"), QStringLiteral("a.bmp"), QStringLiteral("A.vlx"),
                           QStringLiteral("b.JPG"), QStringLiteral("dessin.jpeg"), QStringLiteral("x.Wmf")}));
    EXPECT_EQ(QDir::currentPath(), QDir(d.path()).absolutePath());
    EXPECT_EQ(liste.selection(), -1);
    EXPECT_EQ(liste.fichierCourant(), QString());
    liste.selectionner(2);
    EXPECT_EQ(liste.fichierCourant(), QDir(d.path()).absolutePath() + QStringLiteral("/A.vlx"));
    // Six names give indexes 0 to 5, so 6 is the first one past the end: it clears the selection
    // instead of keeping 2.
    liste.selectionner(6);
    EXPECT_EQ(liste.selection(), -1);
}

// A French reader looks for "éléphant" among the e's, not after "zèbre";
// names equal but for letter case keep a fixed order.
TEST(ListeFichiers, sortsInFrenchOrder)
{
    QTemporaryDir d;
    creerFichiers(d.path(), {QStringLiteral("zèbre.bmp"), QStringLiteral("éléphant.vlx"), QStringLiteral("Ours.bmp"),
                             QStringLiteral("eau.jpg"), QStringLiteral("Élan.bmp"), QStringLiteral("fusée.vlx"),
                             QStringLiteral("chat.bmp"), QStringLiteral("Chat.bmp"), QStringLiteral("œuf.bmp")});
    ListeFichiers liste(Motifs);
    liste.pointerVersDossier(d.path());
    // Accents count only after letters: Élan precedes éléphant because a comes before e, and œuf
    // sorts as "oeuf", ahead of Ours.
    EXPECT_EQ(liste.entrees(),
              (QStringList{QStringLiteral("Chat.bmp"), QStringLiteral("chat.bmp"), QStringLiteral("eau.jpg"),
                           QStringLiteral("Élan.bmp"), QStringLiteral("éléphant.vlx"), QStringLiteral("fusée.vlx"),
                           QStringLiteral("œuf.bmp"), QStringLiteral("Ours.bmp"), QStringLiteral("zèbre.bmp")}));
}

TEST(ListeFichiers, selectsAFileByItsPath)
{
    QTemporaryDir d;
    creerFichiers(d.path(), {QStringLiteral("a.bmp"), QStringLiteral("b.vlx"), QStringLiteral("autre/b.vlx")});
    ListeFichiers liste(Motifs);
    liste.pointerVersDossier(d.path());
    liste.selectionner(0);
    const std::pair<QString, int> cas[] = {
        {d.path() + QStringLiteral("/b.vlx"), 1},
        {d.path() + QStringLiteral("/autre/b.vlx"), -1}, // another folder
        {d.path() + QStringLiteral("/B.VLX"), -1},       // the list holds names exactly
        {QStringLiteral("b.vlx"), 1},                    // relative to the list's folder, the current one
        {QString(), -1},
    };
    for (const auto &[nom, attendu] : cas) {
        // Starting from 0 shows that a refused path leaves the selection alone, where a bad index
        // clears it.
        liste.selectionner(0);
        EXPECT_EQ(liste.selectionnerFichier(nom), attendu >= 0) << qPrintable(nom);
        EXPECT_EQ(liste.selection(), attendu >= 0 ? attendu : 0) << qPrintable(nom);
    }
}
