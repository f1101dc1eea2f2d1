// Every kind of picture the tool reads, made at test time, and the French
// message of each file it cannot read.
#include "createur/Entree.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/valeurs/Bitmap.h"
#include "platform/valeurs/BitmapQt.h"
#include "tests/support/Outils.h"
#include "tests/support/Photos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// A black square on white, 120 x 80.
QImage carre()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The square covers x 40 to 79 and y 20 to 59, so later checks take (60, 40) as black and (10,
    // 10) as white. The painter is a temporary: it ends with this statement, before the image is
    // returned.
    QPainter(&image).fillRect(40, 20, 40, 40, Qt::black);
    return image;
}

// A failed ASSERT leaves this helper alone and marks the test failed; the calling test carries on.
// The file is flushed and closed when `f` goes out of scope, so callers can read it straight after
// the call.
void ecrireTexte(const QString &nom, const QByteArray &texte)
{
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
}

class Entree : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so tests share no files, and the folder goes
    // with its contents when the fixture is destroyed.
    QTemporaryDir dossier;
    QString nom(const char *fichier) const { return dossier.filePath(QLatin1String(fichier)); }
};

// Makes the same square in each format, reads it back and samples one dark and one light point.
// The PNG and the JPEG must come first, because the outside converters take them as their input.
TEST_F(Entree, chaqueFormatDonneLeCarre)
{
    ASSERT_TRUE(carre().save(nom("carre.png")));
    // Qt writes no GIF: ImageMagick makes it.
    ASSERT_EQ(executer(QStringLiteral("convert '%1' '%2'").arg(nom("carre.png"), nom("carre.gif"))), 0);
    // Saved at quality 95 because heif-enc compresses it a second time, and the square must still
    // pass the grey limits below.
    ASSERT_TRUE(carre().save(nom("carre.jpg"), nullptr, 95));
    // A phone's HEIC photo, made by libheif's own encoder.
    ASSERT_EQ(
        executer(QStringLiteral("heif-enc -q 95 '%1' -o '%2' >/dev/null").arg(nom("carre.jpg"), nom("carre.heic"))), 0);
    for (const char *format : {"png", "jpg", "bmp", "gif", "tiff", "webp", "heic"}) {
        const QString fichier = nom("carre.") + QLatin1String(format);
        // PNG, JPEG, GIF and HEIC already exist here, so the short-circuit leaves them alone; BMP,
        // TIFF and WebP are written now, with Qt choosing the format from the extension.
        ASSERT_TRUE(QFile::exists(fichier) || carre().save(fichier, nullptr, 95)) << format;
        const QImage lue = lireImage(fichier);
        EXPECT_EQ(lue.size(), QSize(120, 80)) << format;
        // Limits of 60 and 200, rather than exact black and white, leave room for the lossy
        // formats.
        EXPECT_LT(qGray(lue.pixel(60, 40)), 60) << format;
        EXPECT_GT(qGray(lue.pixel(10, 10)), 200) << format;
    }
    // This format is written by the project's own encoder instead of Qt, and the pixel must come
    // back exactly as opaque black.
    ecrireBitmap(depuisImageQt(carre()), nom("carre.vlx"));
    EXPECT_EQ(lireImage(nom("carre.vlx")).pixel(60, 40), 0xFF000000u);

    ecrireTexte(nom("carre.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'>"
                                  "<rect x='40' y='20' width='40' height='40'/></svg>");
    const QImage svg = lireImage(nom("carre.svg"));
    // Drawings are enlarged to fit 1460 x 920 with their proportions kept: 120 x 80 grows 11.5
    // times, and the height is the side that stops it. The centre (690, 460) is therefore the
    // drawing's (60, 40), inside the square.
    EXPECT_EQ(svg.size(), QSize(1380, 920)); // twice the largest page
    EXPECT_LT(qGray(svg.pixel(690, 460)), 60);
    EXPECT_GT(qGray(svg.pixel(100, 100)), 200);

    {
        QPdfWriter pdf(nom("carre.pdf"));
        // At 72 dots per inch one painter unit is one point, so the square is 200 points wide and
        // can be found again from the page's size in points.
        pdf.setResolution(72);
        // Declared after the writer so that it is destroyed first, which ends the painting. The
        // enclosing block then completes the file before it is read.
        QPainter peintre(&pdf);
        peintre.fillRect(100, 100, 200, 200, Qt::black);
        pdf.newPage();
        peintre.fillRect(0, 0, 50, 50, Qt::black);
    }
    const QImage page = lireImage(nom("carre.pdf"));
    ASSERT_FALSE(page.isNull());
    // 595 x 842 is A4 in points. Scaling the point (200, 200) by the size of the image received
    // keeps the check independent of the resolution chosen by the reader, and it falls well inside
    // the square.
    EXPECT_LT(qGray(page.pixel(page.width() * 200 / 595, page.height() * 200 / 842)), 60);
    EXPECT_GT(qGray(page.pixel(10, 10)), 200) << "the first page only";

    for (const char *metafichier : {"metafile/dessin.wmf", "metafile/dessin.emf"})
        EXPECT_FALSE(lireImage(donneeTest(QLatin1String(metafichier))).isNull()) << metafichier;
}

TEST_F(Entree, fichiersIllisibles)
{
    QByteArray png;
    {
        ASSERT_TRUE(carre().save(nom("entier.png")));
        QFile f(nom("entier.png"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    // The QByteArray constructor copies the bytes, so they outlive the vector, which ends with the
    // lambda.
    const QByteArray bmp = [] {
        const std::vector<uint8_t> octets = encoderBitmap(depuisImageQt(carre()));
        return QByteArray(reinterpret_cast<const char *>(octets.data()), qsizetype(octets.size()));
    }();
    // Each row gives a name, the contents and the whole message expected. An empty .jpg counts as
    // an unknown kind of file, while plain text named .heic or .emf counts as a damaged picture.
    // SVG and PDF have wordings of their own.
    struct {
        const char *fichier;
        QByteArray contenu;
        const char *message;
    } const cas[] = {
        {"coupee.png", png.left(png.size() / 2), "Image endommagée ou illisible : coupee.png"},
        {"lettre.txt", "Bonjour", "Ce type de fichier n'est pas une image connue : lettre.txt"},
        {"vide.jpg", "", "Ce type de fichier n'est pas une image connue : vide.jpg"},
        {"faux.svg", "<svg", "Dessin SVG endommagé ou illisible : faux.svg"},
        {"faux.pdf", "%PDF-1.4\n", "Document PDF endommagé, protégé ou illisible : faux.pdf"},
        {"coupe.vlx", bmp.left(60), "Image endommagée ou illisible : coupe.vlx"},
        {"faux.emf", "pas un métafichier", "Image endommagée ou illisible : faux.emf"},
        {"faux.heic", "pas une photo", "Image endommagée ou illisible : faux.heic"},
    };
    for (const auto &c : cas) {
        ecrireTexte(nom(c.fichier), c.contenu);
        // The message must show the bare file name, without its folder. The expected text goes
        // through fromUtf8 because it holds accented letters.
        EXPECT_EQ(messageDe([&] { lireImage(nom(c.fichier)); }), QString::fromUtf8(c.message)) << c.fichier;
    }
    EXPECT_EQ(messageDe([&] { lireImage(nom("absent.png")); }), QStringLiteral("Fichier introuvable : absent.png"));
    // A folder is answered like a missing file. Its temporary name changes at each run, so the
    // comparison stops after the 19 characters of "Fichier introuvable".
    EXPECT_EQ(messageDe([&] { lireImage(dossier.path()); }).left(19), QStringLiteral("Fichier introuvable"));
}

} // namespace

TEST_F(Entree, unDessinSvgNeMontreQueCeQuIlContient)
{
    // A canary picture beside the drawing, which the drawing points at in
    // every way a file can be reached; and a blue picture held in the
    // drawing itself.
    QImage rouge(40, 40, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(nom("canari.png")));
    QImage bleu(40, 40, QImage::Format_RGB32);
    bleu.fill(Qt::blue);
    QByteArray png;
    // The buffer writes straight into `png`, which gives the encoded picture without a file, ready
    // for the data: address below.
    QBuffer tampon(&png);
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly) && bleu.save(&tampon, "PNG"));
    // The drawing goes one folder below the canary, so that the relative address ../canari.png
    // really leads to it.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dessins")));
    const QString canari = nom("canari.png");
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='160' height='80'>"
        "<image x='0' y='0' width='40' height='40' xlink:href='"
        + canari.toUtf8()
        + "'/>"
          "<image x='40' y='0' width='40' height='40' xlink:href='../canari.png'/>"
          "<image x='80' y='0' width='40' height='40' xlink:href='file://"
        + canari.toUtf8()
        + "'/>"
          "<image x='120' y='0' width='40' height='40' href='"
        + canari.toUtf8()
        + "'/>"
          "<defs><g id='loin'><image width='40' height='40' xlink:href='"
        + canari.toUtf8()
        + "'/></g></defs>"
          "<use x='0' y='40' xlink:href='#loin'/>"
          "<image x='120' y='40' width='40' height='40' xlink:href='data:image/png;base64,"
        + png.toBase64()
        + "'/>"
          "</svg>";
    ecrireTexte(nom("dessins/piege.svg"), svg);
    // The same drawing compressed, as .svgz files are.
    ASSERT_EQ(executer(QStringLiteral("gzip -c '%1' > '%2'").arg(nom("dessins/piege.svg"), nom("dessins/piege.svgz"))),
              0);
    for (const char *fichier : {"dessins/piege.svg", "dessins/piege.svgz"}) {
        SCOPED_TRACE(fichier);
        const QImage image = lireImage(nom(fichier));
        // 160 x 80 grows 9.125 times, stopped here by the width, so each 40-unit picture takes 365
        // pixels.
        ASSERT_EQ(image.size(), QSize(1460, 730));
        // The points tested are x = 180, 545, 910 and 1275, close to the middle of each picture.
        // Exact white shows that the reference drew nothing, not even a placeholder.
        for (int quart = 0; quart < 4; ++quart)
            EXPECT_EQ(image.pixel(quart * 365 + 180, 180), 0xFFFFFFFFu) << "canary drawn at quarter " << quart;
        EXPECT_EQ(image.pixel(180, 540), 0xFFFFFFFFu) << "canary drawn through <use>";
        // Guards against refusing too much: a reader that dropped every picture would pass the
        // checks above and fail here.
        EXPECT_EQ(image.pixel(3 * 365 + 180, 540), 0xFF0000FFu) << "embedded picture lost";
    }
}

TEST_F(Entree, unPdfNeMontreQueCeQuIlContient)
{
    // A picture whose data the document says is in another file (a JPEG
    // canary beside it), drawn over the whole page.
    QImage rouge(40, 40, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(nom("canari.jpg"), "JPG"));
    // The image stream is empty: /F names the outside file and /FFilter says that its data is
    // JPEG. The matrix 200 0 0 200 stretches the image over the whole 200 x 200 page. /Length 31
    // counts the drawing line with its newline, so it must change with that line.
    ecrireTexte(
        nom("piege.pdf"),
        "%PDF-1.4\n"
        "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
        "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
        "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /XObject << /Im1 5 0 R >> >>"
        " /Contents 4 0 R >> endobj\n"
        "4 0 obj << /Length 31 >>\nstream\nq 200 0 0 200 0 0 cm /Im1 Do Q\nendstream\nendobj\n"
        "5 0 obj << /Type /XObject /Subtype /Image /Width 40 /Height 40 /ColorSpace /DeviceRGB"
        " /BitsPerComponent 8 /Length 0 /F ("
            + nom("canari.jpg").toUtf8()
            + ") /FFilter /DCTDecode >>\n"
              "stream\nendstream\nendobj\n"
              "trailer << /Root 1 0 R >>\n%%EOF\n");
    const QImage page = lireImage(nom("piege.pdf"));
    ASSERT_FALSE(page.isNull());
    const QRgb milieu = page.pixel(page.width() / 2, page.height() / 2);
    // The red canary would give a difference near 255, while white, black or any grey gives 0. The
    // test thus accepts whatever neutral colour the reader leaves in place of the picture.
    EXPECT_LT(qRed(milieu) - qGreen(milieu), 100) << "canary drawn";
}

TEST_F(Entree, unePhotoEstLueDeboutEtPasPlusGrandeQueLaPage)
{
    // A photo larger than the page needs, stored sideways: decoded scaled,
    // then turned upright.
    QImage grande(3000, 1500, QImage::Format_RGB32);
    QPainter peintre(&grande);
    const QRgb couleurs[] = {qRgb(220, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 220), qRgb(255, 255, 255)};
    // Quarters run red, green, blue, white from the top left, row by row: q = 2 gives x = 0, y =
    // 750. With four different colours, a wrong turn or a mirror image shows.
    for (int q = 0; q < 4; ++q)
        peintre.fillRect(q % 2 * 1500, q / 2 * 750, 1500, 750, QColor(couleurs[q]));
    // The painter lives until the end of the test, so it must be ended by hand before the image is
    // saved.
    peintre.end();
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly) && grande.save(&tampon, "JPG", 90));
    const std::vector<uint8_t> octets(jpeg.begin(), jpeg.end());
    ecrireOctets(nom("couchee.jpg"), avecOrientation(octets, 6, true));
    const QImage lue = lireImage(nom("couchee.jpg"));
    // Orientation 6 asks for a quarter turn clockwise: 3000 x 1500 becomes 1500 x 3000, then
    // shrinks to a height of 920, which gives a width of 460.
    EXPECT_EQ(lue.size(), QSize(460, 920));
    EXPECT_EQ(quartiers(depuisImageQt(lue)), QuartiersDebout[6]);

    // A picture over the program's largest size is said to be too large.
    std::vector<uint8_t> enorme = octets;
    // Finds the baseline frame header, FF C0. After the marker come two bytes of length and one of
    // precision, then the height at i + 5 and the width at i + 7, high byte first.
    for (size_t i = 0; i + 8 < enorme.size(); ++i)
        if (enorme[i] == 0xFF && enorme[i + 1] == 0xC0) {
            // Both sides become 0xFDE8, or 65000, which announces 4225 million points. The
            // compressed data stays that of the small photo, so the refusal has to come from the
            // announced size.
            enorme[i + 5] = enorme[i + 7] = 0xFD;
            enorme[i + 6] = enorme[i + 8] = 0xE8;
            break;
        }
    ecrireOctets(nom("enorme.jpg"), enorme);
    EXPECT_EQ(messageDe([&] { lireImage(nom("enorme.jpg")); }),
              QStringLiteral("Image trop grande (plus de 134 millions de points) : enorme.jpg"));
}
