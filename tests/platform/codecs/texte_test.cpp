/*
 * Checks how text files are read, written and parsed, and which message each failure gives. The
 * parsing tests work on byte arrays in memory: one reader moves through the text, so each result
 * depends on the calls before it. The file tests work in a temporary folder and compare both the
 * message caught and what is left on disk. Most tests walk a table of cases, with a trace that
 * names the failing row.
 */
#include "platform/codecs/texte/ErreurES.h"
#include "platform/codecs/texte/FichierTexte.h"
#include "platform/codecs/texte/LecteurTexte.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {
// A file that can't be opened gives a marker instead of empty bytes, so a missing file is not
// mistaken for an empty one.
QByteArray contenu(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

TEST(LecteurTexte, readsIntegersSeparatedByControlCharacters)
{
    struct Cas {
        const char *nom;
        QByteArray texte;
        std::vector<int32_t> attendus;
    };
    // Reading past the end gives 0 and no error, as "5" followed by two zeros shows. Values wrap
    // to 32 bits: 4294967301 is 2^32 + 5 and gives 5, and -4294967297 is -(2^32 + 1) and gives -1.
    const Cas cas[] = {
        {"signes", " +12\t-7 0", {12, -7, 0}},
        {"par-dessus les lignes", "1\r\n\r\n \x01 2\n3", {1, 2, 3}},
        {"fin du texte", "  5 \r\n", {5, 0, 0}},
        {"texte vide", "", {0}},
        {"au-dela de 32 bits", "4294967301 -4294967297", {5, -1}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        LecteurTexte lecteur(c.texte);
        for (const int32_t attendu : c.attendus)
            EXPECT_EQ(lecteur.lireEntier(), attendu);
    }
}

TEST(LecteurTexte, refusesWhatIsNotADecimalInteger)
{
    // The whole token must be a number: "12a" is an error, not 12 with a rest, and a second sign
    // or a sign without digits is refused too.
    for (const char *texte : {"10,20", "-", "+-1", "12a", "0x1F", "$FF", "1.5"}) {
        SCOPED_TRACE(texte);
        // The braces matter: with parentheses this line would declare a function, not a reader.
        LecteurTexte lecteur{QByteArray(texte)};
        EXPECT_EQ(messageDe([&] { lecteur.lireEntier(); }), Textes::SaisieIncorrecte);
    }
}

TEST(LecteurTexte, skipsLinesWhateverTheirEnd)
{
    struct Cas {
        const char *nom;
        QByteArray texte;
        int lignes;
        int32_t attendu;
    };
    // CR LF counts as one end, but LF then CR as two. In "a\n\r7 8\r\n9" the two skips stop before
    // 7; taken as one end, they would also pass "7 8" and read 9.
    const Cas cas[] = {
        {"CR LF", "a 1\r\nb 2\r\n7", 2, 7},  {"LF seul", "a 1\nb 2\n7", 2, 7},
        {"CR seul", "a 1\rb 2\r7", 2, 7},    {"LF puis CR font deux fins", "a\n\r7 8\r\n9", 2, 7},
        {"lignes vides", "\r\n\r\n5", 2, 5}, {"au-dela de la fin", "a", 3, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        LecteurTexte lecteur(c.texte);
        for (int i = 0; i < c.lignes; ++i)
            lecteur.sauterLigne();
        EXPECT_EQ(lecteur.lireEntier(), c.attendu);
    }
}

TEST(ErreurES, namesEachSystemError)
{
    QTemporaryDir dossier;
    const QString present = dossier.filePath(QStringLiteral("x.txt"));
    const QString sansDossier = dossier.filePath(QStringLiteral("absent/x.txt"));
    struct Cas {
        int numero;
        QString nom;
        QString attendu;
    };
    // ENOENT has two meanings, told apart by the folder in the name: if it exists the file is
    // missing, otherwise the name is wrong. A number with no text of its own falls back to the
    // general message, as EBUSY, 16 on Linux, does.
    const Cas cas[] = {
        {ENOENT, present, Textes::FichierIntrouvable}, {ENOENT, sansDossier, Textes::NomFichierIncorrect},
        {EMFILE, present, Textes::TropDeFichiers},     {ENFILE, present, Textes::TropDeFichiers},
        {EACCES, present, Textes::AccesRefuse},        {EISDIR, present, Textes::AccesRefuse},
        {ENOSPC, present, Textes::DisquePlein},        {EBUSY, present, QStringLiteral("Erreur E/S 16")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(messageErreurES(c.numero, c.nom), c.attendu);
    }
}

class FichierTexte : public ::testing::Test {
protected:
    QString chemin(const char *nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // still show up.
    QStringList fichiers() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dossier;
};

TEST_F(FichierTexte, writesAndReadsBackTheSameTextLeavingNoTemporaryFile)
{
    const QString nom = chemin("a.txt");
    ecrireFichierTexte(nom, "un\r\n");
    // The second write meets an existing file, so this covers replacement as well as creation.
    ecrireFichierTexte(nom, "deux\r\n");
    EXPECT_EQ(lireFichierTexte(nom), QByteArray("deux\r\n"));
    EXPECT_EQ(fichiers(), QStringList{QStringLiteral("a.txt")});
}

TEST_F(FichierTexte, namesTheErrorOfEachCondition)
{
    QDir(dossier.path()).mkdir(QStringLiteral("dossier"));
    const QString lectureSeule = chemin("lecture-seule.txt");
    ecrireFichierTexte(lectureSeule, "ancien");
    // The folder itself stays writable, so the refusal expected below has to come from the file's
    // own mode.
    QFile::setPermissions(lectureSeule, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Nobody reads from this pipe, so a plain blocking open for writing would hang the test
    // instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(chemin("tube.txt")).constData(), 0666), 0);
    struct Cas {
        const char *nom;
        std::function<void()> action;
        QString attendu;
    };
    const Cas cas[] = {
        {"lire un fichier absent", [&] { lireFichierTexte(chemin("absent.txt")); }, Textes::FichierIntrouvable},
        {"lire dans un dossier absent", [&] { lireFichierTexte(chemin("absent/a.txt")); }, Textes::NomFichierIncorrect},
        {"ecrire dans un dossier absent", [&] { ecrireFichierTexte(chemin("absent/a.txt"), "x"); },
         Textes::NomFichierIncorrect},
        {"lire un dossier", [&] { lireFichierTexte(chemin("dossier")); }, Textes::AccesRefuse},
        {"ecrire sur un dossier", [&] { ecrireFichierTexte(chemin("dossier"), "x"); }, Textes::AccesRefuse},
        {"ecrire sur un fichier en lecture seule", [&] { ecrireFichierTexte(lectureSeule, "x"); }, Textes::AccesRefuse},
        {"ecrire sur un tube nomme", [&] { ecrireFichierTexte(chemin("tube.txt"), "x"); }, Textes::AccesRefuse},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(messageDe(c.action), c.attendu);
    }
    // The refused write must also leave the old bytes in place.
    EXPECT_EQ(contenu(lectureSeule), QByteArray("ancien"));
}

TEST_F(FichierTexte, anInterruptedWriteLeavesTheOldFileWhole)
{
    const QString nom = chemin("palette.txt");
    ecrireFichierTexte(nom, "ancien");
    // A file size limit makes the system refuse the write half-way (EFBIG).
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Limit and signal handling belong to the whole process, so the old values are kept and put
    // back before the checks.
    rlimit ancienneLimite{};
    getrlimit(RLIMIT_FSIZE, &ancienneLimite);
    rlimit limite = ancienneLimite;
    // Only the soft limit goes down, which lets an ordinary user raise it again. At 100 bytes, the
    // 4000-byte write can't finish.
    limite.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limite);
    const QString message = messageDe([&] { ecrireFichierTexte(nom, QByteArray(4000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &ancienneLimite);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_EQ(message, Textes::ErreurES.arg(EFBIG));
    EXPECT_EQ(contenu(nom), QByteArray("ancien"));
    EXPECT_EQ(fichiers(), QStringList{QStringLiteral("palette.txt")});
}

TEST_F(FichierTexte, refusesToReadAnUnreasonablyLargeFile)
{
    const QString nom = chemin("enorme.txt");
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the maximum is the smallest size that must be refused. Resizing sets the
    // length without writing the content from here.
    ASSERT_TRUE(f.resize(TailleTexteMax + 1));
    f.close();
    EXPECT_EQ(messageDe([&] { lireFichierTexte(nom); }), Textes::ErreurES.arg(EFBIG));
}
} // namespace
