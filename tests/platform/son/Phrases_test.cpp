#include "platform/son/Phrases.h"
#include "tests/support/DossiersXdg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void poser(const QString &dossier, const QString &nom)
{
    QDir().mkpath(dossier);
    QFile fichier(dossier + nomFichierSon(nom));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("RIFF");
}

TEST(Phrases, theFirstFolderHoldingTheFileIsTheOneSaid)
{
    QTemporaryDir racine;
    const QString adulte = racine.filePath(QStringLiteral("adulte/"));
    const QString livre = racine.filePath(QStringLiteral("livre/"));
    poser(livre, QStringLiteral("bleu clair"));
    poser(livre, QStringLiteral("Annuler"));
    poser(adulte, QStringLiteral("Annuler"));
    QDir().mkpath(adulte + QStringLiteral("rouge.wav")); // a folder is no recording
    poser(livre, QStringLiteral("rouge"));
    const QStringList dossiers{adulte, livre};

    EXPECT_EQ(fichierSon(QStringLiteral("Annuler"), dossiers), adulte + QStringLiteral("Annuler.wav"));
    EXPECT_EQ(fichierSon(QStringLiteral("bleu clair"), dossiers), livre + QStringLiteral("bleu clair.wav"));
    EXPECT_EQ(fichierSon(QStringLiteral("rouge"), dossiers), livre + QStringLiteral("rouge.wav"));
    EXPECT_TRUE(fichierSon(QStringLiteral("vert"), dossiers).isEmpty());
}

TEST(Phrases, theUsersOwnVoiceFolderComesBeforeTheShippedOne)
{
    const DossiersXdg xdg;
    EXPECT_EQ(dossiersVoix(QStringLiteral("/usr/share/zinnabel/")),
              QStringList({xdg.chemin(QStringLiteral("donnees/zinnabel/Voix/")),
                           QStringLiteral("/usr/share/zinnabel/Voix/")}));
}
} // namespace
