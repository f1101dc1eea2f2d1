// The settings between runs and the .vlx registration, with the configuration
// and data folders in a temporary folder.
#include "globales/Globales.h"
#include "platform/systeme/AssociationBureau.h"
#include "platform/systeme/Registre.h"
#include "platform/textes/Textes.h"
#include "reglages/Reglages.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

class Reglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.valide());
        Dossiers.programme = xdg.chemin(QStringLiteral("Mes programmes/Zinnabel")) + u'/';
    }
    static QPoint lu()
    {
        PaletteXpos = PaletteYpos = -1;
        LireReglages();
        return {PaletteXpos, PaletteYpos};
    }
    static std::optional<QString> valeurParDefaut(const QString &cle)
    {
        const std::optional<CleRegistre> ouverte = CleRegistre::ouvrir(RacineRegistre::HkeyClassesRoot, cle);
        return ouverte ? ouverte->lireTexte(QString()) : std::nullopt;
    }
    QString lire(const QString &relatif) const
    {
        QFile f(xdg.chemin(relatif));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    DossiersXdg xdg;
};

TEST_F(Reglages, firstRunGivesTheDefaultsAndAQuitKeepsThePlace)
{
    EXPECT_EQ(lu(), QPoint(282, 459));
    EnregistrerReglages(QPoint(600, 20));
    EXPECT_EQ(lu(), QPoint(600, 20));
    EnregistrerReglages(QPoint(-30, 2000));
    EXPECT_EQ(lu(), QPoint(-30, 2000));
}

// With no place kept, the palette goes where the main window says, on its
// backdrop; a place kept wins.
TEST_F(Reglages, theDefaultPlaceIsTheOneGiven)
{
    PaletteXpos = PaletteYpos = -1;
    LireReglages(QPoint(430, 467));
    EXPECT_EQ(QPoint(PaletteXpos, PaletteYpos), QPoint(430, 467));
    EnregistrerReglages(QPoint(600, 20));
    LireReglages(QPoint(430, 467));
    EXPECT_EQ(QPoint(PaletteXpos, PaletteYpos), QPoint(600, 20));
}

// Enlarging is on unless the settings hold 0; a quit writes it on where it
// is missing, so that an adult finds it, and keeps an adult's choice.
TEST_F(Reglages, agrandirIsOnUnlessTurnedOff)
{
    const auto ecrire = [](auto valeur) {
        std::optional<CleRegistre> cle = CleRegistre::creer(RacineRegistre::HkeyCurrentUser, Textes::CleReglages);
        ASSERT_TRUE(cle);
        if constexpr (std::is_same_v<decltype(valeur), int>)
            cle->ecrireEntier(Textes::ValeurAgrandir, valeur);
        else
            cle->ecrireTexte(Textes::ValeurAgrandir, QString::fromLatin1(valeur));
    };
    EXPECT_TRUE(lireAgrandir()) << "no settings";
    EnregistrerReglages(QPoint(1, 2));
    EXPECT_EQ(
        CleRegistre::ouvrir(RacineRegistre::HkeyCurrentUser, Textes::CleReglages)->lireEntier(Textes::ValeurAgrandir),
        1);
    ecrire(0);
    EXPECT_FALSE(lireAgrandir()) << "0";
    EnregistrerReglages(QPoint(1, 2));
    EXPECT_FALSE(lireAgrandir()) << "kept off by a quit";
    ecrire(2);
    EXPECT_TRUE(lireAgrandir()) << "2";
    ecrire("0");
    EXPECT_TRUE(lireAgrandir()) << "a text is not a value";
}

// Voix and Sons are on unless a file says "non", the adult's in any case, the
// user's own over it unless locked.
TEST_F(Reglages, voiceAndSoundsAreOnUnlessSaidNon)
{
    const auto systeme = [&](const char *texte) {
        xdg.configurationNeuve();
        ecrireOctets(xdg.fichierSysteme(), std::vector<uint8_t>(texte, texte + std::strlen(texte)));
        chargerReglagesSysteme();
    };
    systeme("[ZINNABEL]\n");
    EXPECT_TRUE(reglageOui(Textes::ValeurVoix)) << "no value";
    systeme("[ZINNABEL]\nVoix=NON\nSons=oui\n");
    EXPECT_FALSE(reglageOui(Textes::ValeurVoix)) << "NON";
    EXPECT_TRUE(reglageOui(Textes::ValeurSons)) << "oui";
    std::optional<CleRegistre> cle = CleRegistre::creer(RacineRegistre::HkeyCurrentUser, Textes::CleReglages);
    ASSERT_TRUE(cle);
    cle->ecrireTexte(Textes::ValeurVoix, QStringLiteral("oui"));
    cle->ecrireTexte(Textes::ValeurSons, QStringLiteral("non"));
    EXPECT_TRUE(reglageOui(Textes::ValeurVoix)) << "the user's own";
    EXPECT_FALSE(reglageOui(Textes::ValeurSons)) << "the user's own";
    ReglagesAdulte = {};
}

// Values that are missing or not 32-bit integers, and a product key without
// its version key, give the defaults, each value on its own.
TEST_F(Reglages, damagedSettingsGiveTheDefaults)
{
    const struct {
        const char *nom;
        QString cle;
        bool xTexte;
        bool yEcrit;
        QPoint attendu;
    } cas[] = {
        {"x en texte, y absent", Textes::CleReglages, true, false, {282, 459}},
        {"x en texte, y entier", Textes::CleReglages, true, true, {282, 77}},
        {"sans la cle 4.0", QStringLiteral("SOFTWARE\\VORELUND\\ZINNABEL\\3.0"), false, true, {282, 459}},
    };
    for (const auto &c : cas) {
        xdg.configurationNeuve();
        std::optional<CleRegistre> cle = CleRegistre::creer(RacineRegistre::HkeyCurrentUser, c.cle);
        ASSERT_TRUE(cle);
        if (c.xTexte)
            cle->ecrireTexte(Textes::ValeurPaletteXpos, QStringLiteral("600"));
        if (c.yEcrit)
            cle->ecrireEntier(Textes::ValeurPaletteYpos, 77);
        EXPECT_EQ(lu(), c.attendu) << c.nom;
    }
}

TEST_F(Reglages, theRegistrationNamesTheProgramQuoted)
{
    EnregistrerReglages(QPoint(1, 2));
    const QString programme = Dossiers.programme + QStringLiteral("zinna");
    EXPECT_EQ(valeurParDefaut(QStringLiteral(".vlx")), QStringLiteral("VLXfile"));
    EXPECT_EQ(valeurParDefaut(QStringLiteral("VLXfile")), QStringLiteral("Fichier image ZINNABEL"));
    EXPECT_EQ(valeurParDefaut(QStringLiteral("VLXfile\\Shell\\Open\\Command")),
              QStringLiteral("\"%1\" \"%2\"").arg(programme, QStringLiteral("%1")));

    const QString entree = lire(QStringLiteral("donnees/applications/zinnabel.desktop"));
    EXPECT_TRUE(entree.startsWith(QStringLiteral("[Desktop Entry]\n"))) << entree.toStdString();
    EXPECT_TRUE(entree.contains(QStringLiteral("\nExec=\"%1\" %f\n").arg(programme))) << entree.toStdString();
    EXPECT_TRUE(entree.contains(QStringLiteral("\nMimeType=image/x-zinnabel-vlx;\n"))) << entree.toStdString();
    const QString mime = lire(QStringLiteral("donnees/mime/packages/zinnabel.xml"));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"image/x-zinnabel-vlx\">"))) << mime.toStdString();
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>Fichier image ZINNABEL</comment>"))) << mime.toStdString();
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.vlx\"/>"))) << mime.toStdString();
}

// The desktop-entry rules: inside the quotes \ " ` $ take a backslash, % is
// doubled, and the value's own escaping doubles every backslash again.
TEST(ChampExec, quotesAndEscapesTheProgram)
{
    EXPECT_EQ(champExec(QStringLiteral("/opt/zinna")), QStringLiteral("\"/opt/zinna\" %f"));
    EXPECT_EQ(champExec(QStringLiteral("/a b/100% \"x\" $HOME `y` c\\d/zinna")),
              QStringLiteral("\"/a b/100%% \\\\\"x\\\\\" \\\\$HOME \\\\`y\\\\` c\\\\\\\\d/zinna\" %f"));
}

TEST_F(Reglages, aRootThatCannotBeWrittenIsSkippedAndTheOthersAreWritten)
{
    const QString zinnabel = xdg.chemin(QStringLiteral("config/zinnabel/"));
    ASSERT_TRUE(QDir().mkpath(zinnabel + QStringLiteral("HKEY_CLASSES_ROOT.ini")));
    EnregistrerReglages(QPoint(600, 20));
    EXPECT_EQ(lu(), QPoint(600, 20));
    EXPECT_EQ(valeurParDefaut(QStringLiteral(".vlx")), std::nullopt);

    ASSERT_TRUE(QDir(zinnabel + QStringLiteral("HKEY_CLASSES_ROOT.ini")).removeRecursively());
    ASSERT_TRUE(QFile::remove(zinnabel + QStringLiteral("HKEY_CURRENT_USER.ini")));
    ASSERT_TRUE(QDir().mkpath(zinnabel + QStringLiteral("HKEY_CURRENT_USER.ini")));
    EnregistrerReglages(QPoint(700, 30));
    EXPECT_EQ(lu(), QPoint(282, 459));
    EXPECT_EQ(valeurParDefaut(QStringLiteral("VLXfile")), QStringLiteral("Fichier image ZINNABEL"));
}

TEST_F(Reglages, theRegistrationPointsAtTheCopyThatQuitLast)
{
    const QString premier = xdg.chemin(QStringLiteral("un")) + u'/';
    const QString second = xdg.chemin(QStringLiteral("deux")) + u'/';
    Dossiers.programme = premier;
    EnregistrerReglages(QPoint(1, 1));
    Dossiers.programme = second;
    EnregistrerReglages(QPoint(1, 1));
    EXPECT_EQ(valeurParDefaut(QStringLiteral("VLXfile\\Shell\\Open\\Command")),
              QStringLiteral("\"%1zinna\" \"%2\"").arg(second, QStringLiteral("%1")));
    const QString entree = lire(QStringLiteral("donnees/applications/zinnabel.desktop"));
    EXPECT_TRUE(entree.contains(QStringLiteral("Exec=\"%1zinna\" %f").arg(second))) << entree.toStdString();
}

// The desktop's own tools see the association: the type of a .vlx file, the
// entry that opens it (a valid one), and that entry run on a path with spaces
// passes the drawing whole to the program.
TEST_F(Reglages, theDesktopOpensVlxFilesWithTheProgram)
{
    for (const char *outil :
         {"xdg-mime", "mimetype", "update-mime-database", "update-desktop-database", "desktop-file-validate", "gio"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty())
            GTEST_SKIP() << outil << " is not installed";
    const QString programme = Dossiers.programme + QStringLiteral("zinna");
    const QString recu = xdg.chemin(QStringLiteral("recu.txt"));
    ecrireOctets(programme, {});
    QFile script(programme);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1'\n").arg(recu).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString dessin = xdg.chemin(QStringLiteral("Mes dessins/le chat $1.vlx"));
    ecrireOctets(dessin, {'B', 'M'});
    EnregistrerReglages(QPoint(1, 1));

    const QString requete = QStringLiteral("env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION xdg-mime query ");
    const QString sortie = xdg.chemin(QStringLiteral("sortie.txt"));
    ASSERT_EQ(executer(requete + QStringLiteral("filetype '%1' > '%2'").arg(dessin, sortie)), 0);
    EXPECT_EQ(lire(QStringLiteral("sortie.txt")).trimmed(), TypeMimeVlx);
    ASSERT_EQ(executer(requete + QStringLiteral("default %1 > '%2'").arg(TypeMimeVlx, sortie)), 0);
    EXPECT_EQ(lire(QStringLiteral("sortie.txt")).trimmed(), NomEntreeBureau);

    const QString entree = xdg.chemin(QStringLiteral("donnees/applications/zinnabel.desktop"));
    EXPECT_EQ(executer(QStringLiteral("desktop-file-validate '%1'").arg(entree)), 0);
    ASSERT_EQ(executer(QStringLiteral("gio launch '%1' '%2'").arg(entree, dessin)), 0);
    for (int i = 0; i < 100 && !QFile::exists(recu); ++i)
        QThread::msleep(50);
    EXPECT_EQ(lire(QStringLiteral("recu.txt")), QStringLiteral("1|") + dessin);
}

// The adult's system file gives the defaults, the user's key overrides them,
// a locked name is neither read from nor written into the user's key, and a
// damaged file keeps only its strictest bounds, locked.
TEST_F(Reglages, theSystemFileGivesDefaultsThatTheUserOverridesUnlessLocked)
{
    const char *const verrou = "[ZINNABEL]\nImpression=non\nPaletteXpos=10\nAgrandir=0\n"
                               "Verrouiller=Impression;PaletteXpos;Agrandir\n";
    const struct {
        const char *nom;
        const char *systeme; // none: no file
        bool utilisateur;    // the user's key holds Impression "oui", PaletteXpos 600, Agrandir 1
        std::optional<QString> impression;
        int x;
        bool agrandir;
        int xGardeApresQuitter; // the user's key after a quit with the palette at x 700
    } cas[] = {
        {"sans fichier", nullptr, false, std::nullopt, 282, true, 700},
        {"sans fichier, utilisateur", nullptr, true, QStringLiteral("oui"), 600, true, 700},
        {"defaut du systeme", "[ZINNABEL]\nImpression=non\nPaletteXpos=10\nAgrandir=0\n", false, QStringLiteral("non"),
         10, false, 700},
        {"l'utilisateur l'emporte", "[ZINNABEL]\nImpression=non\nPaletteXpos=10\nAgrandir=0\n", true,
         QStringLiteral("oui"), 600, true, 700},
        {"verrouille", verrou, true, QStringLiteral("non"), 10, false, 600},
        {"verrouille, rien chez l'utilisateur", verrou, false, QStringLiteral("non"), 10, false, -1},
        {"fichier abime: ses bornes strictes seules", "Impression=non\nPaletteXpos=10\nAgrandir=0\n", true,
         QStringLiteral("non"), 600, true, 700},
    };
    for (const auto &c : cas) {
        xdg.configurationNeuve();
        QFile::remove(xdg.fichierSysteme());
        if (c.systeme)
            ecrireOctets(xdg.fichierSysteme(), std::vector<uint8_t>(c.systeme, c.systeme + std::strlen(c.systeme)));
        chargerReglagesSysteme();
        if (c.utilisateur) {
            std::optional<CleRegistre> cle = CleRegistre::creer(RacineRegistre::HkeyCurrentUser, Textes::CleReglages);
            ASSERT_TRUE(cle);
            cle->ecrireTexte(Textes::ValeurImpression, QStringLiteral("oui"));
            cle->ecrireEntier(Textes::ValeurPaletteXpos, 600);
            cle->ecrireEntier(Textes::ValeurAgrandir, 1);
        }
        EXPECT_EQ(lireReglage(Textes::ValeurImpression), c.impression) << c.nom;
        EXPECT_EQ(lu().x(), c.x) << c.nom;
        EXPECT_EQ(lireAgrandir(), c.agrandir) << c.nom;

        EnregistrerReglages(QPoint(700, 20));
        const std::optional<CleRegistre> cle =
            CleRegistre::ouvrir(RacineRegistre::HkeyCurrentUser, Textes::CleReglages);
        ASSERT_TRUE(cle) << c.nom;
        EXPECT_EQ(cle->lireEntier(Textes::ValeurPaletteXpos).value_or(-1), c.xGardeApresQuitter) << c.nom;
        EXPECT_EQ(cle->lireEntier(Textes::ValeurPaletteYpos), 20) << c.nom;
        EXPECT_EQ(lireAgrandir(), c.agrandir) << c.nom << ", after the quit";
    }
    ReglagesAdulte = {};
}

// Dessins replaces the drawings folder, "~" being the home folder; the
// layout names the file it came from.
TEST_F(Reglages, dessinsReplacesTheDrawingsFolder)
{
    const struct {
        const char *nom;
        const char *systeme;
        const char *utilisateur;
        QString dessins;
    } cas[] = {
        {"rien", "[ZINNABEL]\n", nullptr, QStringLiteral("/images/")},
        {"absolu", "[ZINNABEL]\nDessins=/srv/classe//dessins\n", nullptr, QStringLiteral("/srv/classe/dessins/")},
        {"maison", "[ZINNABEL]\nDessins=~/Classe\n", nullptr, QDir::homePath() + QStringLiteral("/Classe/")},
        {"utilisateur", "[ZINNABEL]\nDessins=/srv/a\n", "/srv/b", QStringLiteral("/srv/b/")},
        {"verrouille", "[ZINNABEL]\nDessins=/srv/a\nVerrouiller=Dessins\n", "/srv/b", QStringLiteral("/srv/a/")},
    };
    for (const auto &c : cas) {
        xdg.configurationNeuve();
        ecrireOctets(xdg.fichierSysteme(), std::vector<uint8_t>(c.systeme, c.systeme + std::strlen(c.systeme)));
        chargerReglagesSysteme();
        if (c.utilisateur)
            CleRegistre::creer(RacineRegistre::HkeyCurrentUser, Textes::CleReglages)
                ->ecrireTexte(Textes::ValeurDessins, QString::fromUtf8(c.utilisateur));
        Emplacements compte;
        compte.dessins = QStringLiteral("/images/");
        const Emplacements e = reglerEmplacements(compte, {}, nullptr).dossiers;
        EXPECT_EQ(e.dessins, c.dessins) << c.nom;
        EXPECT_EQ(e.systeme, xdg.fichierSysteme()) << c.nom;
    }
    ReglagesAdulte = {};
}

// The last print is kept in the account's state folder, so that the delay
// holds across runs; a file that makes no sense, or a time to come, is none.
TEST_F(Reglages, theLastPrintOutlivesTheRun)
{
    const QString etat = xdg.chemin(QStringLiteral("etat/zinnabel")) + u'/';
    const QDateTime maintenant = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    EXPECT_FALSE(derniereImpression(etat, maintenant)) << "no print yet";
    noterImpression(etat, maintenant.addSecs(-60));
    EXPECT_EQ(derniereImpression(etat, maintenant), maintenant.addSecs(-60));
    const ReglesImpression delai{true, 300, std::nullopt};
    EXPECT_EQ(refusImpression(delai, derniereImpression(etat, maintenant)->msecsTo(maintenant)),
              Textes::ImpressionTropTot);
    EXPECT_FALSE(derniereImpression(etat, maintenant.addSecs(-120))) << "a clock set back";
    ecrireOctets(etat + QStringLiteral("derniere-impression"), {'h', 'i', 'e', 'r'});
    EXPECT_FALSE(derniereImpression(etat, maintenant));
}

// zinna --verifier-reglages: a line per fault with its line, the names of
// children refused included, and the exit status a script tests.
TEST_F(Reglages, verifierReglagesListsEachFaultWithItsLine)
{
    const struct {
        const char *nom;
        const char *systeme; // none: no file
        int statut;
        QStringList lignes; // the end of each line after the file's name
    } cas[] = {
        {"sans fichier", nullptr, 0, {}},
        {"sain", "[ZINNABEL]\nImpression=non # jamais\nEnfants=Léa;Tom\n", 0, {QStringLiteral("aucune faute")}},
        {"fautes",
         "[ZINNABEL]\nImpresion=non\nEnfants=Léa;. ..\nQuitter=jamais\n",
         1,
         {QStringLiteral("ligne 2 : « Impresion » n'est pas un réglage connu : la ligne est ignorée"),
          QStringLiteral(
              "ligne 4 : « Quitter » n'accepte pas la valeur « jamais » : Quitter=adulte est pris à sa place"),
          QStringLiteral("ligne 3 : Enfants : « . .. » ne donne aucun nom de dossier ; ce nom n'est pas proposé")}},
    };
    for (const auto &c : cas) {
        QFile::remove(xdg.fichierSysteme());
        if (c.systeme)
            ecrireOctets(xdg.fichierSysteme(), std::vector<uint8_t>(c.systeme, c.systeme + std::strlen(c.systeme)));
        testing::internal::CaptureStdout();
        const int statut = verifierReglages();
        const QStringList sortie =
            QString::fromStdString(testing::internal::GetCapturedStdout()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(statut, c.statut) << c.nom;
        if (!c.systeme) {
            EXPECT_EQ(sortie.size(), 1) << c.nom;
            continue;
        }
        QStringList attendu;
        for (const QString &ligne : c.lignes)
            attendu << xdg.fichierSysteme() + QStringLiteral(" : ") + ligne;
        EXPECT_EQ(sortie, attendu) << c.nom;
    }
    ReglagesAdulte = {};
}

// The adult's file `systeme` read as a start reads it, and the user's key
// holding `valeur` under `nom` when there is one.
void preparerReglages(DossiersXdg &xdg, const char *systeme, const QString &nom, const char *valeur)
{
    xdg.configurationNeuve();
    ecrireOctets(xdg.fichierSysteme(), std::vector<uint8_t>(systeme, systeme + std::strlen(systeme)));
    chargerReglagesSysteme();
    if (valeur) {
        std::optional<CleRegistre> cle = CleRegistre::creer(RacineRegistre::HkeyCurrentUser, Textes::CleReglages);
        ASSERT_TRUE(cle);
        cle->ecrireTexte(nom, QString::fromUtf8(valeur));
    }
}

} // namespace

// Annulations and ClicProche: the adult's file gives them, locked or not; a
// value the user's key holds wrongly gives the default.
TEST(ReglagesColoriage, undoStepsAndPressesBesideTheOutline)
{
    const struct {
        const char *nom;
        const char *systeme;
        const char *annulationsUtilisateur; // none: the user's key holds nothing
        int annulations;
        bool clicProche;
    } cas[] = {
        {"rien", "[ZINNABEL]\n", nullptr, 1, true},
        {"l'adulte", "[ZINNABEL]\nAnnulations=20\nClicProche=Non\n", nullptr, 20, false},
        {"hors domaine dans le fichier", "[ZINNABEL]\nAnnulations=0\nClicProche=peut-etre\n", nullptr, 1, true},
        {"l'utilisateur l'emporte", "[ZINNABEL]\nAnnulations=20\n", "3", 3, true},
        {"verrouille", "[ZINNABEL]\nAnnulations=20\nVerrouiller=Annulations\n", "3", 20, true},
        {"faux chez l'utilisateur", "[ZINNABEL]\nAnnulations=20\n", "beaucoup", 1, true},
    };
    DossiersXdg xdg;
    ASSERT_TRUE(xdg.valide());
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        preparerReglages(xdg, c.systeme, Textes::ValeurAnnulations, c.annulationsUtilisateur);
        EXPECT_EQ(lireAnnulations(), c.annulations);
        EXPECT_EQ(lireClicProche(), c.clicProche);
    }
    ReglagesAdulte = {};
}

// Balayage and BalayageDelai: off and one second unless the adult's file or
// the user's key says otherwise; a delay out of its range gives the default.
TEST(ReglagesColoriage, theOneSwitchScanAndItsDelay)
{
    const struct {
        const char *nom;
        const char *systeme;
        const char *delaiUtilisateur; // none: the user's key holds nothing
        bool balayage;
        int delai;
    } cas[] = {
        {"rien", "[ZINNABEL]\n", nullptr, false, 1000},
        {"l'adulte", "[ZINNABEL]\nBalayage=Oui\nBalayageDelai=2500\n", nullptr, true, 2500},
        {"hors domaine dans le fichier", "[ZINNABEL]\nBalayage=parfois\nBalayageDelai=99\n", nullptr, false, 1000},
        {"le plus long", "[ZINNABEL]\nBalayageDelai=600000\n", nullptr, false, 600000},
        {"l'utilisateur l'emporte", "[ZINNABEL]\nBalayageDelai=2500\n", "1500", false, 1500},
        {"verrouille", "[ZINNABEL]\nBalayageDelai=2500\nVerrouiller=BalayageDelai\n", "1500", false, 2500},
        {"trop long chez l'utilisateur", "[ZINNABEL]\n", "600001", false, 1000},
    };
    DossiersXdg xdg;
    ASSERT_TRUE(xdg.valide());
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        preparerReglages(xdg, c.systeme, Textes::ValeurBalayageDelai, c.delaiUtilisateur);
        EXPECT_EQ(lireBalayage(), c.balayage);
        EXPECT_EQ(lireDelaiBalayage(), c.delai);
    }
    ReglagesAdulte = {};
}
