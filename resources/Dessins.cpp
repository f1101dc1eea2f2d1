/*
 * Turns an SVG into a black and white bitmap and divides such a bitmap into its connected white
 * areas. Both work on whole pictures and keep no state between calls.
 */
#include "resources/Dessins.h"

#include <QPainter>
#include <QSvgRenderer>

Bitmap rendreDessin(const QString &fichierSvg)
{
    QSvgRenderer rendu(fichierSvg);
    const QSize taille = rendu.defaultSize();
    if (!rendu.isValid() || taille.isEmpty())
        return {};
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter peintre(&image);
        rendu.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    }
    // Pixel values are indices into this table: 0 is black, 1 is white. The loop below writes
    // every pixel, so the bitmap needs no initial fill.
    FormatPixel deuxCouleurs;
    deuxCouleurs.bitsParPixel = 1;
    deuxCouleurs.tableCouleurs = {Noir, Blanc};
    Bitmap dessin(taille.width(), taille.height(), deuxCouleurs, Bitmap::Remplissage::Aucun);
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            dessin.fixerValeur(x, y, (ligne[x] & 0xFFFFFFu) == 0xFFFFFFu ? 1 : 0);
    }
    return dessin;
}

ZonesBlanches zonesBlanches(const Bitmap &dessin)
{
    const int largeur = dessin.largeur();
    const int hauteur = dessin.hauteur();
    ZonesBlanches zones;
    // -1 means not labelled yet; pixels that are not white keep it to the end.
    zones.etiquettes.assign(size_t(largeur) * size_t(hauteur), -1);
    auto indice = [largeur](int x, int y) { return size_t(y) * size_t(largeur) + size_t(x); };
    std::vector<QPoint> aVisiter;
    for (int y0 = 0; y0 < hauteur; ++y0)
        for (int x0 = 0; x0 < largeur; ++x0) {
            if (zones.etiquettes[indice(x0, y0)] != -1 || dessin.pixel(x0, y0) != Blanc)
                continue;
            // A zone's number is its index in aires. A row white, black, white gives the labels 0,
            // -1, 1 and the areas 1, 1.
            const int numero = int(zones.aires.size());
            zones.aires.push_back(0);
            zones.etiquettes[indice(x0, y0)] = numero;
            aVisiter.push_back({x0, y0});
            while (!aVisiter.empty()) {
                const QPoint p = aVisiter.back();
                aVisiter.pop_back();
                ++zones.aires.back();
                // Only the four side neighbours count: white pixels touching just at a corner are
                // not joined, so a diagonal outline one pixel thick still separates two zones.
                for (const QPoint v : {QPoint(p.x() - 1, p.y()), QPoint(p.x() + 1, p.y()), QPoint(p.x(), p.y() - 1),
                                       QPoint(p.x(), p.y() + 1)}) {
                    if (v.x() < 0 || v.y() < 0 || v.x() >= largeur || v.y() >= hauteur)
                        continue;
                    int &etiquette = zones.etiquettes[indice(v.x(), v.y())];
                    if (etiquette == -1 && dessin.pixel(v.x(), v.y()) == Blanc) {
                        // Labelled when pushed, not when popped, so no pixel enters the stack
                        // twice and each adds exactly one to the area.
                        etiquette = numero;
                        aVisiter.push_back(v);
                    }
                }
            }
        }
    return zones;
}
