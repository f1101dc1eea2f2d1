#include "platform/codecs/bmp/EcritureBitmap.h"

#include "platform/codecs/bmp/Octets.h"
#include "platform/fichiers/EcritureFichier.h"

#include <QFile>
#include <algorithm>

// The file written: the 14-byte file header ("BM", file size, 0, offset of the
// pixels), then either the 40-byte information header (compression 0, or 3
// with the red, green and blue masks after it) with a colour table of blue,
// green, red, 0 quadruples, or, for a picture read in the OS/2 form, the
// 12-byte header with blue, green, red triples. Rows bottom row first, padded
// with zeros to 4 bytes.
namespace {

struct Disposition {
    bool os2 = false;
    bool masques = false;
    size_t couleurs = 0;
    size_t octetsParLigne = 0;
    size_t debutPixels = 0;
};

Disposition disposer(const Bitmap &image)
{
    const FormatPixel &f = image.format();
    Disposition d;
    d.os2 =
        f.os2 && f.bitsParPixel != 16 && f.bitsParPixel != 32 && image.largeur() <= 0xFFFF && image.hauteur() <= 0xFFFF;
    d.masques = !d.os2 && !f.indexe() && f.bitsParPixel != 24 && f.avecMasques();
    if (f.indexe())
        d.couleurs = std::min(f.tableCouleurs.size(), size_t(1) << f.bitsParPixel);
    d.octetsParLigne = (size_t(image.largeur()) * size_t(f.bitsParPixel) + 31) / 32 * 4;
    d.debutPixels = 14 + (d.os2 ? 12 + 3 * d.couleurs : 40 + (d.masques ? 12 : 0) + 4 * d.couleurs);
    return d;
}

void ecrireEntetes(const Bitmap &image, const Disposition &d, std::vector<uint8_t> &sortie)
{
    const FormatPixel &f = image.format();
    const size_t taillePixels = d.octetsParLigne * size_t(image.hauteur());
    sortie.push_back('B');
    sortie.push_back('M');
    ajouterU32(sortie, uint32_t(d.debutPixels + taillePixels));
    ajouterU32(sortie, 0);
    ajouterU32(sortie, uint32_t(d.debutPixels));
    if (d.os2) {
        ajouterU32(sortie, 12);
        ajouterU16(sortie, uint32_t(image.largeur()));
        ajouterU16(sortie, uint32_t(image.hauteur()));
        ajouterU16(sortie, 1);
        ajouterU16(sortie, uint32_t(f.bitsParPixel));
        return;
    }
    ajouterU32(sortie, 40);
    ajouterU32(sortie, uint32_t(image.largeur()));
    ajouterU32(sortie, uint32_t(image.hauteur()));
    ajouterU16(sortie, 1);
    ajouterU16(sortie, uint32_t(f.bitsParPixel));
    ajouterU32(sortie, d.masques ? 3 : 0);
    ajouterU32(sortie, uint32_t(taillePixels));
    ajouterU32(sortie, uint32_t(f.resolutionX));
    ajouterU32(sortie, uint32_t(f.resolutionY));
    ajouterU32(sortie, uint32_t(d.couleurs));
    ajouterU32(sortie, 0);
    if (d.masques)
        for (uint32_t m : f.masques)
            ajouterU32(sortie, m);
}

void ecrireTable(const FormatPixel &f, const Disposition &d, std::vector<uint8_t> &sortie)
{
    for (size_t i = 0; i < d.couleurs; ++i) {
        const Couleur c = f.tableCouleurs[i];
        sortie.insert(sortie.end(), {c.bleu(), c.vert(), c.rouge()});
        if (!d.os2)
            sortie.push_back(0);
    }
}

void plier(const uint8_t *source, uint8_t *cible, int largeur, int bits)
{
    const int parOctet = 8 / bits;
    const uint8_t masque = uint8_t((1 << bits) - 1);
    for (int x = 0; x < largeur; ++x) {
        const int decalage = bits * (parOctet - 1 - x % parOctet);
        cible[x / parOctet] = uint8_t(cible[x / parOctet] | ((source[x] & masque) << decalage));
    }
}

// Calls `ecrire(octets, taille)` for each row, bottom row first, in the
// file's layout; rows of 8 bits or more are handed over as the picture holds
// them, with their zero padding apart when the picture's row is shorter.
template <typename Ecrire>
void parcourirLignes(const Bitmap &image, const Disposition &d, Ecrire ecrire)
{
    static const uint8_t zeros[4] = {};
    const int bits = image.format().bitsParPixel;
    const size_t utiles = bits < 8 ? d.octetsParLigne : size_t(image.largeur()) * size_t(image.octetsParPixel());
    std::vector<uint8_t> pliee(bits < 8 ? d.octetsParLigne : 0);
    for (int y = image.hauteur() - 1; y >= 0; --y) {
        if (bits < 8) {
            std::fill(pliee.begin(), pliee.end(), uint8_t(0));
            plier(image.ligne(y), pliee.data(), image.largeur(), bits);
        }
        ecrire(bits < 8 ? pliee.data() : image.ligne(y), utiles);
        if (d.octetsParLigne > utiles)
            ecrire(zeros, d.octetsParLigne - utiles);
    }
}

std::vector<uint8_t> entetesEtTable(const Bitmap &image, const Disposition &d)
{
    std::vector<uint8_t> sortie;
    sortie.reserve(d.debutPixels);
    ecrireEntetes(image, d, sortie);
    ecrireTable(image.format(), d, sortie);
    return sortie;
}

} // namespace

std::vector<uint8_t> encoderBitmap(const Bitmap &image)
{
    if (!image.octetsOrigine().empty())
        return image.octetsOrigine();
    const Disposition d = disposer(image);
    std::vector<uint8_t> sortie = entetesEtTable(image, d);
    sortie.reserve(d.debutPixels + d.octetsParLigne * size_t(image.hauteur()));
    parcourirLignes(
        image, d, [&](const uint8_t *octets, size_t taille) { sortie.insert(sortie.end(), octets, octets + taille); });
    return sortie;
}

void ecrireBitmap(const Bitmap &image, const QString &nom)
{
    if (image.vide())
        return;
    const std::string chemin = QFile::encodeName(nom).toStdString();
    if (!image.octetsOrigine().empty())
        ecrireFichier(chemin, {image.octetsOrigine()}, ModeEcriture::Partage);
    else
        ecrireFichier(chemin, {encoderBitmap(image)}, ModeEcriture::Partage);
}
