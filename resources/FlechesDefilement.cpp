// The palette window's four scroll arrows, set pixel by pixel: a triangle five
// pixels wide and nine high in the middle of an 18 x 18 light grey square.
#include "resources/Artwork.h"

namespace Artwork {
namespace {

constexpr QRgb GrisClair = 0xFFBBBBBB; // 187, 187, 187
constexpr QRgb GrisMoyen = 0xFF868686; // 134, 134, 134
constexpr QRgb Noir = 0xFF000000;
constexpr int Milieu = 8;  // the row of the tip
constexpr int Largeur = 5; // columns; the column at distance i from the tip is 2i + 1 high

// Column of the triangle at distance i from its tip.
int colonne(bool versLaGauche, int i) { return versLaGauche ? 6 + i : 11 - i; }

void triangle(QImage &image, bool versLaGauche, QRgb couleur)
{
    for (int i = 0; i < Largeur; ++i)
        for (int y = Milieu - i; y <= Milieu + i; ++y)
            image.setPixel(colonne(versLaGauche, i), y, couleur);
}

// The arrow in its 18 x 18 pixels.
QImage dessiner(int numero)
{
    if (numero < 0 || numero > 3)
        return {};
    const bool versLaGauche = numero % 2 == 0;
    QImage image(TailleFleche, QImage::Format_RGB32);
    image.fill(GrisClair);
    if (numero < 2) {
        triangle(image, versLaGauche, Noir);
        return image;
    }
    if (versLaGauche) {
        // Shadow one pixel right of the upright back edge.
        for (int y = Milieu - Largeur + 1; y < Milieu + Largeur; ++y)
            image.setPixel(colonne(true, Largeur - 1) + 1, y, Noir);
    } else {
        // Shadow one pixel below each column, along the lower slanted edge.
        for (int i = 0; i < Largeur; ++i)
            image.setPixel(colonne(false, i), Milieu + i + 1, Noir);
    }
    triangle(image, versLaGauche, GrisMoyen);
    return image;
}

} // namespace

// Set pixel by pixel, the arrows are enlarged square by square for a
// high-density screen: smoothing would blur their edges.
QImage flecheDefilement(int numero, qreal ratio)
{
    QImage image = dessiner(numero);
    if (ratio <= 1.0 || image.isNull())
        return image;
    image = image.scaled((QSizeF(TailleFleche) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace Artwork
