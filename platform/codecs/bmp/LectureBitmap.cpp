#include "platform/codecs/bmp/LectureBitmap.h"

#include "platform/codecs/LecteurOctets.h"
#include "platform/codecs/bmp/EnteteBitmap.h"
#include "platform/codecs/bmp/LectureRle.h"
#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"

#include <cstring>

namespace {

void deplier1(const uint8_t *source, uint8_t *cible, int largeur)
{
    for (int x = 0; x < largeur; ++x)
        cible[x] = uint8_t((source[x >> 3] >> (7 - (x & 7))) & 1);
}

void deplier4(const uint8_t *source, uint8_t *cible, int largeur)
{
    for (int x = 0; x < largeur; ++x)
        cible[x] = uint8_t((source[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
}

void lireLignes(std::span<const uint8_t> fichier, const EnteteBitmap &e, Bitmap &image)
{
    const size_t utiles = size_t(e.largeur) * size_t(image.octetsParPixel());
    LecteurOctets l(fichier);
    l.aller(e.debutPixels);
    for (int y = 0; y < e.hauteur; ++y) {
        const uint8_t *source = l.octets(e.octetsParLigne).data();
        uint8_t *cible = image.ligne(e.hautEnBas ? y : e.hauteur - 1 - y);
        switch (e.format.bitsParPixel) {
        case 1: deplier1(source, cible, e.largeur); break;
        case 4: deplier4(source, cible, e.largeur); break;
        default: std::memcpy(cible, source, utiles); break;
        }
    }
}

Bitmap lirePixels(std::span<const uint8_t> octets, const EnteteBitmap &entete)
{
    // Run-length pictures may skip pixels, which stay white; other pictures
    // have every pixel of every row in the file.
    const bool rle = entete.compression == Compression::Rle8 || entete.compression == Compression::Rle4;
    Bitmap image(entete.largeur, entete.hauteur, entete.format,
                 rle ? Bitmap::Remplissage::EnBlanc : Bitmap::Remplissage::Aucun);
    if (rle) {
        decoderRle(octets.subspan(entete.debutPixels), entete.format.bitsParPixel, image);
        image.garderOctetsOrigine(std::vector<uint8_t>(octets.begin(), octets.end()));
    } else {
        lireLignes(octets, entete, image);
    }
    return image;
}

} // namespace

Bitmap lireBitmap(std::span<const uint8_t> octets)
{
    // The header was checked to hold every row; a row past the end of the
    // file would still be damage, not a crash.
    try {
        return lirePixels(octets, lireEntete(octets));
    } catch (const HorsLimites &) {
        throw Erreur(std::string(TextesImages::ImageBitmapIncorrecte));
    }
}
