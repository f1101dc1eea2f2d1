/*
 * Finds the pixel a fill starts from when a press lands on a black outline, by scanning the square
 * around it and ranking candidates. The reach is computed separately, from the window's scale and
 * the size of a picture pixel on screen.
 */
#include "sheet/ClicProche.h"

#include <cmath>
#include <limits>
#include <tuple>

int porteeEnPixelsImage(double echelleFenetre, double pixelsEcranParPixel)
{
    // Written as a negation so that NaN, like zero and negatives, takes the default reach.
    if (!(echelleFenetre > 0) || !(pixelsEcranParPixel > 0))
        return PorteeClicProche;
    // A window at scale 2 with picture pixels 1 screen pixel wide gives 12.
    return int(std::lround(PorteeClicProche * echelleFenetre / pixelsEcranParPixel));
}

std::optional<QPoint> pointDeRemplissage(const Bitmap &image, QPoint clic, int portee, QPoint venant)
{
    const auto dedans = [&](int x, int y) { return x >= 0 && y >= 0 && x < image.largeur() && y < image.hauteur(); };
    if (!dedans(clic.x(), clic.y()))
        return std::nullopt;
    if (image.pixel(clic.x(), clic.y()) != Noir)
        return clic;
    const auto carre = [](QPoint d) { return int64_t(d.x()) * d.x() + int64_t(d.y()) * d.y(); };
    std::optional<QPoint> meilleur;
    std::tuple<int64_t, int64_t> rang{std::numeric_limits<int64_t>::max(), 0};
    for (int y = clic.y() - portee; y <= clic.y() + portee; ++y)
        for (int x = clic.x() - portee; x <= clic.x() + portee; ++x) {
            const QPoint p(x, y);
            const int64_t distance = carre(p - clic);
            // Squared distances avoid roots: with a reach of 6, an offset of (4, 4) gives 32 and
            // passes, (5, 4) gives 41 and fails. The bounds test must precede the pixel read.
            if (distance > int64_t(portee) * portee || !dedans(x, y) || image.pixel(x, y) == Noir)
                continue;
            const std::tuple<int64_t, int64_t> r{distance, carre(p - venant)};
            // Tuples compare distance first, then closeness to venant; the strict comparison keeps
            // the earlier pixel on a full tie.
            if (r < rang) {
                rang = r;
                meilleur = p;
            }
        }
    return meilleur;
}
