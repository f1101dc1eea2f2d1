// The recovery store: copies written and read back in every pixel form, the
// damaged files it sets aside, the links and foreign files it refuses, the
// test of a changed picture file, and the writer thread.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/bmp/Octets.h"
#include "platform/systeme/DossierPrive.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/EcrivainReprise.h"
#include "sheet/Reprise.h"
#include "tests/support/Outils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// Exercises the recovery store on real files, then the thread that writes to it. A test describes
// a picture file with decrireSource, stores a copy of its colouring, alters the picture, the copy
// or their folder, and checks what can still be resumed. The description has to be taken before
// the picture is altered, since it is what later comparisons rest on. Drawings made here are white
// but for pixel (2, 1), whose colour tells which copy was read. Modes, owners, links and times go
// through POSIX calls, because the store's rules depend on them.
Bitmap dessin(Couleur c, FormatPixel format = {})
{
    Bitmap image(5, 3, std::move(format));
    image.fixerPixel(2, 1, c);
    return image;
}

// A temporary folder with a picture file and the store's folder in it.
struct Bac {
    // Has to stay the first member: the paths below are built from it, and being destroyed last it
    // outlives the store that uses the folder.
    QTemporaryDir temp;
    QString image = temp.filePath(QStringLiteral("canard.vlx"));
    // Two levels that do not exist yet, so the first write has to make them.
    QString etat = temp.filePath(QStringLiteral("etat/zinnabel"));
    MagasinReprise magasin{etat};

    Bac() { ecrireBitmap(dessin(Blanc), image); }
    // QDir::System adds entries that are not regular files, such as broken links, so that
    // leftovers of that kind are counted too.
    QStringList fichiersEtat() const { return QDir(etat).entryList(QDir::Files | QDir::System, QDir::Name); }
};

// Uses lstat, so a link would give its own mode and not its target's. The mask keeps the setuid,
// setgid and sticky bits, so comparing with 0700 also shows that none of them is set.
mode_t modeDe(const QString &chemin)
{
    struct stat etat {};
    EXPECT_EQ(::lstat(QFile::encodeName(chemin).constData(), &etat), 0);
    return etat.st_mode & 07777;
}

} // namespace

TEST(MagasinReprise, copyReadsBackInEveryPixelForm)
{
    FormatPixel indexe;
    indexe.bitsParPixel = 8;
    // The colour drawn is in the table, so the indexed picture holds it exactly.
    indexe.tableCouleurs = {Blanc, Noir, Couleur::rgb(200, 30, 40)};
    FormatPixel seize;
    seize.bitsParPixel = 16;
    seize.masques = {0xf800, 0x07e0, 0x001f};
    const std::pair<const char *, FormatPixel> cas[] = {
        {"24 bits", {}}, {"indexed", indexe}, {"16 bits with masks", seize}};
    for (const auto &[nom, format] : cas) {
        SCOPED_TRACE(nom);
        Bac bac;
        const SourceReprise source = decrireSource(bac.image);
        const Bitmap image = dessin(Couleur::rgb(200, 30, 40), format);
        bac.magasin.ecrire(source, image);

        const std::optional<Reprise> lue = bac.magasin.plusRecente();
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->source, source);
        EXPECT_TRUE(lue->source.vlx);
        EXPECT_EQ(lue->image.format().bitsParPixel, format.bitsParPixel);
        // Comparing the encoded files covers pixels, table and masks at once. It is done against
        // the picture that was stored and not against the colour, which five or six bits a channel
        // may round.
        EXPECT_EQ(encoderBitmap(lue->image), encoderBitmap(image));
        // Private to the user, and nothing left beside it.
        EXPECT_EQ(modeDe(bac.etat), 0700u);
        ASSERT_EQ(bac.fichiersEtat().size(), 1);
        EXPECT_EQ(modeDe(bac.magasin.fichier(bac.image)), 0600u);
    }
}

// The second write for chat.bmp replaces the first, hence (7, 8, 9) and never (4, 5, 6). Erasing
// that copy brings back the older one of canard.vlx, and erasing this one too leaves the folder
// empty.
TEST(MagasinReprise, oneCopyPerPictureTheNewestResumed)
{
    Bac bac;
    const QString autre = bac.temp.filePath(QStringLiteral("chat.bmp"));
    ecrireBitmap(dessin(Blanc), autre);
    bac.magasin.ecrire(decrireSource(bac.image), dessin(Couleur::rgb(1, 2, 3)));
    bac.magasin.ecrire(decrireSource(autre), dessin(Couleur::rgb(4, 5, 6)));
    // File times have a coarse grain on some file systems: the first copy is made older.
    const struct utimbuf ancien {
        1000000, 1000000
    };
    // Set after the copy is written, since writing gives the file a new time.
    ASSERT_EQ(::utime(QFile::encodeName(bac.magasin.fichier(bac.image)).constData(), &ancien), 0);
    bac.magasin.ecrire(decrireSource(autre), dessin(Couleur::rgb(7, 8, 9)));

    std::optional<Reprise> lue = bac.magasin.plusRecente();
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->source.chemin, QFileInfo(autre).absoluteFilePath());
    EXPECT_FALSE(lue->source.vlx);
    EXPECT_EQ(lue->image.pixel(2, 1), Couleur::rgb(7, 8, 9));

    // Takes the path of the picture, not that of the copy's file.
    bac.magasin.effacer(autre);
    lue = bac.magasin.plusRecente();
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->image.pixel(2, 1), Couleur::rgb(1, 2, 3));
    bac.magasin.effacer(bac.image);
    EXPECT_FALSE(bac.magasin.plusRecente());
    EXPECT_TRUE(bac.fichiersEtat().isEmpty());
}

TEST(MagasinReprise, damagedCopiesAreSetAsideNotRead)
{
    struct Cas {
        const char *nom;
        std::function<void(std::vector<uint8_t> &)> abimer;
    };
    // The checksum is the last 32 bytes. Size minus 40 therefore falls 8 bytes before it, inside
    // the last row of pixels, which takes 16 bytes (5 × 3, padded to a multiple of 4). Cutting 40
    // bytes removes the checksum and 8 bytes of that row.
    const Cas cas[] = {
        {"empty", [](auto &o) { o.clear(); }},
        {"cut in the header", [](auto &o) { o.resize(20); }},
        {"cut in the pixels", [](auto &o) { o.resize(o.size() - 40); }},
        {"checksum missing", [](auto &o) { o.resize(o.size() - 32); }},
        {"a pixel changed", [](auto &o) { o[o.size() - 40] ^= 0x10; }},
        {"another signature", [](auto &o) { o[0] = 'X'; }},
        {"a bitmap file instead", [](auto &o) { o = encoderBitmap(dessin(Blanc)); }},
        {"bytes added", [](auto &o) { o.push_back(0); }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Bac bac;
        // An older good copy of another picture is still resumed.
        const QString autre = bac.temp.filePath(QStringLiteral("chat.bmp"));
        ecrireBitmap(dessin(Blanc), autre);
        bac.magasin.ecrire(decrireSource(autre), dessin(Couleur::rgb(4, 5, 6)));
        const struct utimbuf ancien {
            1000000, 1000000
        };
        // With the good copy made older, the damaged one is the newest, so plusRecente has to get
        // past it to reach this one.
        ASSERT_EQ(::utime(QFile::encodeName(bac.magasin.fichier(autre)).constData(), &ancien), 0);

        bac.magasin.ecrire(decrireSource(bac.image), dessin(Couleur::rgb(1, 2, 3)));
        const QString fichier = bac.magasin.fichier(bac.image);
        std::vector<uint8_t> octets = lireOctets(fichier);
        c.abimer(octets);
        ecrireOctets(fichier, octets);

        // Read directly, the damaged file raises an error; met by plusRecente, the same file
        // raises none and the search goes on.
        EXPECT_FALSE(messageDe([&] { lireReprise(fichier); }).isEmpty());
        const std::optional<Reprise> lue = bac.magasin.plusRecente();
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->source.chemin, QFileInfo(autre).absoluteFilePath());
        EXPECT_FALSE(QFileInfo::exists(fichier));
        // Set aside under another name with its bytes untouched, so nothing of the damaged copy is
        // lost.
        EXPECT_EQ(lireOctets(fichier + QStringLiteral(".endommagee")), octets);
    }
}

TEST(MagasinReprise, linksAndOtherUsersFilesRefused)
{
    const bool root = ::geteuid() == 0;
    {
        SCOPED_TRACE("state folder is a link");
        Bac bac;
        QDir().mkpath(bac.temp.filePath(QStringLiteral("ailleurs")));
        QDir().mkpath(bac.temp.filePath(QStringLiteral("etat")));
        // The link leads to a folder that could be written to, so the refusal is due to the link
        // itself; the next check shows that nothing went through it.
        ASSERT_TRUE(QFile::link(bac.temp.filePath(QStringLiteral("ailleurs")), bac.etat));
        EXPECT_FALSE(messageDe([&] { bac.magasin.ecrire(decrireSource(bac.image), dessin(Noir)); }).isEmpty());
        EXPECT_TRUE(QDir(bac.temp.filePath(QStringLiteral("ailleurs"))).isEmpty());
    }
    {
        SCOPED_TRACE("copy is a link to a good copy");
        Bac bac;
        // A second store gives a valid copy of the same picture. Read in its own place it would be
        // good, which leaves the link as the only reason to refuse it.
        MagasinReprise ailleurs(bac.temp.filePath(QStringLiteral("ailleurs")));
        ailleurs.ecrire(decrireSource(bac.image), dessin(Noir));
        // Makes the folder as the store wants it, so that the folder is not what gets refused.
        preparerDossierPrive(bac.etat);
        ASSERT_TRUE(QFile::link(ailleurs.fichier(bac.image), bac.magasin.fichier(bac.image)));
        EXPECT_FALSE(bac.magasin.plusRecente());
        EXPECT_TRUE(QFileInfo::exists(ailleurs.fichier(bac.image)));
    }
    {
        SCOPED_TRACE("an own folder open to others is closed");
        Bac bac;
        QDir().mkpath(bac.etat);
        // An explicit chmod, because the mode mkpath gives depends on the umask. A folder of the
        // user's own is corrected and then used, unlike a link or another user's folder.
        ASSERT_EQ(::chmod(QFile::encodeName(bac.etat).constData(), 0777), 0);
        bac.magasin.ecrire(decrireSource(bac.image), dessin(Noir));
        EXPECT_EQ(modeDe(bac.etat), 0700u);
    }
    // Giving a file to another user takes root. GTEST_SKIP leaves the test here, after the blocks
    // above have run.
    if (!root)
        GTEST_SKIP() << "files of another user need root to be made";
    {
        SCOPED_TRACE("state folder of another user");
        Bac bac;
        QDir().mkpath(bac.etat);
        ASSERT_EQ(::chown(QFile::encodeName(bac.etat).constData(), 65534, 65534), 0);
        // Root could write into this folder whoever owns it, so the error comes from the check of
        // the owner and not from the file system.
        EXPECT_FALSE(messageDe([&] { bac.magasin.ecrire(decrireSource(bac.image), dessin(Noir)); }).isEmpty());
    }
    {
        SCOPED_TRACE("copy of another user");
        Bac bac;
        bac.magasin.ecrire(decrireSource(bac.image), dessin(Noir));
        ASSERT_EQ(::chown(QFile::encodeName(bac.magasin.fichier(bac.image)).constData(), 65534, 65534), 0);
        EXPECT_FALSE(bac.magasin.plusRecente());
    }
}

TEST(MagasinReprise, sourceChangedOrGone)
{
    struct Cas {
        const char *nom;
        std::function<void(const QString &)> changer;
        // Not opposites: a removed file is neither unchanged nor rewritten, so both are false for
        // it.
        bool inchangee, reecrite;
    };
    // The 9 by 3 picture has 84 bytes of pixels (three rows of 28) against 48 for the 5 by 3 one,
    // so its size alone gives it away. The next row changes only the time, the one after it only
    // which file bears the name.
    const Cas cas[] = {
        {"untouched", [](const QString &) {}, true, false},
        {"rewritten, another size", [](const QString &f) { ecrireBitmap(Bitmap(9, 3), f); }, false, true},
        {"same size, other time",
         [](const QString &f) {
             const struct utimbuf autre {
                 2000000, 2000000
             };
             ::utime(QFile::encodeName(f).constData(), &autre);
         },
         false, true},
        // A copy with the same bytes and time, renamed over it: another file.
        {"same size and time, another file",
         [](const QString &f) {
             struct stat avant {};
             ::stat(QFile::encodeName(f).constData(), &avant);
             const QString autre = f + QStringLiteral(".autre");
             QFile::copy(f, autre);
             // utimensat carries over the nanoseconds, which utime would cut to whole seconds. The
             // copy is made while the original still exists, so its inode is bound to differ;
             // after the rename that inode is the difference left to notice.
             const struct timespec temps[2] = {avant.st_atim, avant.st_mtim};
             ::utimensat(AT_FDCWD, QFile::encodeName(autre).constData(), temps, 0);
             ::rename(QFile::encodeName(autre).constData(), QFile::encodeName(f).constData());
         },
         false, true},
        // Writing it again loses nobody's work.
        {"removed", [](const QString &f) { QFile::remove(f); }, false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Bac bac;
        const SourceReprise source = decrireSource(bac.image);
        c.changer(bac.image);
        EXPECT_EQ(sourceInchangee(source), c.inchangee);
        EXPECT_EQ(sourceReecrite(source), c.reecrite);
    }
    // A file already absent when it was described does not count as unchanged, although nothing
    // has happened to it since.
    EXPECT_FALSE(sourceInchangee(decrireSource(QStringLiteral("/nulle/part/absent.vlx"))));
}

// A copy written by an earlier version of the program (no inode, the time in
// milliseconds) is still read; its picture never looks unchanged, so that its
// colouring goes into a file of its own rather than over the picture.
TEST(MagasinReprise, earlierVersionCopiesAreRead)
{
    Bac bac;
    // Kept as UTF-8 bytes because the length written in the header counts bytes, not characters.
    const QByteArray chemin = QFileInfo(bac.image).absoluteFilePath().toUtf8();
    const std::vector<uint8_t> bitmap = encoderBitmap(dessin(Couleur::rgb(1, 2, 3)));
    std::vector<uint8_t> octets{'Z', 'I', 'N', 'N', 'A', 'R', 'E', 'P'};
    // Nine words after the eight-byte signature, so the path starts at byte 44. The third is the
    // size of the picture file, 1234 is the time read back below, and the seventh and eighth are
    // the lengths of the path and the bitmap.
    for (const uint32_t mot : {1u, 1u, uint32_t(lireOctets(bac.image).size()), 0u, 1234u, 0u, uint32_t(chemin.size()),
                               uint32_t(bitmap.size()), 0u})
        ajouterU32(octets, mot);
    octets.insert(octets.end(), chemin.begin(), chemin.end());
    octets.insert(octets.end(), bitmap.begin(), bitmap.end());
    // Covers everything before it, signature and header included, so it is computed once the path
    // and the bitmap are in and appended last.
    const QByteArray somme = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(octets.data()), qsizetype(octets.size())),
        QCryptographicHash::Sha256);
    octets.insert(octets.end(), somme.begin(), somme.end());
    preparerDossierPrive(bac.etat);
    ecrireOctets(bac.magasin.fichier(bac.image), octets);
    // Sets the mode the store gives its own copies, 0600, so that the copy's content is what the
    // test is about.
    QFile::setPermissions(bac.magasin.fichier(bac.image), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const std::optional<Reprise> lue = bac.magasin.lire(bac.image);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->source.chemin, QString::fromUtf8(chemin));
    EXPECT_EQ(lue->source.modification, 1234);
    EXPECT_TRUE(lue->source.vlx);
    EXPECT_EQ(lue->image.pixel(2, 1), Couleur::rgb(1, 2, 3));
    EXPECT_FALSE(sourceInchangee(lue->source));
}

// A kill in the middle of a copy's write leaves its temporary file; the
// next start removes those of programs no longer running, and only those.
TEST(MagasinReprise, leftoverTemporaryFilesOfEndedProgramsRemoved)
{
    Bac bac;
    bac.magasin.ecrire(decrireSource(bac.image), dessin(Blanc));
    const QString copie = QFileInfo(bac.magasin.fichier(bac.image)).fileName();
    // 2147483647 for a 32-bit pid_t, far above the numbers Linux gives to processes, so no running
    // program has it.
    const QString fini = QString::number(std::numeric_limits<pid_t>::max());
    const QString vivant = QString::number(::getpid());
    // A temporary file is named after its copy, then ".~", the number of the process that wrote
    // it, a dash and a counter.
    const QStringList laisses = {copie + QStringLiteral(".~") + fini + QStringLiteral("-0"),
                                 copie + QStringLiteral(".~") + fini + QStringLiteral("-3")};
    // Each name misses one condition for removal: the copy itself has no temporary ending, the
    // second belongs to this running process, the third does not start with a copy's name, and the
    // last is a damaged copy set aside.
    const QStringList gardes = {copie, copie + QStringLiteral(".~") + vivant + QStringLiteral("-0"),
                                QStringLiteral("autre.~") + fini + QStringLiteral("-0"),
                                copie + QStringLiteral(".endommagee")};
    // The real copy is left out of the loop, as writing one byte there would destroy it.
    for (const QString &nom : laisses + gardes)
        if (nom != copie)
            ecrireOctets(QDir(bac.etat).filePath(nom), {1});
    bac.magasin.nettoyerTemporaires();
    QStringList attendus = gardes;
    attendus.sort();
    EXPECT_EQ(bac.fichiersEtat(), attendus);
}

TEST(MagasinReprise, recoveredNamesTakeNoExistingFile)
{
    QTemporaryDir d;
    const QString dossier = QDir(d.path()).absolutePath();
    const auto nom = [&](const char *n) { return dossier + u'/' + QString::fromUtf8(n); };
    EXPECT_EQ(nomRecupere(nom("canard.vlx")), nom("canard (récupéré).vlx"));
    creerFichiers(dossier, {QStringLiteral("canard (récupéré).vlx"), QStringLiteral("canard (récupéré 2).vlx")});
    // The plain name and number 2 are both taken, so the count goes on to 3.
    EXPECT_EQ(nomRecupere(nom("canard.vlx")), nom("canard (récupéré 3).vlx"));
    // Without an extension the addition goes at the very end of the name.
    EXPECT_EQ(nomRecupere(nom("sans extension")), nom("sans extension (récupéré)"));
}

TEST(EcrivainReprise, writesTheLastRequestAndRemovesItsCopy)
{
    Bac bac;
    const SourceReprise source = decrireSource(bac.image);
    {
        EcrivainReprise ecrivain(bac.magasin);
        // The requests come faster than they need be written; only the last has to be on disk, so
        // the ones before it may be skipped.
        for (uint8_t i = 1; i <= 20; ++i)
            ecrivain.demander(source, dessin(Couleur::rgb(i, i, i)));
        // Waits for the pending work, without which the read below could come too early. The
        // writer still takes requests afterwards, as the next ones show.
        ecrivain.terminer();
        const std::optional<Reprise> lue = bac.magasin.plusRecente();
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->image.pixel(2, 1), Couleur::rgb(20, 20, 20));

        // A request still waiting when the picture is dealt with is dropped.
        ecrivain.demander(source, dessin(Noir));
        // Whether the thread has already written the request or not, no copy may remain once this
        // is done.
        ecrivain.effacer(source.chemin);
        ecrivain.terminer();
        EXPECT_FALSE(bac.magasin.plusRecente());
    }
    {
        SCOPED_TRACE("a folder that cannot be made: nothing thrown, nothing written");
        // A regular file where the path needs a folder, so that zinnabel cannot be made under it,
        // even by root.
        QFile(bac.temp.filePath(QStringLiteral("fichier"))).open(QIODevice::WriteOnly);
        EcrivainReprise ecrivain(MagasinReprise(bac.temp.filePath(QStringLiteral("fichier/zinnabel"))));
        ecrivain.demander(source, dessin(Noir));
        // An exception leaving the thread would end the whole program, so getting past this call
        // is itself the check.
        ecrivain.terminer();
    }
}
