// Files as the user knows them: names that differ only in letter case are
// one file to a child, so the program finds the one there is; and a file a
// class shares stays the class's whoever writes it.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/texte/FichierTexte.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Outils.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

TEST(Fichiers, theExistingFileALookAlikeNameStandsFor)
{
    const QTemporaryDir d;
    creerFichiers(d.path(), {QStringLiteral("chat.BMP"), QStringLiteral("Essai.PAL"), QStringLiteral("x.bmp"),
                             QStringLiteral("X.bmp")});
    QDir(d.path()).mkdir(QStringLiteral("Dossier.bmp"));
    const std::pair<const char *, const char *> cas[] = {
        {"chat.BMP", "chat.BMP"},                        // itself
        {"chat.bmp", "chat.BMP"},                        // the only look-alike
        {"essai.pal", "Essai.PAL"}, {"x.bmp", "x.bmp"},  // an exact name wins over its look-alikes
        {"x.BMP", "X.bmp"},                              // else the first in name order
        {"chien.bmp", ""},          {"dossier.BMP", ""}, // a folder is no file
    };
    for (const auto &[nom, attendu] : cas) {
        const QString chemin = d.path() + u'/' + QString::fromUtf8(nom);
        const QString trouve = fichierSansCasse(chemin);
        EXPECT_EQ(trouve, *attendu ? d.path() + u'/' + QString::fromUtf8(attendu) : QString()) << nom;
    }
    EXPECT_EQ(fichierSansCasse(QString()), QString());
    QDir::setCurrent(d.path());
    EXPECT_EQ(fichierSansCasse(QStringLiteral("CHAT.bmp")), QStringLiteral("chat.BMP"))
        << "a relative name stays relative";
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
        EXPECT_EQ(nomLibre(d.path() + u'/' + QString::fromUtf8(nom)), d.path() + u'/' + QString::fromUtf8(attendu))
            << nom;
}

#ifndef Q_OS_WIN
namespace {

// A folder a class shares: the teacher and two pupils, each with a group of
// their own and the class's group besides. Each row makes the folder and the
// file as root, has a pupil write the file with each of the program's writers
// of shared files by running this very test again as that pupil, and checks
// that the file stays the class's: its owner, group and mode, and nothing
// left beside it.
constexpr uid_t Maitresse = 1100, Eleve = 1101, Camarade = 1102;
constexpr gid_t Classe = 2100;

enum class Issue { Ecrit, Refuse, DisquePlein };

struct Partage {
    const char *nom;
    mode_t modeDossier;
    uid_t proprietaire; // of the file, of the class's group, mode 0660
    bool lienPlante;    // the file is the classmate's link to the pupil's private file
    bool petitDisque;   // the folder is a file system too small for the new file
    Issue issue;
};

const Partage Partages[] = {
    {"StickyFolderTeachersFile", 01770, Maitresse, false, false, Issue::Ecrit},
    {"GroupFolderTeachersFile", 0770, Maitresse, false, false, Issue::Ecrit},
    {"GroupFolderPupilsOwnFile", 0770, Eleve, false, false, Issue::Ecrit},
    {"LinkPlantedToAPrivateFile", 01770, Camarade, true, false, Issue::Refuse},
    {"FullDiskClosedFolderTeachersFile", 0750, Maitresse, false, true, Issue::DisquePlein},
};

const std::vector<uint8_t> Ancien = {'a', 'n', 'c', 'i', 'e', 'n'};

Bitmap dessin()
{
    Bitmap image(200, 200, {});
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            image.fixerValeur(x, y, uint32_t(x * 7 + y * 13));
    return image;
}

const QByteArray Texte(120000, 'x'); // larger than the small file system

struct Ecrivain {
    const char *nom;
    std::function<void(const QString &)> ecrire;
    std::function<std::vector<uint8_t>()> contenu;
    std::function<QString(Issue, const QString &nom)> message;
};

const Ecrivain Ecrivains[] = {
    {"Bitmap", [](const QString &nom) { ecrireBitmap(dessin(), nom); }, [] { return encoderBitmap(dessin()); },
     [](Issue issue, const QString &nom) {
         return issue == Issue::Ecrit    ? QString()
                : issue == Issue::Refuse ? Textes::ImpossibleCreer.arg(nom)
                                         : Textes::ErreurEcritureFlux;
     }},
    {"Text", [](const QString &nom) { ecrireFichierTexte(nom, Texte); },
     [] { return std::vector<uint8_t>(Texte.begin(), Texte.end()); },
     [](Issue issue, const QString &) {
         return issue == Issue::Ecrit ? QString() : issue == Issue::Refuse ? Textes::AccesRefuse : Textes::DisquePlein;
     }},
};

void PrintTo(const Partage &cas, std::ostream *sortie) { *sortie << cas.nom; }
void PrintTo(const Ecrivain &ecrivain, std::ostream *sortie) { *sortie << ecrivain.nom; }

const char *const VariableBase = "ZINNA_CLASSE";

struct Identite {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Identite &) const = default;
};

Identite identite(const QString &nom)
{
    struct stat etat {};
    ::lstat(QFile::encodeName(nom).constData(), &etat);
    return {etat.st_uid, etat.st_gid, etat.st_mode};
}

void donner(const QString &nom, uid_t uid, mode_t mode)
{
    ASSERT_EQ(::lchown(QFile::encodeName(nom).constData(), uid, Classe), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(nom).constData(), mode), 0);
}

QString fichierDe(const QString &base) { return base + QStringLiteral("/classe/chat.vlx"); }
QString reponseDe(const QString &base, uid_t eleve)
{
    return base + QStringLiteral("/message") + QString::number(eleve);
}

bool classeImpossible()
{
    return getuid() != 0
           || executer(QStringLiteral("setpriv --reuid=%1 --regid=%1 --clear-groups true").arg(Eleve)) != 0;
}

// The class's folder "classe" in `base`, which everyone may enter.
QString preparerClasse(const QTemporaryDir &base)
{
    QFile::setPermissions(base.path(), QFileDevice::Permissions(0x7755));
    const QString dossier = base.filePath(QStringLiteral("classe"));
    QDir().mkdir(dossier);
    return dossier;
}

// A pupil's part, run by commeEleve: what `action` says goes to the test.
void repondre(const std::function<void()> &action)
{
    const QByteArray message = messageDe(action).toUtf8();
    ecrireOctets(reponseDe(qEnvironmentVariable(VariableBase), getuid()),
                 std::vector<uint8_t>(message.begin(), message.end()));
}

// Runs this very test again as the pupil `eleve`, of the class's group and
// with the umask `masque`, for its part (VariableBase set to `base`); gives
// back what the part said.
QString commeEleve(uid_t eleve, const QString &base, mode_t masque = 022)
{
    const QString reponse = reponseDe(base, eleve);
    ecrireOctets(reponse, {});
    EXPECT_EQ(::chown(QFile::encodeName(reponse).constData(), eleve, eleve), 0);
    const testing::TestInfo &test = *testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_EQ(
        executer(
            QStringLiteral(
                "cd / && umask %1 && %2='%3' setpriv --reuid=%4 --regid=%4 --groups=%5 '%6' --gtest_filter='%7.%8'")
                .arg(QString::number(masque, 8), QString::fromLatin1(VariableBase), base)
                .arg(eleve)
                .arg(Classe)
                .arg(QCoreApplication::applicationFilePath(), QString::fromUtf8(test.test_suite_name()),
                     QString::fromUtf8(test.name()))),
        0);
    const std::vector<uint8_t> recu = lireOctets(reponse);
    return QString::fromUtf8(reinterpret_cast<const char *>(recu.data()), qsizetype(recu.size()));
}

class EcritureEnClasse : public testing::TestWithParam<std::tuple<Partage, Ecrivain>> {};

TEST_P(EcritureEnClasse, keepsTheFileAsTheClassSharesIt)
{
    const auto &[cas, ecrivain] = GetParam();
    if (qEnvironmentVariableIsSet(VariableBase))
        return repondre([&] { ecrivain.ecrire(fichierDe(qEnvironmentVariable(VariableBase))); });
    if (classeImpossible())
        GTEST_SKIP() << "needs root and setpriv to act as the class";
    const QTemporaryDir base;
    const QString dossier = preparerClasse(base);
    struct Demontage {
        QString point;
        ~Demontage()
        {
            if (!point.isEmpty())
                executer(QStringLiteral("umount '%1'").arg(point));
        }
    } demontage;
    if (cas.petitDisque) {
        if (executer(QStringLiteral("mount -t tmpfs -o size=64k zinna-classe '%1' 2>/dev/null").arg(dossier)) != 0)
            GTEST_SKIP() << "cannot mount a small file system here";
        demontage.point = dossier;
    }
    donner(dossier, Maitresse, cas.modeDossier);
    const QString nom = fichierDe(base.path());
    if (cas.lienPlante) {
        const QString prive = base.filePath(QStringLiteral("prive"));
        QDir().mkdir(prive);
        donner(prive, Eleve, 0700);
        ecrireOctets(prive + QStringLiteral("/dessin.vlx"), Ancien);
        donner(prive + QStringLiteral("/dessin.vlx"), Eleve, 0600);
        ASSERT_TRUE(QFile::link(prive + QStringLiteral("/dessin.vlx"), nom));
        ASSERT_EQ(::lchown(QFile::encodeName(nom).constData(), cas.proprietaire, Classe), 0);
    } else {
        ecrireOctets(nom, Ancien);
        donner(nom, cas.proprietaire, 0660);
    }
    const Identite avant = identite(nom);
    const QStringList fichiers = QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    EXPECT_EQ(commeEleve(Eleve, base.path()), ecrivain.message(cas.issue, nom));
    EXPECT_EQ(identite(nom), avant) << "owner, group and mode kept";
    EXPECT_EQ(QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), fichiers);
    EXPECT_EQ(lireOctets(nom), cas.issue == Issue::Ecrit ? ecrivain.contenu() : Ancien);
}

INSTANTIATE_TEST_SUITE_P(Classroom, EcritureEnClasse,
                         testing::Combine(testing::ValuesIn(Partages), testing::ValuesIn(Ecrivains)),
                         [](const testing::TestParamInfo<std::tuple<Partage, Ecrivain>> &rang) {
                             return std::string(std::get<0>(rang.param).nom) + "_" + std::get<1>(rang.param).nom;
                         });

// A class folder where pupils make a child's folder and drawings in turn:
// what the first makes, the second may write, whatever their umask. The first
// makes Léa's folder with a drawing and a palette; the second writes both
// over and adds a drawing and a folder of their own.
struct Creation {
    const char *nom;
    mode_t modeDossier; // the class's folder, the teacher's
    mode_t masque;      // the umask of both pupils
};

const Creation Creations[] = {
    {"SetgidFolderUmask022", 02770, 022},
    {"StickySetgidFolderUmask077", 03770, 077},
    {"GroupFolderWithoutSetgidUmask022", 0770, 022},
};

void PrintTo(const Creation &cas, std::ostream *sortie) { *sortie << cas.nom; }

QString leaDe(const QString &base) { return base + QStringLiteral("/classe/Léa/"); }

void partDeLEleve(const QString &lea, bool premier)
{
    if (premier && !creerDossiers(lea))
        throw Erreur(std::string("the folder was not made"));
    ecrireBitmap(dessin(), lea + QStringLiteral("chat.vlx"));
    ecrireFichierTexte(lea + QStringLiteral("Léa.pal"), Texte);
    if (!premier) {
        ecrireBitmap(dessin(), lea + QStringLiteral("chien.vlx"));
        if (!creerDossiers(lea + QStringLiteral("brouillons")))
            throw Erreur(std::string("the folder was not made"));
    }
}

class CreationEnClasse : public testing::TestWithParam<Creation> {};

TEST_P(CreationEnClasse, makesWhatTheNextPupilMayWrite)
{
    const Creation &cas = GetParam();
    if (qEnvironmentVariableIsSet(VariableBase))
        return repondre([&] { partDeLEleve(leaDe(qEnvironmentVariable(VariableBase)), getuid() == Eleve); });
    if (classeImpossible())
        GTEST_SKIP() << "needs root and setpriv to act as the class";
    const QTemporaryDir base;
    donner(preparerClasse(base), Maitresse, cas.modeDossier);
    for (const uid_t eleve : {Eleve, Camarade})
        EXPECT_EQ(commeEleve(eleve, base.path(), cas.masque), QString()) << eleve;

    const QString lea = leaDe(base.path());
    for (const char *nom : {"", "brouillons"}) {
        const Identite dossierFait = identite(lea + QString::fromUtf8(nom));
        EXPECT_EQ(dossierFait.gid, Classe) << nom;
        EXPECT_EQ(dossierFait.mode & (S_IRWXG | S_ISGID), mode_t(S_IRWXG | S_ISGID)) << nom;
    }
    for (const char *nom : {"chat.vlx", "chien.vlx", "Léa.pal"}) {
        const Identite fichier = identite(lea + QString::fromUtf8(nom));
        EXPECT_EQ(fichier.gid, Classe) << nom;
        EXPECT_EQ(fichier.mode & (S_IRGRP | S_IWGRP), mode_t(S_IRGRP | S_IWGRP)) << nom;
    }
    EXPECT_EQ(lireOctets(lea + QStringLiteral("chat.vlx")), encoderBitmap(dessin()));
}

INSTANTIATE_TEST_SUITE_P(Classroom, CreationEnClasse, testing::ValuesIn(Creations),
                         [](const testing::TestParamInfo<Creation> &rang) { return std::string(rang.param.nom); });

} // namespace
#endif
