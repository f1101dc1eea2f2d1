// The rules of file names: the name part of a path, the .vlx test and a
// typed name as a file name.
#include "platform/systeme/Chemins.h"

#include <gtest/gtest.h>

TEST(Chemins, vlxTestAndNamePart)
{
    const std::pair<const char *, bool> cas[] = {
        {"/d/CHAT.VLX", true}, {"/d/chat.vlx", true}, {"/d/Chat.Vlx", true},  {"/d/chat.vlx.bmp", false},
        {"", false},           {"/d/vlx", false},     {"/d.vlx/chat", false},
    };
    for (const auto &[nom, vlx] : cas)
        EXPECT_EQ(estImageVlx(QString::fromUtf8(nom)), vlx) << nom;
    EXPECT_EQ(partieNom(QStringLiteral("/a/b/chat.vlx")), QStringLiteral("chat.vlx"));
    EXPECT_EQ(partieNom(QString()), QString());
}

// A typed name as a file name: a child's folder, a drawing's file.
TEST(Chemins, typedNameAsFileName)
{
    struct Cas {
        const char *nom;
        QString entree;
        QString dossier;
    };
    const Cas cas[] = {
        {"accents and case kept", QStringLiteral("Léa"), QStringLiteral("Léa")},
        {"spaces tidied", QStringLiteral("  Jean \t Paul  "), QStringLiteral("Jean Paul")},
        {"a separate accent composed", QStringLiteral("Le\u0301a"), QStringLiteral("Léa")},
        {"no way up the tree", QStringLiteral("../Tom"), QStringLiteral("-Tom")},
        {"dots alone leave nothing", QStringLiteral(".."), QString()},
        {"dots behind a space", QStringLiteral(". .."), QString()},
        {"dots and spaces in turn", QStringLiteral(". . . Zoé"), QStringLiteral("Zoé")},
        {"no hidden folder", QStringLiteral(".Zoé"), QStringLiteral("Zoé")},
        {"no separator", QStringLiteral("a/b\\c"), QStringLiteral("a-b-c")},
        {"no control character", QStringLiteral("Max\u0007"), QStringLiteral("Max-")},
        {"a picture character kept whole", QStringLiteral("🐱 Max"), QStringLiteral("🐱 Max")},
        {"inner dots kept", QStringLiteral("Anne..Marie"), QStringLiteral("Anne..Marie")},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(nomDeFichier(c.entree), c.dossier) << c.nom;

    // Cut to 255 bytes on a character's boundary, never in a surrogate pair.
    const QString long_ = nomDeFichier(QString(200, QChar(u'é')));
    EXPECT_EQ(long_, QString(127, QChar(u'é')));
    const QString images = nomDeFichier(QStringLiteral("🐱").repeated(100));
    EXPECT_EQ(images, QStringLiteral("🐱").repeated(63));
}
