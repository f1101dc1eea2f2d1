#include "platform/codecs/jpeg/Orientation.h"

#include <cstring>

namespace {

// Where a pixel of the turned picture comes from: the source point of the
// turned picture's top-left pixel, and the steps in the source for one pixel
// to the right and one row down.
struct Parcours {
    int64_t x0, y0;
    int64_t dxColonne, dyColonne;
    int64_t dxLigne, dyLigne;
};

Parcours parcours(int orientation, int64_t l, int64_t h)
{
    switch (orientation) {
    case 2: return {l - 1, 0, -1, 0, 0, 1};
    case 3: return {l - 1, h - 1, -1, 0, 0, -1};
    case 4: return {0, h - 1, 1, 0, 0, -1};
    case 5: return {0, 0, 0, 1, 1, 0};
    case 6: return {0, h - 1, 0, -1, 1, 0};
    case 7: return {l - 1, h - 1, 0, -1, -1, 0};
    case 8: return {l - 1, 0, 0, 1, -1, 0};
    default: return {0, 0, 1, 0, 0, 1};
    }
}

} // namespace

Bitmap orienter(Bitmap image, int orientation)
{
    if (orientation < 2 || orientation > 8 || image.vide())
        return image;
    const bool couchee = orientationCouchee(orientation);
    const int largeur = couchee ? image.hauteur() : image.largeur();
    const int hauteur = couchee ? image.largeur() : image.hauteur();
    Bitmap resultat(largeur, hauteur, image.format(), Bitmap::Remplissage::Aucun);
    const Parcours p = parcours(orientation, image.largeur(), image.hauteur());
    const int octets = image.octetsParPixel();
    const int64_t pasColonne = p.dyColonne * image.octetsParLigne() + p.dxColonne * octets;
    const Bitmap &source = image;
    for (int y = 0; y < hauteur; ++y) {
        const int64_t sx = p.x0 + p.dxLigne * y, sy = p.y0 + p.dyLigne * y;
        const uint8_t *depuis = source.ligne(int(sy)) + sx * octets;
        uint8_t *vers = resultat.ligne(y);
        for (int x = 0; x < largeur; ++x, depuis += pasColonne, vers += octets)
            std::memcpy(vers, depuis, size_t(octets));
    }
    return resultat;
}
