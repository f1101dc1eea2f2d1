// The icon reader: icons written by ImageMagick against its own decoding over
// white, the AND mask, the choice of the image, damaged files.
#include "platform/codecs/ico/LectureIcone.h"
#include "tests/support/Octets.h"
#include "tests/support/Outils.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks lireIcone against a third-party decoder and on a tiny hand-built icon. In the first test
// ImageMagick writes an icon and decodes it over white to raw RGB, and the two decodings are
// compared pixel by pixel. For the rest, icone1Bit() builds 86 valid bytes and the damage cases
// spoil copies of them, so the offsets used there depend on its layout. Both tables feed
// parameterized tests, named after their first field.
struct IconeTierce {
    const char *nom;
    const char *options; // turn ImageMagick's rose into the icon
    const char *image;   // the image ImageMagick is to decode, in its numbering
    int cote;
    int ecart; // ImageMagick blends alpha in 16 bits: its rounding may differ by 1
};

// The last row stores the sizes in the order 16, 48, 32, so [1] is the 48 pixel image; taking the
// first or the last would fail the size check. The alpha formulas give a ramp across (i/w), a ramp
// down (j/h) or a clear left half (i<4 of 8).
const IconeTierce IconesTierces[] = {
    {"Bits32", "-resize 16x16!", "[0]", 16, 0},
    {"Bits32AlphaDegrade", "-resize 16x16! -alpha set -channel A -fx i/w +channel", "[0]", 16, 1},
    {"Bits4Masque", "-resize 8x8! -colors 16 -type Palette -alpha set -channel A -fx 'i<4?0:1' +channel", "[0]", 8, 0},
    {"Png256", "-resize 256x256! -alpha set -channel A -fx 'j/h' +channel", "[0]", 256, 1},
    {"LaPlusGrande", "-define icon:auto-resize=16,48,32", "[1]", 48, 0},
};

class IconeImageMagick : public testing::TestWithParam<IconeTierce> {};

TEST_P(IconeImageMagick, readsAsImageMagickDrawsItOverWhite)
{
    const QTemporaryDir dossier;
    const QString ico = dossier.filePath(QStringLiteral("icone.ico"));
    const QString rgb = dossier.filePath(QStringLiteral("icone.rgb"));
    ASSERT_EQ(executer(QStringLiteral("convert rose: %1 %2").arg(QString::fromLatin1(GetParam().options), ico)), 0);
    ASSERT_EQ(executer(QStringLiteral("convert '%1%2' -background white -flatten -depth 8 rgb:%3")
                           .arg(ico, QString::fromLatin1(GetParam().image), rgb)),
              0);
    const Bitmap image = lireIcone(lireOctets(ico));
    const std::vector<uint8_t> attendu = lireOctets(rgb);
    ASSERT_EQ(image.largeur(), GetParam().cote);
    ASSERT_EQ(image.hauteur(), GetParam().cote);
    EXPECT_EQ(image.format().bitsParPixel, 24);
    // Must come before the loop, which indexes the file through a bare pointer: 16 x 16 pixels
    // need 768 bytes.
    ASSERT_EQ(attendu.size(), size_t(image.largeur()) * size_t(image.hauteur()) * 3);
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x) {
            // No header and no row padding: in a 48 pixel wide image, pixel 5, 2 starts at byte 3
            // * (2 * 48 + 5) = 303.
            const uint8_t *p = attendu.data() + 3 * (size_t(y) * size_t(image.largeur()) + size_t(x));
            const Couleur c = image.pixel(x, y);
            ASSERT_LE(std::abs(c.rouge() - p[0]), GetParam().ecart) << "pixel " << x << ", " << y;
            ASSERT_LE(std::abs(c.vert() - p[1]), GetParam().ecart) << "pixel " << x << ", " << y;
            ASSERT_LE(std::abs(c.bleu() - p[2]), GetParam().ecart) << "pixel " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(ImageMagick, IconeImageMagick, testing::ValuesIn(IconesTierces),
                         [](const testing::TestParamInfo<IconeTierce> &rang) { return std::string(rang.param.nom); });

// A 2 x 2 icon of 1 bit per pixel, colours black and red. Top row: black
// through a set mask bit (transparent: white), red through a set mask bit
// (the screen inverted: cyan); bottom row: black and red, opaque.
std::vector<uint8_t> icone1Bit()
{
    // A 6-byte header (type 1, one image), then the 16-byte directory entry: 2 x 2, 2 colours, 1
    // plane, 1 bit, a size filled in last, data at offset 22.
    std::vector<uint8_t> f = {0, 0, 1, 0, 1, 0, 2, 2, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 22, 0, 0, 0};
    ajouter32(f, 40);
    ajouter32(f, 2);
    ajouter32(f, 4); // colour rows and mask rows
    ajouter16(f, 1);
    ajouter16(f, 1);
    // Completes the 40-byte bitmap header, of which 16 bytes are written above; the palette thus
    // begins at 62.
    f.resize(f.size() + 24, 0);
    f.insert(f.end(), {0, 0, 0, 0, 0, 0, 255, 0});     // black, red
    // Rows are padded to 4 bytes. The top two bits of 0x40 are 01, so both rows are black, then
    // red.
    f.insert(f.end(), {0x40, 0, 0, 0, 0x40, 0, 0, 0}); // colour rows, bottom first
    f.insert(f.end(), {0x00, 0, 0, 0, 0xC0, 0, 0, 0}); // mask rows, bottom first
    poser32(f, 14, int64_t(f.size() - 22));            // the image's size in the directory
    return f;
}

TEST(LectureIcone, appliesMaskAndColourByExclusiveOrOverWhite)
{
    const Bitmap image = lireIcone(icone1Bit());
    ASSERT_EQ(image.largeur(), 2);
    EXPECT_EQ(image.pixel(0, 0), Blanc);
    EXPECT_EQ(image.pixel(1, 0), Couleur::rgb(0, 255, 255));
    EXPECT_EQ(image.pixel(0, 1), Noir);
    EXPECT_EQ(image.pixel(1, 1), Couleur::rgb(255, 0, 0));
}

struct IconeAbimee {
    const char *nom;
    std::function<std::vector<uint8_t>()> fichier;
    int cote; // 0: nothing could be read
};

// A side of 0 goes with an unreadable header or directory. Once the entry can be read, its 2 x 2
// size is kept and the picture stays white.
const IconeAbimee IconesAbimees[] = {
    {"Vide", [] { return std::vector<uint8_t>{}; }, 0},
    {"RepertoireTronque",
     [] {
         auto f = icone1Bit();
         f.resize(5);
         return f;
     },
     0},
    {"MauvaisType",
     [] {
         auto f = icone1Bit();
         f[2] = 7;
         return f;
     },
     0},
    {"AucuneImage",
     [] {
         auto f = icone1Bit();
         f[4] = 0;
         return f;
     },
     0},
    {"ImageAuDelaDuFichier",
     [] {
         auto f = icone1Bit();
         // Offset 18 is the entry's data position. Added in 32 bits to the size of 64, it wraps to
         // 48, which would look inside the file.
         poser32(f, 18, 0xFFFFFFF0u);
         return f;
     },
     2},
    {"ImageTronquee",
     [] {
         auto f = icone1Bit();
         f.resize(40);
         return f;
     },
     2},
    {"EnteteImageInconnue",
     [] {
         auto f = icone1Bit();
         poser32(f, 22, 7);
         return f;
     },
     2},
    {"ImageImmense",
     [] {
         auto f = icone1Bit();
         // The stored height counts colour and mask rows, so it is even here and halves to
         // 0x3FFFFFFF.
         poser32(f, 26, 0x7FFFFFFF);
         poser32(f, 30, 0x7FFFFFFE);
         return f;
     },
     2},
    {"TableTropLongue",
     [] {
         auto f = icone1Bit();
         // Field 32 of the bitmap header is the number of palette entries.
         poser32(f, 22 + 32, 0xFFFFFFFF);
         return f;
     },
     2},
    {"PngAbime",
     [] {
         auto f = icone1Bit();
         f.resize(22);
         f.insert(f.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2});
         return f;
     },
     2},
};

class IconeRatee : public testing::TestWithParam<IconeAbimee> {};

TEST_P(IconeRatee, givesAWhiteOrEmptyPictureWithoutError)
{
    const Bitmap image = lireIcone(GetParam().fichier());
    ASSERT_EQ(image.largeur(), GetParam().cote);
    ASSERT_EQ(image.hauteur(), GetParam().cote);
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            EXPECT_EQ(image.pixel(x, y), Blanc);
}

TEST(LectureIcone, tooLargeAnImageCountStillReadsTheRealOne)
{
    auto f = icone1Bit();
    // Claims 65535 images. Read as a second entry, the bitmap header at 22 gives a width of 40 but
    // data at 65537, far past the 86 bytes, so the choice must not settle on it.
    f[4] = f[5] = 0xFF;
    const Bitmap image = lireIcone(f);
    ASSERT_EQ(image.largeur(), 2);
    EXPECT_EQ(image.pixel(1, 1), Couleur::rgb(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Damage, IconeRatee, testing::ValuesIn(IconesAbimees),
                         [](const testing::TestParamInfo<IconeAbimee> &rang) { return std::string(rang.param.nom); });

} // namespace
