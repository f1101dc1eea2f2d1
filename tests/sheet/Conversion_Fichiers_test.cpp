// The picture loader: the kind of a file, missing files, the assertion for
// unaccepted kinds, JPEG decoding against the reference decoder, and damaged
// files of each kind.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/valeurs/BitmapQt.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/Conversion_Fichiers.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the text of the Erreur that loading `nom` raises, or an empty string when the load ends
// without one, whether it gave a picture or nothing. A test that expects an error text therefore
// also fails if the file loads. Another type of exception is not caught here and fails the test by
// itself.
QString messageDe(const QString &nom)
{
    try {
        ConvertirFichier(nom);
    } catch (const Erreur &e) {
        return e.message();
    }
    return {};
}

// A picture with smooth gradients, edges and noise, so that every stage of
// the decoder (transform, up-sampling, smoothing) shows in the pixels.
QImage imageEssai(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run, so a mismatch can be reproduced. The
    // unsigned product wraps around by definition, and the shift by 28 keeps the top four bits, a
    // noise of 0 to 15.
    uint32_t graine = 12345;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            graine = graine * 1103515245u + 12345u;
            const int bruit = int(graine >> 28);
            // The mask on the red makes a sharp edge where ramp and noise pass 255: at x = 202 of
            // 203 the ramp is 253, and with a noise of 15 the sum 268 becomes 12. Blue needs no
            // mask, as it reaches 215 at most.
            image.setPixel(x, y,
                           qRgb((x * 255 / largeur + bruit) & 255, (y * 255 / hauteur) & 255,
                                ((x / 8 + y / 8) % 2) * 200 + bruit));
        }
    return image;
}

// Must return void, as the ASSERT macros leave the function with a bare return. They leave only
// this helper: the calling test goes on with its next file.
void attendreIdentiques(const Bitmap &lu, const QImage &reference)
{
    // The sizes come first because the loops below read both pictures with the reference's bounds.
    // A reference that could not be read has width 0 and stops here too.
    ASSERT_EQ(lu.largeur(), reference.width());
    ASSERT_EQ(lu.hauteur(), reference.height());
    EXPECT_EQ(lu.format().bitsParPixel, 24);
    // A grey JPEG gives a grey reference; in RGB32 its pixels compare with those of the 24-bit
    // picture.
    const QImage attendu = reference.convertToFormat(QImage::Format_RGB32);
    const QImage obtenu = versImageQt(lu);
    // Differences are counted so that a bad decode gives one failure with its extent, not one for
    // each pixel.
    int differents = 0;
    for (int y = 0; y < attendu.height(); ++y)
        for (int x = 0; x < attendu.width(); ++x)
            differents += attendu.pixel(x, y) != obtenu.pixel(x, y);
    EXPECT_EQ(differents, 0);
}

} // namespace

TEST(TypeFichier, lastThreeLettersInUpperCaseAndJpeg)
{
    // The letters count, not a dot: "dessinbmp" and "a.b/xemf" have none before their kind. The
    // last three letters of "chat.jpeg" would be PEG, so that ending needs its own rule to give
    // JPG.
    const std::pair<const char *, const char *> cas[] = {
        {"chat.Vlx", "VLX"},  {"CHAT.VLX", "VLX"}, {"chat.jpeg", "JPG"}, {"chat.JPEG", "JPG"},
        {"dessinbmp", "BMP"}, {"a.b/xemf", "EMF"}, {"chat.gif", "GIF"},  {"x.tar.ico", "ICO"},
    };
    for (const auto &[nom, type] : cas)
        EXPECT_EQ(typeFichier(QString::fromUtf8(nom)), QString::fromUtf8(type)) << nom;
}

TEST(ConvertirFichier, missingFilesFoldersAndEmptyNamesGiveNothing)
{
    QTemporaryDir dossier;
    // A folder with an accepted ending: it exists, so an existence test alone would let it through
    // to the reader.
    QDir(dossier.path()).mkdir(QStringLiteral("rep.bmp"));
    EXPECT_FALSE(ConvertirFichier(QString()));
    EXPECT_FALSE(ConvertirFichier(dossier.filePath(QStringLiteral("absent.bmp"))));
    EXPECT_FALSE(ConvertirFichier(dossier.filePath(QStringLiteral("rep.bmp"))));
    // Even an unaccepted kind is first of all missing.
    EXPECT_FALSE(ConvertirFichier(dossier.filePath(QStringLiteral("absent.gif"))));
}

TEST(ConvertirFichier, unacceptedKindRaisesTheAssertion)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("chat.gif"));
    // The file has to exist, since a missing one gives nothing before its kind is looked at.
    ecrireOctets(nom, {'G', 'I', 'F'});
    EXPECT_EQ(messageDe(nom), QStringLiteral("Echec de l'assert (Conversion_Fichiers, ligne 33)"));
}

TEST(ConvertirFichier, jpegMatchesTheReferenceDecoderPixelForPixel)
{
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("source.ppm"));
    // 203 x 117 is no multiple of 8 or 16 (203 = 12 x 16 + 11, 117 = 7 x 16 + 5), so the blocks at
    // the right and bottom edges are only partly filled with picture.
    ASSERT_TRUE(imageEssai(203, 117).save(source, "PPM"));
    // Files made by third-party encoders with various settings; the reference
    // is the same library's command-line decoder with its defaults.
    const std::pair<const char *, const char *> fabriques[] = {
        {"base.jpg", "cjpeg -quality 75 '%1' > '%2'"},
        {"fort.JPEG", "cjpeg -quality 20 -sample 2x2 '%1' > '%2'"},
        {"progressif.jpeg", "cjpeg -progressive -sample 2x1 '%1' > '%2'"},
        {"gris.jpg", "cjpeg -grayscale '%1' > '%2'"},
        {"magick.jpg", "convert '%1' -quality 85 -sampling-factor 4:2:0 '%2'"},
        {"restart.jpg", "cjpeg -restart 1 -optimize '%1' > '%2'"},
        {"cmyk.jpg", "convert '%1' -colorspace CMYK -quality 90 '%2'"}, // Adobe's inverted CMYK
    };
    for (const auto &[nom, commande] : fabriques) {
        SCOPED_TRACE(nom);
        const QString jpeg = dossier.filePath(QString::fromUtf8(nom));
        const QString reference = jpeg + QStringLiteral(".pnm");
        // The encoders and djpeg must be installed: a command that fails ends the test here, it
        // does not skip the file.
        ASSERT_EQ(executer(QString::fromUtf8(commande).arg(source, jpeg)), 0);
        ASSERT_EQ(executer(QStringLiteral("djpeg -pnm '%1' > '%2'").arg(jpeg, reference)), 0);
        const std::optional<Bitmap> lu = ConvertirFichier(jpeg);
        ASSERT_TRUE(lu);
        attendreIdentiques(*lu, QImage(reference));
    }
}

TEST(ConvertirFichier, damagedFilesByKind)
{
    QTemporaryDir dossier;
    const QString vlx = dossier.filePath(QStringLiteral("abime.vlx"));
    const QString jpg = dossier.filePath(QStringLiteral("abime.jpg"));
    const QString bmp = dossier.filePath(QStringLiteral("abime.bmp"));
    const QString ico = dossier.filePath(QStringLiteral("abime.ico"));
    // The same five bytes go into the .vlx and the .bmp, so only the kind of the file can explain
    // their different outcomes below.
    ecrireOctets(vlx, {'B', 'M', 1, 2, 3});
    ecrireOctets(jpg, {0xFF, 0xD8, 0xFF, 0xE0, 0, 3});
    ecrireOctets(bmp, {'B', 'M', 1, 2, 3});
    ecrireOctets(ico, {0, 0, 1, 0, 9});

    // A damaged .vlx drawing and a damaged icon show as empty pictures, silently.
    const std::optional<Bitmap> vide = ConvertirFichier(vlx);
    // A damaged drawing gives a Bitmap that is empty, unlike a missing file, which gives no Bitmap
    // at all.
    ASSERT_TRUE(vide);
    EXPECT_TRUE(vide->vide());
    const std::optional<Bitmap> icone = ConvertirFichier(ico);
    ASSERT_TRUE(icone);
    EXPECT_TRUE(icone->vide());
    // The others name the reader's error.
    EXPECT_TRUE(messageDe(jpg).startsWith(QStringLiteral("Erreur JPEG #"))) << qPrintable(messageDe(jpg));
    EXPECT_EQ(messageDe(bmp), QStringLiteral("Image bitmap incorrecte"));
}

TEST(ConvertirFichier, truncatedAndOversizedJpegs)
{
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("s.ppm"));
    ASSERT_TRUE(imageEssai(64, 48).save(source, "PPM"));
    const QString jpeg = dossier.filePath(QStringLiteral("s.jpg"));
    ASSERT_EQ(executer(QStringLiteral("cjpeg '%1' > '%2'").arg(source, jpeg)), 0);
    std::vector<uint8_t> octets = lireOctets(jpeg);

    // Cut inside the header or inside the picture's data: an error, no picture.
    for (const size_t longueur : {size_t(100), octets.size() * 2 / 3}) {
        const QString tronque = dossier.filePath(QStringLiteral("tronque.jpg"));
        ecrireOctets(tronque, std::vector<uint8_t>(octets.begin(), octets.begin() + qsizetype(longueur)));
        // A partly decoded picture returned without an Erreur would leave the message empty and
        // fail here.
        EXPECT_TRUE(messageDe(tronque).startsWith(QStringLiteral("Erreur JPEG #"))) << longueur;
    }

    // A frame header claiming 65000 x 65000 pixels is refused before decoding.
    for (size_t i = 0; i + 8 < octets.size(); ++i)
        if (octets[i] == 0xFF && octets[i + 1] == 0xC0) {
            // After the two marker bytes come two of length and one of precision, then height and
            // width, high byte first: 0xFDE8 is 253 x 256 + 232 = 65000. Were no such marker
            // found, the file would stay valid and the check below would fail.
            octets[i + 5] = octets[i + 7] = 0xFD;
            octets[i + 6] = octets[i + 8] = 0xE8;
            break;
        }
    const QString enorme = dossier.filePath(QStringLiteral("enorme.jpg"));
    ecrireOctets(enorme, octets);
    EXPECT_TRUE(messageDe(enorme).startsWith(QStringLiteral("Erreur JPEG #")));
}

TEST(ConvertirFichier, bmpKeepsItsFormWhileVlxBecomesTwentyFourBits)
{
    FormatPixel indexe;
    indexe.bitsParPixel = 8;
    // Black has index 0, so pixels left at zero bytes would read back black. The check of (0, 0)
    // at the end expects white there, the colour of a pixel nobody has set.
    indexe.tableCouleurs = {Noir, Blanc, Couleur::rgb(200, 10, 20)};
    Bitmap image(5, 3, indexe);
    image.fixerPixel(2, 1, Couleur::rgb(200, 10, 20));
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("chat.bmp"));
    const QString vlx = dossier.filePath(QStringLiteral("chat.vlx"));
    ecrireBitmap(image, bmp);
    ecrireBitmap(image, vlx);

    const std::optional<Bitmap> commeBmp = ConvertirFichier(bmp);
    const std::optional<Bitmap> commeVlx = ConvertirFichier(vlx);
    // Both must hold a picture before the lines below dereference them.
    ASSERT_TRUE(commeBmp && commeVlx);
    EXPECT_EQ(commeBmp->format().bitsParPixel, 8);
    EXPECT_EQ(commeVlx->format().bitsParPixel, 24);
    for (const Bitmap *lu : {&*commeBmp, &*commeVlx}) {
        EXPECT_EQ(lu->pixel(2, 1), Couleur::rgb(200, 10, 20));
        EXPECT_EQ(lu->pixel(0, 0), Blanc);
    }
}
