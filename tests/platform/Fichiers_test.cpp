// Files as the user knows them: names that differ only in letter case are
// one file to a child, so the program finds the one there is.
#include "platform/Fichiers.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Fichiers, theExistingFileALookAlikeNameStandsFor)
{
    const QTemporaryDir d;
    creerFichiers(d.path(), {QStringLiteral("chat.BMP"), QStringLiteral("Essai.PAL"), QStringLiteral("x.bmp"),
                             QStringLiteral("X.bmp")});
    QDir(d.path()).mkdir(QStringLiteral("Dossier.bmp"));
    const std::pair<const char *, const char *> cas[] = {
        {"chat.BMP", "chat.BMP"},  // itself
        {"chat.bmp", "chat.BMP"},  // the only look-alike
        {"essai.pal", "Essai.PAL"},
        {"x.bmp", "x.bmp"},        // an exact name wins over its look-alikes
        {"x.BMP", "X.bmp"},        // else the first in name order
        {"chien.bmp", ""},
        {"dossier.BMP", ""},       // a folder is no file
    };
    for (const auto &[nom, attendu] : cas) {
        const QString chemin = d.path() + u'/' + QString::fromUtf8(nom);
        const QString trouve = fichierSansCasse(chemin);
        EXPECT_EQ(trouve, *attendu ? d.path() + u'/' + QString::fromUtf8(attendu) : QString()) << nom;
    }
    EXPECT_EQ(fichierSansCasse(QString()), QString());
    QDir::setCurrent(d.path());
    EXPECT_EQ(fichierSansCasse(QStringLiteral("CHAT.bmp")), QStringLiteral("chat.BMP")) << "a relative name stays relative";
}

// The file a save writes: the save dialog asked about the name as chosen, so
// only another existing file the written name stands for is asked about.
TEST(Fichiers, theFileASaveWritesAndWhatIsAsked)
{
    const QTemporaryDir d;
    creerFichiers(d.path(), {QStringLiteral("chat.Vlx"), QStringLiteral("dessin.bmp")});
    struct Cas {
        const char *choisi, *nom;
        bool reponse;
        const char *demande; // the file asked about, if any
        const char *ecrit;   // nothing when refused
    };
    const Cas cas[] = {
        {"neuf", "neuf.BMP", false, nullptr, "neuf.BMP"},
        {"dessin.bmp", "dessin.bmp", false, nullptr, "dessin.bmp"}, // asked by the dialog already
        {"DESSIN.BMP", "DESSIN.BMP", true, "dessin.bmp", "dessin.bmp"},
        {"Chat", "Chat.VLX", true, "chat.Vlx", "chat.Vlx"},
        {"Chat", "Chat.VLX", false, "chat.Vlx", nullptr},
    };
    for (const Cas &c : cas) {
        const auto chemin = [&](const char *nom) { return d.path() + u'/' + QString::fromUtf8(nom); };
        QStringList demandes;
        const std::optional<QString> ecrit = fichierAEcrire(chemin(c.choisi), chemin(c.nom), [&](const QString &nom) {
            demandes << nom;
            return c.reponse;
        });
        EXPECT_EQ(demandes, c.demande ? QStringList{chemin(c.demande)} : QStringList()) << c.nom;
        EXPECT_EQ(ecrit, c.ecrit ? std::optional<QString>(chemin(c.ecrit)) : std::nullopt) << c.nom;
    }
}

// A new file's name never takes the place of a file already there, nor of its
// look-alike in another letter case.
TEST(Fichiers, aFreeNameBesideTheOthers)
{
    const QTemporaryDir d;
    creerFichiers(d.path(), {QStringLiteral("chat.vlx"), QStringLiteral("Chat (2).VLX"), QStringLiteral("lapin.vlx"),
                             QStringLiteral("sans"), QStringLiteral("a.b.vlx")});
    QDir(d.path()).mkdir(QStringLiteral("dossier.vlx"));
    const std::pair<const char *, const char *> cas[] = {
        {"chien.vlx", "chien.vlx"},
        {"lapin.vlx", "lapin (2).vlx"},
        {"CHAT.vlx", "CHAT (3).vlx"}, // (2) is taken in another letter case
        {"sans", "sans (2)"},
        {"a.b.vlx", "a.b (2).vlx"},
        {"dossier.vlx", "dossier (2).vlx"}, // a folder takes a name too
    };
    for (const auto &[nom, attendu] : cas)
        EXPECT_EQ(nomLibre(d.path() + u'/' + QString::fromUtf8(nom)), d.path() + u'/' + QString::fromUtf8(attendu)) << nom;
}
