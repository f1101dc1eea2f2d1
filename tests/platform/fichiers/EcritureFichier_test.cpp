// The one file writer: what each mode makes of the name it is given, and the
// names it never replaces. The shared folders' rules, which need several
// users, are in Fichiers_test.cpp.
#include "platform/fichiers/EcritureFichier.h"
#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const std::vector<uint8_t> Ancien = {'a', 'n', 'c', 'i', 'e', 'n'};
const std::vector<uint8_t> Nouveau = {'n', 'o', 'u', 'v', 'e', 'a', 'u'};

struct Mode {
    const char *nom;
    ModeEcriture mode;
};
const Mode Modes[] = {{"Partage", ModeEcriture::Partage}, {"Prive", ModeEcriture::Prive}, {"Neuf", ModeEcriture::Neuf}};

std::string local(const QString &nom) { return QFile::encodeName(nom).toStdString(); }

QString messageEcriture(const QString &nom, ModeEcriture mode)
{
    return messageDe([&] { ecrireFichier(local(nom), {Nouveau}, mode); });
}

struct stat etatDe(const QString &nom)
{
    struct stat etat {};
    ::lstat(QFile::encodeName(nom).constData(), &etat);
    return etat;
}

class Umask : public testing::Test {
protected:
    Umask() : ancien_(::umask(022)) {}
    ~Umask() override { ::umask(ancien_); }

    QString chemin(const char *nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
    QStringList entrees() const
    {
        return QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    }

    QTemporaryDir dossier;

private:
    mode_t ancien_;
};

// A folder, a named pipe, a socket or a device under the name is never
// replaced by a regular file, in any mode, whoever runs the program.
using NonOrdinaire = Umask;

TEST_F(NonOrdinaire, isRefusedAndLeftInPlace)
{
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.vlx")));
    ASSERT_EQ(::mkfifo(local(chemin("tube.vlx")).c_str(), 0666), 0);
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string nomPrise = local(chemin("prise.vlx"));
    ASSERT_LT(nomPrise.size(), sizeof adresse.sun_path);
    nomPrise.copy(adresse.sun_path, nomPrise.size());
    ASSERT_EQ(::bind(prise, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse), 0);
    std::vector<const char *> noms = {"dossier.vlx", "tube.vlx", "prise.vlx"};
    // The device of /dev/full, made here: only root may make one.
    if (::mknod(local(chemin("plein.vlx")).c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        noms.push_back("plein.vlx");
    const QStringList avant = entrees();
    for (const Mode &mode : Modes) {
        for (const char *nom : noms) {
            SCOPED_TRACE(std::string(mode.nom) + " " + nom);
            const mode_t type = etatDe(chemin(nom)).st_mode & S_IFMT;
            EXPECT_EQ(messageEcriture(chemin(nom), mode.mode), QString::fromStdString(TextesImages::avecArgument(
                                                                   TextesImages::ImpossibleCreer, local(chemin(nom)))));
            EXPECT_EQ(etatDe(chemin(nom)).st_mode & S_IFMT, type);
        }
    }
    ::close(prise);
    EXPECT_EQ(entrees(), avant) << "nothing left beside";
}

// What each mode gives a new file, a file it replaces and a link at the name.
struct Ecriture {
    const char *nom;
    ModeEcriture mode;
    const char *avant; // "", "fichier" (mode 0664) or "lien" (to a file of mode 0664)
    mode_t modeApres;
    bool lienGarde; // the link is still there and its file was written
};

const Ecriture Ecritures[] = {
    {"SharedNew", ModeEcriture::Partage, "", 0644, false},
    {"SharedKeepsTheMode", ModeEcriture::Partage, "fichier", 0664, false},
    {"SharedFollowsTheUsersLink", ModeEcriture::Partage, "lien", 0664, true},
    {"PrivateNew", ModeEcriture::Prive, "", 0600, false},
    {"PrivateClosesTheFile", ModeEcriture::Prive, "fichier", 0600, false},
    {"PrivateReplacesTheLink", ModeEcriture::Prive, "lien", 0600, false},
    {"FreshNew", ModeEcriture::Neuf, "", 0644, false},
    {"FreshGivesTheUmasksMode", ModeEcriture::Neuf, "fichier", 0644, false},
    {"FreshReplacesTheLink", ModeEcriture::Neuf, "lien", 0644, false},
};

class ParMode : public Umask, public testing::WithParamInterface<Ecriture> {};

TEST_P(ParMode, writesTheBytesWithTheModesMode)
{
    const Ecriture &cas = GetParam();
    const QString nom = chemin("chat.vlx"), vise = chemin("vise.vlx");
    const std::string avant = cas.avant;
    if (!avant.empty()) {
        const QString fichier = avant == "lien" ? vise : nom;
        ecrireOctets(fichier, Ancien);
        ASSERT_EQ(::chmod(local(fichier).c_str(), 0664), 0);
        if (avant == "lien") {
            ASSERT_TRUE(QFile::link(vise, nom));
        }
    }
    const QStringList entreesAvant = entrees();

    ecrireFichier(local(nom), {std::span(Nouveau).first(3), std::span(Nouveau).subspan(3)}, cas.mode);

    EXPECT_EQ(S_ISLNK(etatDe(nom).st_mode), cas.lienGarde);
    const QString ecrit = cas.lienGarde ? vise : nom;
    EXPECT_EQ(lireOctets(ecrit), Nouveau);
    EXPECT_EQ(etatDe(ecrit).st_mode & 07777, cas.modeApres);
    if (avant == "lien" && !cas.lienGarde) {
        EXPECT_EQ(lireOctets(vise), Ancien) << "the link's file is left alone";
    }
    EXPECT_EQ(entrees(), entreesAvant.isEmpty() ? QStringList{QStringLiteral("chat.vlx")} : entreesAvant);
}

INSTANTIATE_TEST_SUITE_P(Writer, ParMode, testing::ValuesIn(Ecritures),
                         [](const testing::TestParamInfo<Ecriture> &rang) { return std::string(rang.param.nom); });

} // namespace
