// Where a child's name is heard from: an adult's recording, else the name
// said once into the cache, else nothing.
#include "enfants/VoixEnfants.h"
#include "tests/support/DossiersXdg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks which sound file fichierNomEnfant gives for a child's name, and when it asks for speech.
// Recordings are laid out with poser in temporary folders, and a lambda takes the place of the
// computer's speech, counting its calls. The path returned is then read with lire, so that both
// the file chosen and its contents are compared.
void poser(const QString &fichier, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(fichier).path());
    QFile f(fichier);
    // A failure here leaves only this function; the test calling it goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// A file that cannot be opened reads as empty, which lets the silent case, with its empty path, go
// through the same comparison.
QByteArray lire(const QString &fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// value(0) gives a default Enfant when the name is refused, where an index would be out of range.
Enfant enfant(const QString &nom) { return lireEnfants(nom).enfants.value(0); }

TEST(VoixEnfants, aRecordingWinsThenTheSaidNameIsKeptThenNothing)
{
    QTemporaryDir racine;
    const QString utilisateur = racine.filePath(QStringLiteral("utilisateur/"));
    const QString administrateur = racine.filePath(QStringLiteral("administrateur/"));
    // The order is the priority: Léa is recorded in the first two folders and the user's recording
    // must win.
    const QStringList dossiers{utilisateur, administrateur, racine.filePath(QStringLiteral("livre/"))};
    poser(utilisateur + QStringLiteral("Enfants/Léa.wav"), "léa de l'utilisateur");
    poser(administrateur + QStringLiteral("Enfants/Léa.wav"), "léa de la classe");
    poser(administrateur + QStringLiteral("Enfants/Tom.wav"), "tom de la classe");
    poser(utilisateur + QStringLiteral("Noé.wav"), "a phrase, not a child's name");
    QDir().mkpath(utilisateur + QStringLiteral("Enfants/Zoé.wav")); // a folder is no recording

    const struct {
        const char *nom;
        const char *enfant;
        bool parle;      // the computer's speech works
        QString fichier; // empty: silence
        QByteArray octets;
        int dits; // how often the speech was asked
    } cas[] = {
        {"the user's recording", "Léa", true, utilisateur + QStringLiteral("Enfants/Léa.wav"), "léa de l'utilisateur",
         0},
        {"the administrator's recording", "Tom", true, administrateur + QStringLiteral("Enfants/Tom.wav"),
         "tom de la classe", 0},
        {"no speech and no recording: silence", "Inès", false, QString(), QByteArray(), 1},
        {"said into the cache", "Inès", true, racine.filePath(QStringLiteral("cache/Inès.wav")), "RIFF Inès", 1},
        {"kept: not said again", "Inès", true, racine.filePath(QStringLiteral("cache/Inès.wav")), "RIFF Inès", 0},
        {"only recordings in Enfants/ count", "Noé", true, racine.filePath(QStringLiteral("cache/Noé.wav")), "RIFF Noé",
         1},
        {"a folder under the name", "Zoé", true, racine.filePath(QStringLiteral("cache/Zoé.wav")), "RIFF Zoé", 1},
    };
    // One cache serves all the cases, so their order matters. Inès is first asked for without
    // speech, which must leave nothing behind; then she is said once and kept, and the next case
    // finds her file with no call.
    const QString cache = racine.filePath(QStringLiteral("cache/"));
    for (const auto &c : cas) {
        int dits = 0;
        const Synthese synthese = [&](const QString &texte) {
            ++dits;
            // Empty bytes mean that the speech failed.
            return c.parle ? QByteArray("RIFF ") + texte.toUtf8() : QByteArray();
        };
        const QString fichier = fichierNomEnfant(enfant(QString::fromUtf8(c.enfant)), dossiers, cache, synthese);
        EXPECT_EQ(fichier, c.fichier) << c.nom;
        EXPECT_EQ(lire(fichier), c.octets) << c.nom;
        EXPECT_EQ(dits, c.dits) << c.nom;
    }
}

// A cache that cannot be written leaves the name unheard, without an error.
TEST(VoixEnfants, aCacheThatCannotBeWrittenGivesSilence)
{
    QTemporaryDir racine;
    // A plain file sits where the cache folder should be, so no folder can be made under that
    // path. The speech itself succeeds, leaving the writing as the only thing that fails.
    poser(racine.filePath(QStringLiteral("fichier")), "not a folder");
    const auto synthese = [](const QString &) { return QByteArray("RIFF"); };
    EXPECT_EQ(
        fichierNomEnfant(enfant(QStringLiteral("Léa")), {}, racine.filePath(QStringLiteral("fichier/")), synthese),
        QString());
}

TEST(VoixEnfants, theCacheIsTheUsersOwn)
{
    const DossiersXdg xdg;
    EXPECT_EQ(cacheVoixEnfants(), xdg.cache() + QStringLiteral("/zinnabel/Voix/Enfants/"));
}

} // namespace
