// Small pictures of picture files: the JPEG decoded at a reduced scale,
// metafiles played small, damaged files, and the desktop's cache in front of
// them.
#include "platform/cache/CacheVignettes.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/jpeg/LectureJpeg.h"
#include "platform/valeurs/BitmapQt.h"
#include "sheet/Conversion_Fichiers.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"
#include "vignettes/Vignettes.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <span>

namespace {

// A photo-like JPEG: a gradient with a dark disc in the middle.
QByteArray photo(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 255 / largeur, y * 255 / hauteur, 128));
    {
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(QPoint(largeur / 2, hauteur / 2), largeur / 5, largeur / 5);
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 90);
    return octets;
}

// Copies nothing: the span holds only as long as octets lives and is not changed.
std::span<const uint8_t> vue(const QByteArray &octets)
{
    return {reinterpret_cast<const uint8_t *>(octets.constData()), size_t(octets.size())};
}

// The mean difference per channel between two pictures of one size.
double ecart(const QImage &a, const QImage &b)
{
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Divided by three channels a pixel: pictures that differ by 30 in red alone are 10 apart.
    return somme / (3.0 * a.width() * a.height());
}

} // namespace

// The expected sizes are the whole picture at an eighth, a quarter, a half and full scale. A side
// of 200 is met exactly by 1600 / 8, while 201 needs the next step, 400. A side beyond the full
// size, or 0, gives the whole picture.
TEST(LireJpegReduit, theSmallestScaleThatStillGivesTheSize)
{
    const QByteArray octets = photo(1600, 1200);
    struct Ligne {
        int cote;
        QSize attendue;
    };
    const Ligne lignes[] = {
        {128, {200, 150}}, {200, {200, 150}},    {201, {400, 300}},    {256, {400, 300}},
        {700, {800, 600}}, {1600, {1600, 1200}}, {5000, {1600, 1200}}, {0, {1600, 1200}},
    };
    for (const Ligne &l : lignes) {
        SCOPED_TRACE(l.cote);
        const Bitmap image = lireJpegReduit(vue(octets), l.cote);
        EXPECT_EQ(rectangleDe(image).size(), l.attendue);
    }
}

TEST(Vignette, aJpegLooksLikeQtsOwnScaledDecode)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("photo.jpeg"));
    const QByteArray octets = photo(1600, 1200);
    QFile fichier(nom);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size());
    // Closing flushes the buffered bytes, so that the readers below, which open the file by name,
    // find all of it.
    fichier.close();
    for (const int cote : {128, 256}) {
        SCOPED_TRACE(cote);
        const QImage obtenue = vignette(nom, cote, 96);
        // 1600 x 1200 is four to three, so the longer side fills the square: 128 x 96, then 256 x
        // 192.
        ASSERT_EQ(obtenue.size(), QSize(cote, cote * 3 / 4));
        const QImage attendue = QImage(nom).scaled(obtenue.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Two decoders and two ways of scaling do not agree to the last bit, so a mean difference
        // under 3 levels out of 255 passes.
        EXPECT_LT(ecart(obtenue, attendue), 3.0);
    }
}

TEST(Vignette, metafilesPlayedAtTheSmallSize)
{
    // Played small, a metafile looks like itself played whole and scaled down.
    for (const char *nom : {"metafile/dessin.wmf", "metafile/dessin.emf"}) {
        SCOPED_TRACE(nom);
        const QString fichier = donneeTest(QLatin1String(nom));
        const QImage image = vignette(fichier, 64, 96);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(std::max(image.width(), image.height()), 64);
        const QImage entiere = versImageQt(*ConvertirFichier(fichier, 96));
        // Unless the whole drawing is wider than 64, the comparison would not show that anything
        // was made smaller.
        ASSERT_GT(entiere.width(), 64);
        const QImage attendue = entiere.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Lines drawn at the small size and lines scaled down to it do not cover the same pixels,
        // so the limit is wider than for the photo.
        EXPECT_LT(ecart(image, attendue), 12.0);
        // A drawing with few marks is itself close to white, and a blank picture might pass the
        // limit above. The picture must therefore also differ from plain white.
        QImage blanche(image.size(), QImage::Format_RGB32);
        blanche.fill(Qt::white);
        EXPECT_GT(ecart(image, blanche), 1.0) << "nothing drawn";
    }
}

TEST(Vignette, aFileItCannotShowGivesNothing)
{
    QTemporaryDir dossier;
    const QByteArray octets = photo(64, 48);
    // Files that are empty, cut half way, or only a few bytes long. A null picture is the one sign
    // of failure expected: an exception that came out of vignette would fail the test.
    const std::pair<const char *, std::vector<uint8_t>> fichiers[] = {
        {"vide.jpg", {}},
        {"coupe.jpg", std::vector<uint8_t>(octets.begin(), octets.begin() + octets.size() / 2)},
        {"entete.jpg", {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0}},
        {"abime.bmp", {'B', 'M', 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0, 1, 2, 3}},
        {"abime.vlx", {'B', 'M', 0, 0}},
        {"abime.emf", {1, 0, 0, 0}},
        {"texte.txt", {'B', 'M'}},
    };
    for (const auto &[nom, contenu] : fichiers) {
        SCOPED_TRACE(nom);
        ecrireOctets(dossier.filePath(QLatin1String(nom)), contenu);
        EXPECT_TRUE(vignette(dossier.filePath(QLatin1String(nom)), 128, 96).isNull());
    }
    EXPECT_TRUE(vignette(dossier.filePath(QStringLiteral("absent.bmp")), 128, 96).isNull());
}

TEST(VignetteEnCache, madeOnceThenTakenFromTheDesktopsCache)
{
    DossiersXdg xdg;
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("dessin.vlx"));
    ecrireBitmap(Bitmap(80, 60), nom);
    const QImage faite = vignetteEnCache(nom, 128, 96);
    // Both sides are under 128, so the picture keeps its own size.
    ASSERT_EQ(faite.size(), QSize(80, 60));
    ASSERT_TRUE(QFile::exists(cheminEnCache(nom, 128)));

    // The file manager's picture of the same file, in another colour: used.
    QImage autre(80, 60, QImage::Format_RGB32);
    autre.fill(qRgb(255, 0, 255));
    // The drawing itself stays as it was, so magenta in the next answer can only have come from
    // the cache.
    ecrireVignetteEnCache(QFileInfo(nom), autre);
    EXPECT_EQ(vignetteEnCache(nom, 128, 96).pixel(40, 30), qRgb(255, 0, 255));
}

TEST(VignetteEnCache, aDamagedFileIsNotReadAgainUntilItChanges)
{
    DossiersXdg xdg;
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("coupee.jpg"));
    const QByteArray octets = photo(64, 48);
    ecrireOctets(nom, std::vector<uint8_t>(octets.begin(), octets.begin() + octets.size() / 2));
    // Read before the first try, so that the repaired file can be given the very time under which
    // the failure was noted.
    const QDateTime temps = QFileInfo(nom).lastModified();
    EXPECT_TRUE(vignetteEnCache(nom, 128, 96).isNull());
    EXPECT_TRUE(echecEnCache(QFileInfo(nom)));

    // Made whole again behind the cache's back, at the same time: still the
    // failure, the file is not decoded again.
    const auto remettre = [&](const QDateTime &quand) {
        ecrireOctets(nom, std::vector<uint8_t>(octets.begin(), octets.end()));
        // Writing the bytes gave the file a new time, so the wanted one is set afterwards.
        // ReadWrite opens it without emptying it, which WriteOnly alone would do.
        QFile fichier(nom);
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichier.setFileTime(quand, QFileDevice::FileModificationTime));
    };
    // With its old time the whole photo still counts as the damaged file, which is why the null
    // answer here is the right one.
    remettre(temps);
    EXPECT_TRUE(vignetteEnCache(nom, 128, 96).isNull());
    // A full minute makes a difference even where times are compared in whole seconds.
    remettre(temps.addSecs(60));
    EXPECT_EQ(vignetteEnCache(nom, 128, 96).size(), QSize(64, 48)) << "a changed file is tried again";

    EXPECT_TRUE(vignetteEnCache(dossier.filePath(QStringLiteral("absente.jpg")), 128, 96).isNull());
    EXPECT_TRUE(vignetteEnCache(dossier.filePath(QStringLiteral("texte.txt")), 128, 96).isNull());
    // A missing file gives no picture but leaves no failure behind, unlike the damaged one above.
    EXPECT_FALSE(echecEnCache(QFileInfo(dossier.filePath(QStringLiteral("absente.jpg")))));
}
