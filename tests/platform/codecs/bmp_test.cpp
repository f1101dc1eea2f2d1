// The bitmap reader and writer: round trips of every form, files made by
// ImageMagick against its own decoding, damaged files, failed writes.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Octets.h"
#include "tests/support/Outils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Checks the bitmap encoder and decoder against each other, against bytes written out by hand and
// against ImageMagick. Tables of cases feed the parameterised tests: pixel forms go through
// encoding and decoding, and damaged files must all be refused with one message. Those damaged
// files are mostly made by altering one of two small valid files built in memory, an 8-bit one and
// a 4-bit run-length one. The remaining tests write to disk and check the result, the message and
// the folder after successful and failed writes.
std::vector<Couleur> tableGrise(int n)
{
    std::vector<Couleur> table;
    // For up to 256 entries 255 - i never repeats, so no two colours of the table are equal even
    // where the other products wrap around.
    for (int i = 0; i < n; ++i)
        table.push_back(Couleur::rgb(uint8_t(i * 37), uint8_t(255 - i), uint8_t(i * 11)));
    return table;
}

// A picture whose stored values are all different-looking and within range.
Bitmap motif(int largeur, int hauteur, const FormatPixel &format)
{
    Bitmap image(largeur, hauteur, format);
    // The number of values a pixel may take: the table's length when indexed, so that no index
    // points past a short table, else 2 to the power of the depth. The shift is done in 64 bits
    // because 1 << 32 does not fit in 32.
    const uint64_t plage = format.indexe() ? format.tableCouleurs.size() : uint64_t(1) << format.bitsParPixel;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.fixerValeur(x, y, uint32_t((uint64_t(x) * 2654435761u + uint64_t(y) * 40503u) % plage));
    return image;
}

// Compares stored values, not colours, so a wrong index is seen even if its colour looks right.
// The sizes come first because a smaller picture would be read outside its bounds.
void attendreMemesPixels(const Bitmap &attendu, const Bitmap &lu)
{
    ASSERT_EQ(lu.largeur(), attendu.largeur());
    ASSERT_EQ(lu.hauteur(), attendu.hauteur());
    for (int y = 0; y < attendu.hauteur(); ++y)
        for (int x = 0; x < attendu.largeur(); ++x)
            ASSERT_EQ(lu.valeur(x, y), attendu.valeur(x, y)) << "pixel " << x << ", " << y;
}

// These expectations are not fatal, so one run shows every field that was lost.
void attendreMemeForme(const FormatPixel &attendu, const FormatPixel &lu)
{
    EXPECT_EQ(lu.bitsParPixel, attendu.bitsParPixel);
    EXPECT_EQ(lu.tableCouleurs, attendu.tableCouleurs);
    EXPECT_EQ(lu.masques, attendu.masques);
    EXPECT_EQ(lu.os2, attendu.os2);
    EXPECT_EQ(lu.resolutionX, attendu.resolutionX);
    EXPECT_EQ(lu.resolutionY, attendu.resolutionY);
}

// One pixel form for the round trip. A couleurs of 0 means no colour table, and all-zero masques
// mean that none are given.
struct Forme {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its table.
    const char *nom;
    int bits;
    int couleurs;
    std::array<uint32_t, 3> masques;
    bool os2;
};

// The short tables check that the number of colours survives as well. An OS/2 header has no field
// for it, so the 40 colours can only be found from where the pixels start: 14 + 12 + 40 x 3 = 146.
const Forme Formes[] = {
    {"Bits1", 1, 2, {}, false},
    {"Bits4TableCourte", 4, 11, {}, false},
    {"Bits8", 8, 256, {}, false},
    {"Bits8TableCourte", 8, 3, {}, false},
    {"Bits16", 16, 0, {}, false},
    {"Bits16Masques565", 16, 0, {0xF800, 0x07E0, 0x001F}, false},
    {"Bits16Masques4444", 16, 0, {0x0F00, 0x00F0, 0x000F}, false},
    {"Bits24", 24, 0, {}, false},
    {"Bits32", 32, 0, {}, false},
    {"Bits32MasquesDecales", 32, 0, {0x3FF00000, 0x000FFC00, 0x000003FF}, false},
    {"Os2Bits1", 1, 2, {}, true},
    {"Os2Bits4", 4, 16, {}, true},
    {"Os2Bits8TableCourte", 8, 40, {}, true},
    {"Os2Bits24", 24, 0, {}, true},
};

class AllerRetour : public testing::TestWithParam<Forme> {};

TEST_P(AllerRetour, givesBackTheSamePixelsAndForm)
{
    const Forme &f = GetParam();
    FormatPixel format;
    format.bitsParPixel = f.bits;
    format.tableCouleurs = tableGrise(f.couleurs);
    format.masques = f.masques;
    format.os2 = f.os2;
    // The OS/2 header has no resolution fields, so only 0 can come back. The two other values
    // differ, so that swapped axes would be noticed.
    format.resolutionX = f.os2 ? 0 : 2835;
    format.resolutionY = f.os2 ? 0 : 3780;
    // These widths need different row padding: at 24 bits, 1 pixel takes 3 bytes padded to 4 and 7
    // pixels take 21 padded to 24; at 1 bit, 33 pixels take 5 bytes padded to 8.
    for (const auto &[largeur, hauteur] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{33, 2}}) {
        const Bitmap image = motif(largeur, hauteur, format);
        const Bitmap relu = lireBitmap(encoderBitmap(image));
        attendreMemesPixels(image, relu);
        attendreMemeForme(format, relu.format());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, AllerRetour, testing::ValuesIn(Formes),
                         [](const testing::TestParamInfo<Forme> &rang) { return std::string(rang.param.nom); });

// Spells out the whole file, because a round trip cannot see a mistake that the writer and the
// reader share.
TEST(EcritureBitmap, followsTheBitmapFileLayout)
{
    Bitmap image(3, 2); // 24 bits, white
    // Row 1 is the bottom one, so this pixel comes first in the file, stored as blue, green, red:
    // 3, 2, 1.
    image.fixerPixel(0, 1, Couleur::rgb(1, 2, 3));
    const std::vector<uint8_t> octets = encoderBitmap(image);
    // The file header, the information header, then the rows, the bottom
    // row first, each padded to four bytes.
    const std::vector<uint8_t> entetes = {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                          3,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 24, 0,
                                          0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
    // Nine bytes of pixels and three of padding make 12 a row. Two rows give 24, which with the 54
    // bytes of headers makes the 78 in the file header.
    const std::vector<uint8_t> lignes = {3,   2,   1,   255, 255, 255, 255, 255, 255, 0, 0, 0,
                                         255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0};
    std::vector<uint8_t> attendu = entetes;
    attendu.insert(attendu.end(), lignes.begin(), lignes.end());
    EXPECT_EQ(octets, attendu);
}

TEST(EcritureBitmap, writesTheNumberOfTableColours)
{
    FormatPixel format;
    format.bitsParPixel = 8;
    format.tableCouleurs = tableGrise(5);
    const std::vector<uint8_t> octets = encoderBitmap(Bitmap(2, 2, format));
    // Both fields are 32 bits long, low byte first; 5 and 74 fit in the low byte, so one byte of
    // each is enough.
    EXPECT_EQ(octets[46], 5);          // colours used
    EXPECT_EQ(octets[10], 54 + 5 * 4); // pixels right after the table
}

// A small valid 8-bit file: 4 x 3 pixels, 3 colours.
std::vector<uint8_t> fichier8Bits()
{
    FormatPixel format;
    format.bitsParPixel = 8;
    format.tableCouleurs = tableGrise(3);
    // The result is 78 bytes long: headers up to 54, a table of 3 x 4 bytes up to 66, then three
    // rows of 4 bytes. The damaged files below rely on these positions.
    return encoderBitmap(motif(4, 3, format));
}

// A 4-bit RLE file of 6 x 3 pixels, bottom row first:
//   row 2 (bottom): run of 4 nibbles 1,2,1,2, then stored 3,4 ; end of row
//   row 1: delta right 2, then run 5,5,5 ; end of row
//   row 0: stored 6,7,8 (padded) ; end of picture
std::vector<uint8_t> fichierRle4()
{
    // The data starts at 118 = 14 + 40 + 16 x 4. The file size and image size fields are left at
    // zero, and the reader has to accept that.
    std::vector<uint8_t> f = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0, 40, 0, 0, 0, 6, 0,  0, 0, 3, 0, 0, 0, 1,
                              0,   4,   0, 2, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0,  0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0};
    // Each entry is stored as blue, green, red and a zero; 15 x 16 = 240 keeps every value within
    // a byte.
    for (int i = 0; i < 16; ++i)
        f.insert(f.end(), {uint8_t(i * 16), uint8_t(i), uint8_t(255 - i * 16), 0});
    // The first stored group counts three nibbles, 3, 4 and 0. After the run of four, the last one
    // falls in a seventh column, and the expected picture has it dropped at the right edge. The
    // move's horizontal step is the byte at index 10, which a damaged file below changes.
    f.insert(f.end(), {4, 0x12, 0, 3, 0x34, 0x00, 0, 0, 0, 2, 2, 0, 3, 0x55, 0, 0, 0, 3, 0x67, 0x80, 0, 1});
    return f;
}

TEST(LectureBitmap, decodesRle4RunsMovesAndRowEnds)
{
    const std::vector<uint8_t> octets = fichierRle4();
    const Bitmap image = lireBitmap(octets);
    // Pixels that the data jumps over or leaves out at the end of a row have the value 0.
    const std::vector<std::vector<uint32_t>> attendu = {{6, 7, 8, 0, 0, 0}, {0, 0, 5, 5, 5, 0}, {1, 2, 1, 2, 3, 4}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image.valeur(x, y), attendu[size_t(y)][size_t(x)]) << x << ", " << y;
    EXPECT_EQ(image.format().bitsParPixel, 4);
    EXPECT_EQ(encoderBitmap(image), octets); // unchanged: written back as read
    // The original bytes can stand for the picture only until a pixel changes; reused after that,
    // they would bring back the old value.
    Bitmap changee = image;
    changee.fixerValeur(0, 0, 9);
    EXPECT_EQ(lireBitmap(encoderBitmap(changee)).valeur(0, 0), 9u); // changed: written uncompressed
}

TEST(LectureBitmap, readsRowsStoredTopDown)
{
    std::vector<uint8_t> octets = encoderBitmap(motif(5, 4, {}));
    const Bitmap basEnHaut = lireBitmap(octets);
    // The height is a signed number at 22, low byte first, so FC FF FF FF reads as -4, which marks
    // rows stored top down. The pixel bytes stay as they were, so row y now holds what was row 3 -
    // y.
    octets[22 + 3] = 0xFF; // height -4
    octets[22] = 0xFC;
    octets[23] = octets[24] = 0xFF;
    const Bitmap hautEnBas = lireBitmap(octets);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(hautEnBas.valeur(x, y), basEnHaut.valeur(x, 3 - y));
}

// Holds a function, not the bytes, so a damaged file is built only when its test runs.
struct Dommage {
    const char *nom;
    std::function<std::vector<uint8_t>()> fichier;
};

// The positions changed are those of the standard headers: 10 for the start of the pixels, 14 for
// the header length, 18 and 22 for the sides, 28 for the depth, 30 for the compression and 46 for
// the number of colours.
const Dommage Dommages[] = {
    {"Vide", [] { return std::vector<uint8_t>{}; }},
    {"PasDeSignature",
     [] {
         auto f = fichier8Bits();
         f[1] = 'A';
         return f;
     }},
    {"EnteteTronquee",
     [] {
         auto f = fichier8Bits();
         // The information header runs from 14 to 54, so 30 bytes end in the middle of it.
         f.resize(30);
         return f;
     }},
    {"TailleEnteteInconnue",
     [] {
         auto f = fichier8Bits();
         // 80 lies between the accepted lengths 64 and 108, so checking only a minimum and a
         // maximum would let it through.
         poser32(f, 14, 80);
         return f;
     }},
    {"TableTronquee",
     [] {
         auto f = fichier8Bits();
         // The table runs from 54 to 66, so the cut falls inside its second colour.
         f.resize(60);
         return f;
     }},
    {"PixelsTronques",
     [] {
         auto f = fichier8Bits();
         f.pop_back();
         return f;
     }},
    {"DecalagePixelsAuDela",
     [] {
         auto f = fichier8Bits();
         poser32(f, 10, 5000);
         return f;
     }},
    {"DecalagePixelsDansLEntete",
     [] {
         auto f = fichier8Bits();
         // Position 20 is still within the information header, which would be read as pixels.
         poser32(f, 10, 20);
         return f;
     }},
    {"LargeurNulle",
     [] {
         auto f = fichier8Bits();
         poser32(f, 18, 0);
         return f;
     }},
    {"LargeurNegative",
     [] {
         auto f = fichier8Bits();
         // Only the height may be negative; the sign has no meaning for a width.
         poser32(f, 18, uint32_t(-4));
         return f;
     }},
    {"HauteurNulle",
     [] {
         auto f = fichier8Bits();
         poser32(f, 22, 0);
         return f;
     }},
    {"HauteurMinimale",
     [] {
         auto f = fichier8Bits();
         // The lowest 32-bit number has no positive counterpart in an int, so it cannot be treated
         // as a top-down height by dropping its sign.
         poser32(f, 22, 0x80000000u);
         return f;
     }},
    {"ImmenseSansPixels",
     [] {
         auto f = fichier8Bits();
         // 100000 x 100000 is ten thousand million pixels, more than 32 bits can count, claimed by
         // a file of 78 bytes.
         poser32(f, 18, 100000);
         poser32(f, 22, 100000);
         return f;
     }},
    {"ImmenseAuDelaDeLaBorne",
     [] {
         auto f = fichier8Bits();
         poser32(f, 18, 0x7FFFFFFF);
         poser32(f, 22, 0x7FFFFFFF);
         return f;
     }},
    {"BitsParPixelInconnus",
     [] {
         auto f = fichier8Bits();
         f[28] = 7;
         return f;
     }},
    {"BitsParPixelNuls",
     [] {
         auto f = fichier8Bits();
         f[28] = 0;
         return f;
     }},
    {"TableTropLongue",
     [] {
         auto f = fichier8Bits();
         // An 8-bit pixel can name 256 colours at most, so 257 is the first length too many.
         poser32(f, 46, 257);
         return f;
     }},
    {"CompressionJpeg",
     [] {
         auto f = fichier8Bits();
         poser32(f, 30, 4);
         return f;
     }},
    {"CompressionPng",
     [] {
         auto f = fichier8Bits();
         poser32(f, 30, 5);
         return f;
     }},
    {"Rle4SurHuitBits",
     [] {
         auto f = fichier8Bits();
         // Compression 2 is the 4-bit run-length form, which contradicts the 8 bits per pixel in
         // the same header.
         poser32(f, 30, 2);
         return f;
     }},
    {"MasquesSurHuitBits",
     [] {
         auto f = fichier8Bits();
         // Compression 3 announces channel masks, which only 16-bit and 32-bit pixels can use.
         poser32(f, 30, 3);
         return f;
     }},
    {"MasquesNuls",
     [] {
         FormatPixel format;
         format.bitsParPixel = 16;
         format.masques = {0xF800, 0x07E0, 0x001F};
         auto f = encoderBitmap(motif(2, 2, format));
         // The red, green and blue masks follow the 40-byte header, at 54, 58 and 62.
         poser32(f, 54, 0);
         poser32(f, 58, 0);
         poser32(f, 62, 0);
         return f;
     }},
    {"MasquesHorsDesSeizeBits",
     [] {
         FormatPixel format;
         format.bitsParPixel = 16;
         format.masques = {0xF800, 0x07E0, 0x001F};
         auto f = encoderBitmap(motif(2, 2, format));
         // Still five bits in a row, but all above the 16 that a pixel has.
         poser32(f, 54, 0xF8000000u);
         return f;
     }},
    {"RleTronque",
     [] {
         auto f = fichierRle4();
         // Removes the whole end-of-picture mark 0, 1, so the data stops right after the pixels of
         // the top row.
         f.resize(f.size() - 2);
         return f;
     }},
    {"RleSansFin",
     [] {
         auto f = fichierRle4();
         // Cuts that mark in two: the data ends with an escape byte 0 and no code after it.
         f.resize(f.size() - 1);
         f.back() = 0;
         return f;
     }},
    {"RleDeplacementHorsImage",
     [] {
         auto f = fichierRle4();
         // Makes the move go 7 to the right in a picture only 6 wide.
         f[118 + 10] = 7;
         return f;
     }},
    {"RlePlageAuDelaDeLaDerniereLigne",
     [] {
         auto f = fichierRle4();
         f.resize(f.size() - 2);
         // The pair 0, 0 ends the top row, which is the last one in the file, so the run that
         // follows has no row left to go to.
         f.insert(f.end(), {0, 0, 2, 0x11, 0, 1});
         return f;
     }},
    {"RleStockeAuDelaDuFichier",
     [] {
         auto f = fichierRle4();
         f.resize(f.size() - 2);
         // Announces 200 stored pixels, which would take 100 bytes, and gives one.
         f.insert(f.end(), {0, 200, 0x11});
         return f;
     }},
    {"RleDeHautEnBas",
     [] {
         auto f = fichierRle4();
         // Run-length data is defined for bottom-up pictures only, so a negative height is refused
         // with it.
         poser32(f, 22, uint32_t(-3));
         return f;
     }},
};

// Files written by ImageMagick from its built-in picture, read against
// ImageMagick's own decoding of the same file.
struct FichierTiers {
    const char *nom;
    // Placed right before the output name, so it has to end with the format prefix that the file
    // name is joined to.
    const char *options;
    int bits;
};

// BMP2 asks for the OS/2 header, BMP3 for the 40-byte one and plain BMP for the longest, so the
// three families of headers are covered.
const FichierTiers FichiersTiers[] = {
    {"Bits1", "-monochrome BMP3:", 1},
    {"Bits4", "-colors 16 BMP3:", 4},
    {"Bits8", "-colors 200 -type Palette BMP3:", 8},
    {"Bits8Rle", "-colors 100 -compress RLE BMP3:", 8},
    {"Bits24", "BMP3:", 24},
    {"Os2Bits4", "-colors 8 BMP2:", 4},
    {"Os2Bits8", "-colors 50 BMP2:", 8},
    {"Os2Bits24", "BMP2:", 24},
    {"V5Bits8", "-colors 64 BMP:", 8},
    {"V5Bits32Alpha", "-alpha set -channel A -evaluate set 50% +channel BMP:", 32},
    {"V5Rgb565", "-define bmp:subtype=RGB565 BMP:", 16},
    {"V5Rgb555", "-define bmp:subtype=RGB555 BMP:", 16},
    // Not ARGB4444: ImageMagick widens its 4-bit channels by a shift alone
    // (9 becomes 144, not 153), which no faithful reading can match.
};

class FichierImageMagick : public testing::TestWithParam<FichierTiers> {};

TEST_P(FichierImageMagick, readsAsImageMagickDecodesIt)
{
    const QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("image.bmp"));
    const QString rgb = dossier.filePath(QStringLiteral("image.rgb"));
    const QString options = QString::fromLatin1(GetParam().options);
    ASSERT_EQ(executer(QStringLiteral("convert rose: %1%2").arg(options, bmp)), 0);
    // The result is bare pixels, three bytes each, top row first and without a header, which gives
    // the size check and the index 3 * (y * width + x) used below.
    ASSERT_EQ(executer(QStringLiteral("convert %1 -depth 8 rgb:%2").arg(bmp, rgb)), 0);
    const Bitmap image = lireBitmap(lireOctets(bmp));
    const std::vector<uint8_t> attendu = lireOctets(rgb);
    EXPECT_EQ(image.format().bitsParPixel, GetParam().bits);
    ASSERT_EQ(attendu.size(), size_t(image.largeur()) * size_t(image.hauteur()) * 3);
    // ImageMagick widens 4-, 5- and 6-bit channels by its own rules (shifts,
    // bit copies) where we round to the nearest 8-bit value: 16-bit pixels are
    // compared as the words they stand for, alpha bits left out.
    const auto m = image.format().masquesEffectifs();
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x) {
            const uint8_t *p = attendu.data() + 3 * (size_t(y) * size_t(image.largeur()) + size_t(x));
            const Couleur couleur = Couleur::rgb(p[0], p[1], p[2]);
            // The three masks together leave out the bits that carry no colour: in the 555 form
            // they make 0x7FFF, so bit 15 is ignored.
            if (GetParam().bits == 16)
                ASSERT_EQ(image.valeur(x, y) & (m[0] | m[1] | m[2]), image.valeurDe(couleur))
                    << "pixel " << x << ", " << y;
            else
                ASSERT_EQ(image.pixel(x, y), couleur) << "pixel " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(ImageMagick, FichierImageMagick, testing::ValuesIn(FichiersTiers),
                         [](const testing::TestParamInfo<FichierTiers> &rang) { return std::string(rang.param.nom); });

// The same 8-bit picture under every information header length: the fields
// past a short header count as zero (a full table, cut at the pixels).
TEST(LectureBitmap, readsEveryHeaderLength)
{
    FormatPixel format;
    format.bitsParPixel = 8;
    format.tableCouleurs = tableGrise(200);
    format.resolutionX = 77;
    const Bitmap image = motif(9, 4, format);
    const std::vector<uint8_t> base = encoderBitmap(image);
    for (uint32_t taille : {16u, 24u, 36u, 52u, 56u, 64u, 108u, 124u}) {
        // Keeps the file header and as much of the 40-byte header as the length covers; the resize
        // then fills a longer header with zeros. A length of 124 gives 54 copied bytes and 84
        // zeros.
        std::vector<uint8_t> f(base.begin(), base.begin() + 14 + std::min(taille, 40u));
        f.resize(14 + taille, 0);
        f.insert(f.end(), base.begin() + 54, base.end());
        poser32(f, 14, taille);
        // The pixels move by the difference in header length: for 16 bytes, 854 + 16 - 40 = 830,
        // which is 14 + 16 + 200 x 4.
        poser32(f, 10, 54 + 200 * 4 + taille - 40);
        const Bitmap relu = lireBitmap(f);
        attendreMemesPixels(image, relu);
        // Headers of 16 and 24 bytes end before the colour count. The reader then has to assume
        // 256 colours and keep the 200 that fit before the pixels.
        EXPECT_EQ(relu.format().tableCouleurs.size(), 200u) << taille;
        // The horizontal resolution takes bytes 24 to 27 of the header, so a length of 24 stops
        // just before it and 36 includes it.
        EXPECT_EQ(relu.format().resolutionX, taille >= 32 ? 77 : 0) << taille;
    }
}

class FichierAbime : public testing::TestWithParam<Dommage> {};

TEST_P(FichierAbime, isRefusedWithTheBitmapMessage)
{
    const std::vector<uint8_t> octets = GetParam().fichier();
    EXPECT_EQ(messageDe([&] { lireBitmap(octets); }), Textes::ImageBitmapIncorrecte);
}

INSTANTIATE_TEST_SUITE_P(Damage, FichierAbime, testing::ValuesIn(Dommages),
                         [](const testing::TestParamInfo<Dommage> &rang) { return std::string(rang.param.nom); });

TEST(EcritureBitmap, writesNothingForAnEmptySheet)
{
    const QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("vide.bmp"));
    // A default bitmap has no pixels. The call must return quietly, as an exception here would
    // fail the test.
    ecrireBitmap(Bitmap(), nom);
    EXPECT_FALSE(QFile::exists(nom));
}

TEST(EcritureBitmap, replacesTheFileWithThePicturesBytes)
{
    const QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("chat.VLX"));
    // Far longer than the new file of 54 + 3 x 16 = 102 bytes, so any old bytes left at the end
    // would show.
    ecrireOctets(nom, std::vector<uint8_t>(100000, 7));
    const Bitmap image = motif(5, 3, {});
    ecrireBitmap(image, nom);
    EXPECT_EQ(lireOctets(nom), encoderBitmap(image));
    // The drawing is alone in its folder, so no helper file stays behind after the write.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("chat.VLX")});
}

// Known content that a failed write must leave untouched; it cannot be taken for a bitmap, which
// starts with BM.
const std::vector<uint8_t> AncienFichier = {'a', 'n', 'c', 'i', 'e', 'n'};

// A shared classroom folder: pupils may change its drawings but not the folder,
// so no new file can be made beside a drawing and it is written over in place.
// Permissions do not bind root: run as root, the test runs itself again as an
// unprivileged user.
TEST(EcritureBitmap, writesInPlaceWhenOnlyTheFileIsWritable)
{
    if (getuid() == 0) {
        const QString commeNobody = QStringLiteral("setpriv --reuid=65534 --regid=65534 --clear-groups ");
        // Tries the change of user on a command that does nothing, to tell a machine that does not
        // allow it from a real failure of the test.
        if (executer(commeNobody + QStringLiteral("true")) != 0)
            GTEST_SKIP() << "no unprivileged user can be taken on here";
        // The child is no longer root, so it goes past this branch and does not start itself
        // again. The filter holds this test's name and must follow it if it is renamed, or the
        // child would run nothing.
        EXPECT_EQ(executer(commeNobody
                           + QStringLiteral("'%1' --gtest_filter=EcritureBitmap.writesInPlaceWhenOnlyTheFileIsWritable")
                                 .arg(QCoreApplication::applicationFilePath())),
                  0);
        return;
    }
    const QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("chat.vlx"));
    const QString protege = dossier.filePath(QStringLiteral("protege.vlx"));
    ecrireOctets(nom, std::vector<uint8_t>(100000, 7)); // longer than the new file: its end must go
    ecrireOctets(protege, AncienFichier);
    QFile::setPermissions(protege, QFile::ReadOwner);
    // On a folder, the execute right lets existing files be opened by name; without the write
    // right none can be created, renamed or removed.
    const QFile::Permissions lectureSeule = QFile::ReadOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(dossier.path(), lectureSeule));
    const Bitmap image = motif(5, 3, {});
    const QString nouveau = dossier.filePath(QStringLiteral("nouveau.bmp"));
    // The three writes are made while the folder is closed, but their messages are checked only
    // after its rights are restored.
    const QString messageNouveau = messageDe([&] { ecrireBitmap(image, nouveau); });
    const QString messageProtege = messageDe([&] { ecrireBitmap(image, protege); });
    const QString message = messageDe([&] { ecrireBitmap(image, nom); });
    const QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files);
    // Needed before the end of the test: QTemporaryDir could not remove the files from a folder
    // without the write right.
    QFile::setPermissions(dossier.path(), lectureSeule | QFile::WriteOwner);

    EXPECT_EQ(message, QString());
    EXPECT_EQ(lireOctets(nom), encoderBitmap(image));
    EXPECT_EQ(fichiers, QStringList({QStringLiteral("chat.vlx"), QStringLiteral("protege.vlx")}))
        << "nothing made beside";
    // Neither of these can be written: the new file cannot be created in the closed folder, and
    // the protected one cannot be opened for writing either.
    EXPECT_EQ(messageNouveau, Textes::ImpossibleCreer.arg(nouveau));
    EXPECT_EQ(messageProtege, Textes::ImpossibleCreer.arg(protege));
    EXPECT_EQ(lireOctets(protege), AncienFichier);
}

struct EchecEcriture {
    const char *nom;
    std::function<QString(const QString &dossier)> preparer; // returns the target
};

const EchecEcriture EchecsEcriture[] = {
    {"CibleEnLectureSeule",
     [](const QString &dossier) {
         const QString nom = dossier + QStringLiteral("/protege.bmp");
         ecrireOctets(nom, AncienFichier);
         // The folder itself stays writable, so a new file could be renamed over this one. The
         // writer has to respect the file's own rights and refuse.
         QFile::setPermissions(nom, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         return nom;
     }},
    {"DossierManquant", [](const QString &dossier) { return dossier + QStringLiteral("/absent/chat.bmp"); }},
    {"DossierALaPlace",
     [](const QString &dossier) {
         QDir(dossier).mkdir(QStringLiteral("chat.bmp"));
         // With a file inside, the folder cannot be removed as an empty one to make room for the
         // drawing.
         ecrireOctets(dossier + QStringLiteral("/chat.bmp/dedans"), AncienFichier);
         return dossier + QStringLiteral("/chat.bmp");
     }},
};

class EcritureRatee : public testing::TestWithParam<EchecEcriture> {};

TEST_P(EcritureRatee, leavesTheOldFileWholeAndGivesTheMessage)
{
    const QTemporaryDir dossier;
    const QString nom = GetParam().preparer(dossier.path());
    // Listed after the preparation, which may itself add files, so that any difference later comes
    // from the failed write.
    const QStringList avant = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString message = messageDe([&] { ecrireBitmap(motif(20, 20, {}), nom); });
    EXPECT_EQ(message, Textes::ImpossibleCreer.arg(nom));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
    // Only the read-only case has a plain file at the target; in the other two there is no old
    // content to compare.
    if (QFileInfo(nom).isFile()) {
        EXPECT_EQ(lireOctets(nom), AncienFichier);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, EcritureRatee, testing::ValuesIn(EchecsEcriture),
                         [](const testing::TestParamInfo<EchecEcriture> &rang) { return std::string(rang.param.nom); });

// A full disk, on a small memory file system of its own; needs the right to
// mount one (root), skipped otherwise.
TEST(EcritureBitmap, aFullDiskLeavesTheOldFileWhole)
{
    const QTemporaryDir dossier;
    if (executer(QStringLiteral("mount -t tmpfs -o size=64k zinna-test %1 2>/dev/null").arg(dossier.path())) != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString nom = dossier.filePath(QStringLiteral("chat.bmp"));
    ecrireOctets(nom, AncienFichier);
    // 200 rows of 600 bytes and 54 of headers make 120054 bytes, nearly twice the 65536 that the
    // disk holds, so the write fails part of the way through.
    const QString message = messageDe([&] { ecrireBitmap(motif(200, 200, {}), nom); });
    const std::vector<uint8_t> apres = lireOctets(nom);
    const QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files);
    // The file and the listing were read just before, since they vanish with the file system. It
    // must be unmounted before the temporary folder can be deleted.
    executer(QStringLiteral("umount %1").arg(dossier.path()));
    EXPECT_EQ(message, Textes::ErreurEcritureFlux);
    EXPECT_EQ(apres, AncienFichier);
    // The part of the new picture that was written before the disk filled up has left no file
    // behind.
    EXPECT_EQ(fichiers, QStringList{QStringLiteral("chat.bmp")});
}

} // namespace
