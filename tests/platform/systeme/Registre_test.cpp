// The settings store kept in INI files under XDG_CONFIG_HOME.
#include "platform/systeme/Registre.h"
#include "tests/support/DossiersXdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Writes values through CleRegistre and reads them back, then reads INI files made by hand, to fix
// what counts as a key, a value or a missing value. Each root has its own file in the zinnabel
// folder of the configuration that DossiersXdg provides. Opening or creating a key gives an
// optional, empty on failure, and so does reading a value.
constexpr RacineRegistre Utilisateur = RacineRegistre::HkeyCurrentUser;
constexpr RacineRegistre Classes = RacineRegistre::HkeyClassesRoot;

class Registre : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without valid folders.
    void SetUp() override { ASSERT_TRUE(xdg.valide()); }
    QString fichier(const QString &racine) const { return xdg.configuration() + QStringLiteral("/zinnabel/") + racine; }

    // gtest builds a new fixture for each test, so each gets its own DossiersXdg.
    DossiersXdg xdg;
};

TEST_F(Registre, valuesComeBackWithTheirTypes)
{
    {
        // This key goes out of scope before the reading starts, so the values below come through a
        // second key object.
        std::optional<CleRegistre> cle = CleRegistre::creer(Utilisateur, QStringLiteral("SOFTWARE\\A\\B\\4.0"));
        ASSERT_TRUE(cle);
        cle->ecrireEntier(QStringLiteral("Positif"), 282);
        cle->ecrireEntier(QStringLiteral("Negatif"), -5);
        cle->ecrireEntier(QStringLiteral("Extreme"), INT32_MIN);
        // Backslashes, quotes, commas and semicolons mean something in INI syntax, and é is
        // outside ASCII; all must come back unchanged.
        cle->ecrireTexte(QStringLiteral("Texte"), QStringLiteral("\"C:\\Mes dessins\\zinna.exe\" \"%1\", été; @x"));
        cle->ecrireTexte(QString(), QStringLiteral("défaut"));
    }
    const std::optional<CleRegistre> cle = CleRegistre::ouvrir(Utilisateur, QStringLiteral("SOFTWARE\\A\\B\\4.0"));
    ASSERT_TRUE(cle);
    EXPECT_EQ(cle->lireEntier(QStringLiteral("Positif")), 282);
    EXPECT_EQ(cle->lireEntier(QStringLiteral("Negatif")), -5);
    EXPECT_EQ(cle->lireEntier(QStringLiteral("Extreme")), INT32_MIN);
    EXPECT_EQ(cle->lireTexte(QStringLiteral("Texte")),
              QStringLiteral("\"C:\\Mes dessins\\zinna.exe\" \"%1\", été; @x"));
    EXPECT_EQ(cle->lireTexte(QString()), QStringLiteral("défaut"));
    // A value of the other type, or none, reads as missing.
    EXPECT_EQ(cle->lireEntier(QStringLiteral("Texte")), std::nullopt);
    EXPECT_EQ(cle->lireTexte(QStringLiteral("Positif")), std::nullopt);
    EXPECT_EQ(cle->lireEntier(QStringLiteral("Absent")), std::nullopt);
}

TEST_F(Registre, openingCreatesNothingAndKeysAboveAValueExist)
{
    EXPECT_FALSE(CleRegistre::ouvrir(Utilisateur, QStringLiteral("SOFTWARE\\A")));
    EXPECT_FALSE(QFileInfo::exists(fichier(QStringLiteral("HKEY_CURRENT_USER.ini"))));

    // Only B is created, with one value; SOFTWARE and SOFTWARE\A then exist because they lie on
    // its path, while C below it does not.
    CleRegistre::creer(Utilisateur, QStringLiteral("SOFTWARE\\A\\B"))->ecrireEntier(QStringLiteral("V"), 1);
    EXPECT_TRUE(CleRegistre::ouvrir(Utilisateur, QStringLiteral("SOFTWARE")));
    EXPECT_TRUE(CleRegistre::ouvrir(Utilisateur, QStringLiteral("SOFTWARE\\A")));
    EXPECT_FALSE(CleRegistre::ouvrir(Utilisateur, QStringLiteral("SOFTWARE\\A\\B\\C")));
    // The roots are apart.
    EXPECT_FALSE(CleRegistre::ouvrir(Classes, QStringLiteral("SOFTWARE\\A\\B")));
}

TEST_F(Registre, aRootThatCannotBeWrittenGivesNoKey)
{
    // A folder sitting where the root's file belongs blocks writing even for root, which file
    // permissions would not.
    ASSERT_TRUE(QDir().mkpath(fichier(QStringLiteral("HKEY_CLASSES_ROOT.ini"))));
    EXPECT_FALSE(CleRegistre::creer(Classes, QStringLiteral(".vlx")));
    EXPECT_FALSE(CleRegistre::ouvrir(Classes, QStringLiteral(".vlx")));
    EXPECT_TRUE(CleRegistre::creer(Utilisateur, QStringLiteral("SOFTWARE")));
}

// A file edited by hand: only a well-formed typed value reads as an integer.
TEST_F(Registre, damagedIntegersReadAsMissing)
{
    // The digits are hexadecimal, read as 32 bits in two's complement: 0000011a is 256 + 16 + 10 =
    // 282 and ffffffff is -1. 100000000 is 2^32, one bit too wide, and the comma in the last row
    // makes an INI list.
    const struct {
        const char *nom;
        const char *ligne;
        std::optional<int32_t> attendu;
    } cas[] = {
        {"huit chiffres", "V=dword:0000011a", 282},
        {"moins un", "V=dword:ffffffff", -1},
        {"sans type", "V=282", std::nullopt},
        {"texte", "V=sz:282", std::nullopt},
        {"vide", "V=dword:", std::nullopt},
        {"neuf chiffres", "V=dword:100000000", std::nullopt},
        {"pas hexadecimal", "V=dword:zz", std::nullopt},
        {"liste", "V=dword:1, 2", std::nullopt},
    };
    // One configuration folder per row, so that no row reads another's file.
    for (const auto &c : cas) {
        const QString dossier = xdg.configurationNeuve();
        ASSERT_TRUE(QDir().mkpath(dossier + QStringLiteral("/zinnabel")));
        QFile ini(dossier + QStringLiteral("/zinnabel/HKEY_CURRENT_USER.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[K]\n") + c.ligne + '\n');
        ini.close();
        const std::optional<CleRegistre> cle = CleRegistre::ouvrir(Utilisateur, QStringLiteral("K"));
        // The key opens even when its only value is damaged, so the nullopt below concerns the
        // value alone.
        ASSERT_TRUE(cle) << c.nom;
        EXPECT_EQ(cle->lireEntier(QStringLiteral("V")), c.attendu) << c.nom;
    }
}

} // namespace
