/*
 * Builds a JPEG of four coloured quarters with the cjpeg command, puts an EXIF block into it, and
 * reads the quarters of a picture back as letters. One colour table serves both the drawing and
 * the reading.
 */
#include "tests/support/Photos.h"

#include "tests/support/Outils.h"

#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

const std::array<std::pair<char, QRgb>, 4> Quartiers = {
    {{'R', qRgb(220, 0, 0)}, {'G', qRgb(0, 200, 0)}, {'B', qRgb(0, 0, 220)}, {'W', qRgb(255, 255, 255)}}};

void poserMot16(std::vector<uint8_t> &octets, uint32_t v, bool grandBoutiste)
{
    const uint8_t fort = uint8_t(v >> 8), faible = uint8_t(v);
    octets.insert(octets.end(), grandBoutiste ? std::initializer_list<uint8_t>{fort, faible}
                                              : std::initializer_list<uint8_t>{faible, fort});
}

// Big-endian order puts the high half first: 8 is written 0, 0, 0, 8, and in little-endian order
// 8, 0, 0, 0.
void poserMot32(std::vector<uint8_t> &octets, uint32_t v, bool grandBoutiste)
{
    poserMot16(octets, grandBoutiste ? v >> 16 : v & 0xFFFF, grandBoutiste);
    poserMot16(octets, grandBoutiste ? v & 0xFFFF : v >> 16, grandBoutiste);
}

} // namespace

// Orientation 6 asks for a quarter turn clockwise: RG above BW becomes BR above WG, hence BRWG.
const std::array<std::string, 9> QuartiersDebout = {
    "", "RGBW", "GRWB", "WBGR", "BWRG", "RBGW", "BRWG", "WGBR", "GWRB",
};

std::vector<uint8_t> photoQuartiers()
{
    QImage image(32, 16, QImage::Format_RGB32);
    // Quarters are numbered row by row: x = 20, y = 10 gives 1 * 2 + 1 = 3, white.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, Quartiers[size_t((y / 8) * 2 + x / 16)].second);
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("q.ppm"));
    const QString jpeg = dossier.filePath(QStringLiteral("q.jpg"));
    image.save(source, "PPM");
    // Sampling 1x1 keeps the colour at full resolution, so no 8 x 8 block spans two quarters.
    if (executer(QStringLiteral("cjpeg -quality 95 -sample 1x1 '%1' > '%2'").arg(source, jpeg)) != 0)
        std::abort();
    return lireOctets(jpeg);
}

std::vector<uint8_t> avecApp1(const std::vector<uint8_t> &jpeg, const std::vector<uint8_t> &donnees)
{
    std::vector<uint8_t> resultat(jpeg.begin(), jpeg.begin() + 2);
    // The length counts its own two bytes but not the marker. It has 16 bits, so donnees may hold
    // at most 65533 bytes.
    const size_t longueur = donnees.size() + 2;
    resultat.insert(resultat.end(), {0xFF, 0xE1, uint8_t(longueur >> 8), uint8_t(longueur)});
    resultat.insert(resultat.end(), donnees.begin(), donnees.end());
    resultat.insert(resultat.end(), jpeg.begin() + 2, jpeg.end());
    return resultat;
}

std::vector<uint8_t> avecOrientation(const std::vector<uint8_t> &jpeg, int orientation, bool grandBoutiste)
{
    std::vector<uint8_t> exif = {'E', 'x', 'i', 'f', 0, 0};
    exif.insert(exif.end(),
                grandBoutiste ? std::initializer_list<uint8_t>{'M', 'M'} : std::initializer_list<uint8_t>{'I', 'I'});
    poserMot16(exif, 42, grandBoutiste);
    // The directory starts 8 bytes after the byte order mark: 2 for the mark, 2 for the 42 and 4
    // for this offset.
    poserMot32(exif, 8, grandBoutiste);
    poserMot16(exif, 2, grandBoutiste);
    // The maker's name, four bytes held in the entry itself.
    poserMot16(exif, 0x010F, grandBoutiste);
    poserMot16(exif, 2, grandBoutiste);
    poserMot32(exif, 4, grandBoutiste);
    exif.insert(exif.end(), {'Z', 'x', 'y', 0});
    poserMot16(exif, 0x0112, grandBoutiste);
    poserMot16(exif, 3, grandBoutiste);
    poserMot32(exif, 1, grandBoutiste);
    // A 16-bit value takes the first two of the entry's four value bytes in either order; the zero
    // fills the rest.
    poserMot16(exif, uint32_t(orientation), grandBoutiste);
    poserMot16(exif, 0, grandBoutiste);
    poserMot32(exif, 0, grandBoutiste);
    return avecApp1(jpeg, exif);
}

std::string quartiers(const Bitmap &image)
{
    std::string lettres;
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx) {
            const Couleur c = image.pixel(image.largeur() * (2 * qx + 1) / 4, image.hauteur() * (2 * qy + 1) / 4);
            char lettre = '?';
            // The table's colours are at least 420 apart by this sum, so at most one is within 60,
            // which leaves room for JPEG losses.
            for (const auto &[l, q] : Quartiers)
                if (std::abs(c.rouge() - qRed(q)) + std::abs(c.vert() - qGreen(q)) + std::abs(c.bleu() - qBlue(q)) < 60)
                    lettre = l;
            lettres += lettre;
        }
    return lettres;
}
