// The desktop's thumbnailer as a file manager runs it: "zinna-vignette -s %s
// %i %o" on each kind of picture, with the pictures of the open dialog, and
// without Qt's libraries for the pictures it makes itself.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "tests/support/Outils.h"
#include "vignettes/Vignettes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString Vignetteur = QStringLiteral(ZINNA_BINARY_DIR "/zinna-vignette");

struct Resultat {
    int code;
    QString erreurs;
};

// Runs the real program in a process of its own and waits up to a minute for it. A crash is turned
// into -1, which matches none of the codes 0, 1 and 2, so it cannot pass for a plain refusal.
Resultat lancer(const QStringList &arguments)
{
    QProcess processus;
    processus.start(Vignetteur, arguments);
    processus.waitForFinished(60000);
    return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
            QString::fromLocal8Bit(processus.readAllStandardError())};
}

// The folder is new for each test and deleted with it, so a test can count the files it finds
// there.
class ZinnaVignette : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin(const char *nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
};

} // namespace

// The picture written by the program is compared pixel for pixel with the one vignette() makes in
// this process, so the two cannot drift apart unnoticed. The 300 x 200 drawing comes to 128 x 85
// (128 * 200 / 300, rounded down), the 640 x 480 photo to 128 x 96.
TEST_F(ZinnaVignette, eachKindAsTheOpenDialogShowsIt)
{
    Bitmap dessin(300, 200);
    for (int y = 50; y < 150; ++y)
        for (int x = 100; x < 200; ++x)
            dessin.fixerPixel(x, y, Couleur::rgb(200, 30, 60));
    ecrireBitmap(dessin, chemin("mon dessin.vlx"));
    ecrireBitmap(dessin, chemin("dessin.bmp"));
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(qRgb(30, 120, 220));
    ASSERT_TRUE(photo.save(chemin("photo.jpeg"), "JPG"));
    QFile::copy(donneeTest(QStringLiteral("metafile/dessin.wmf")), chemin("carte.wmf"));

    const QString uri = QUrl::fromLocalFile(chemin("mon dessin.vlx")).toString(QUrl::FullyEncoded);
    // The space in the name has to be escaped here, or the URI row would pass without any escape
    // being decoded.
    ASSERT_TRUE(uri.contains(QLatin1String("%20")));
    const std::pair<QString, QString> entrees[] = {
        {chemin("mon dessin.vlx"), chemin("mon dessin.vlx")},
        {uri, chemin("mon dessin.vlx")},
        {chemin("dessin.bmp"), chemin("dessin.bmp")},
        {chemin("photo.jpeg"), chemin("photo.jpeg")},
        {chemin("carte.wmf"), chemin("carte.wmf")},
        {QUrl::fromLocalFile(chemin("carte.wmf")).toString(QUrl::FullyEncoded), chemin("carte.wmf")},
    };
    for (const auto &[entree, fichier] : entrees) {
        SCOPED_TRACE(entree.toStdString());
        const QString sortie = chemin("vignette.png");
        // A picture left by the previous row would hide a run that wrote nothing.
        QFile::remove(sortie);
        const Resultat r = lancer({QStringLiteral("-s"), QStringLiteral("128"), entree, sortie});
        ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
        const QImage faite(sortie, "PNG");
        const QImage attendue = vignette(fichier, 128, 96);
        // Two null images are equal, so a failure on both sides would pass the comparison below.
        ASSERT_FALSE(attendue.isNull());
        // QImage finds images of different formats unequal even when their pixels agree, hence the
        // conversion.
        EXPECT_EQ(faite.convertToFormat(QImage::Format_RGB32), attendue);
    }
}

TEST_F(ZinnaVignette, whatItCannotReadOrWasNotAskedFor)
{
    ecrireOctets(chemin("coupee.jpg"), {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0});
    ecrireOctets(chemin("abime.vlx"), {'B', 'M', 0, 0});
    ecrireOctets(chemin("texte.txt"), {'B', 'M'});
    // The rows that use this good drawing can only be refused for their arguments.
    ecrireBitmap(Bitmap(8, 8), chemin("bon.vlx"));
    // Opening a pipe for reading normally blocks until something opens it for writing, which never
    // happens here.
    ASSERT_EQ(mkfifo(QFile::encodeName(chemin("tube.jpg")).constData(), 0600), 0);
    const QString sortie = chemin("vignette.png");
    struct Ligne {
        const char *nom;
        QStringList arguments;
        int code;
    };
    // Code 1 stands for an input that gives no picture, 2 for a command line that is itself wrong.
    const Ligne lignes[] = {
        {"a damaged JPEG", {QStringLiteral("-s"), QStringLiteral("128"), chemin("coupee.jpg"), sortie}, 1},
        {"a damaged drawing", {QStringLiteral("-s"), QStringLiteral("128"), chemin("abime.vlx"), sortie}, 1},
        {"a missing file", {QStringLiteral("-s"), QStringLiteral("128"), chemin("absent.vlx"), sortie}, 1},
        {"not a picture", {QStringLiteral("-s"), QStringLiteral("128"), chemin("texte.txt"), sortie}, 1},
        {"a named pipe, never waited on", {QStringLiteral("-s"), QStringLiteral("128"), chemin("tube.jpg"), sortie}, 1},
        {"another host",
         {QStringLiteral("-s"), QStringLiteral("128"), QStringLiteral("file://serveur") + chemin("bon.vlx"), sortie},
         1},
        {"no size", {QStringLiteral("-s"), QStringLiteral("0"), chemin("bon.vlx"), sortie}, 2},
        {"a size in letters", {QStringLiteral("-s"), QStringLiteral("12a"), chemin("bon.vlx"), sortie}, 2},
        {"too large", {QStringLiteral("-s"), QStringLiteral("1025"), chemin("bon.vlx"), sortie}, 2},
        {"no output", {QStringLiteral("-s"), QStringLiteral("128"), chemin("bon.vlx")}, 2},
    };
    for (const Ligne &l : lignes) {
        SCOPED_TRACE(l.nom);
        EXPECT_EQ(lancer(l.arguments).code, l.code);
        EXPECT_FALSE(QFile::exists(sortie));
    }
    // The five are the four files written above and the pipe, which QDir lists only with the
    // System filter.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::System).size(), 5) << "no temporary file left";
}

TEST_F(ZinnaVignette, startsWithoutQt)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), Vignetteur});
    ASSERT_TRUE(readelf.waitForFinished(60000));
    const QString dependances = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    // Proves that readelf gave its list: an empty output would hold no libQt either and pass the
    // next check.
    ASSERT_TRUE(dependances.contains(QLatin1String("NEEDED")));
    EXPECT_FALSE(dependances.contains(QLatin1String("libQt"))) << dependances.toStdString();
}
