/*
 * Spoils a colouring page in memory, one step after another. The steps that move the drawing
 * return a new Photo and multiply its transform by their own, so a point of the page can still be
 * followed into the picture; the others change colours in place. Those that go through whole rows
 * read them as QRgb, so they need 32-bit pixels, which the functions returning a Photo provide.
 */
#include "tests/support/Degradations.h"

#include <QBuffer>
#include <QPainter>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

int borne(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

// One box blur along every row of a picture, or along every column.
void flouBoite(QImage &image, int rayon, bool colonnes)
{
    const int longueur = colonnes ? image.height() : image.width();
    const int lignes = colonnes ? image.width() : image.height();
    std::vector<QRgb> copie(static_cast<size_t>(longueur));
    for (int l = 0; l < lignes; ++l) {
        auto px = [&](int i) -> QRgb & {
            return colonnes ? reinterpret_cast<QRgb *>(image.scanLine(i))[l]
                            : reinterpret_cast<QRgb *>(image.scanLine(l))[i];
        };
        // The averages read this copy: pixels already written in the line would otherwise blur
        // into the ones after them.
        for (int i = 0; i < longueur; ++i)
            copie[size_t(i)] = px(i);
        for (int i = 0; i < longueur; ++i) {
            int r = 0, g = 0, b = 0, n = 0;
            // The window is cut at the ends of the line and n counts what is left, so edges do not
            // darken. With rayon 1, reds 0, 90, 30 become 45, 40, 60.
            for (int j = std::max(0, i - rayon); j <= std::min(longueur - 1, i + rayon); ++j, ++n) {
                r += qRed(copie[size_t(j)]);
                g += qGreen(copie[size_t(j)]);
                b += qBlue(copie[size_t(j)]);
            }
            px(i) = qRgb(r / n, g / n, b / n);
        }
    }
}

} // namespace

Photo depuisPage(const QImage &page) { return {page.convertToFormat(QImage::Format_RGB32), QTransform()}; }

Photo surFeuille(const Photo &p, QSize feuille, double marge)
{
    // With a 1000 by 800 sheet, marge 0.1 and a 400 by 400 picture, place is 800 by 640, echelle
    // is 1.6 and coin is (180, 80).
    const QSizeF place = QSizeF(feuille) * (1 - 2 * marge);
    const double echelle = std::min(place.width() / p.image.width(), place.height() / p.image.height());
    const QPointF coin((feuille.width() - p.image.width() * echelle) / 2,
                       (feuille.height() - p.image.height() * echelle) / 2);
    // Qt applies the last call first: a point is scaled, then moved, so (100, 50) lands on (340,
    // 160) in that example. versImage comes first in the product because it acts first.
    const QTransform placement = QTransform::fromTranslate(coin.x(), coin.y()).scale(echelle, echelle);
    Photo resultat{QImage(feuille, QImage::Format_RGB32), p.versImage * placement};
    resultat.image.fill(Qt::white);
    QPainter peintre(&resultat.image);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.setTransform(placement);
    peintre.drawImage(0, 0, p.image);
    return resultat;
}

Photo tourne(const Photo &p, double degres)
{
    const QPointF centre(p.image.width() / 2.0, p.image.height() / 2.0);
    const QTransform rotation =
        QTransform::fromTranslate(centre.x(), centre.y()).rotate(degres).translate(-centre.x(), -centre.y());
    Photo resultat{QImage(p.image.size(), QImage::Format_RGB32), p.versImage * rotation};
    resultat.image.fill(Qt::white);
    QPainter peintre(&resultat.image);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.setTransform(rotation);
    peintre.drawImage(0, 0, p.image);
    return resultat;
}

void flouter(QImage &image, int rayon)
{
    for (int passe = 0; passe < 3; ++passe) {
        flouBoite(image, rayon, false);
        flouBoite(image, rayon, true);
    }
}

void bruiter(QImage &image, double ecartType, uint32_t graine)
{
    // The generator starts from the seed alone, so the same library gives the same grain at each
    // run.
    std::mt19937 hasard(graine);
    std::normal_distribution<double> grain(0, ecartType);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = ligne[x];
            ligne[x] =
                qRgb(borne(qRed(c) + grain(hasard)), borne(qGreen(c) + grain(hasard)), borne(qBlue(c) + grain(hasard)));
        }
    }
}

void eclairer(QImage &image, double coinSombre)
{
    const double diagonale = std::hypot(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Light falls from 0.92 at the top left to nearly coinSombre at the opposite corner.
            // With coinSombre 0.5, halfway along the diagonal it is 0.71 and white becomes (181,
            // 177, 168).
            const double lumiere = 0.92 - (0.92 - coinSombre) * std::hypot(x, y) / diagonale;
            const QRgb c = ligne[x];
            ligne[x] =
                qRgb(borne(qRed(c) * lumiere), borne(qGreen(c) * lumiere * 0.98), borne(qBlue(c) * lumiere * 0.93));
        }
    }
}

void jpeg(QImage &image, int qualite)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", qualite);
    // Decoding can give another pixel format, and the steps that may follow read QRgb rows.
    image = QImage::fromData(octets, "JPG").convertToFormat(QImage::Format_RGB32);
}

void couperTraits(QImage &image, int pas)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = pas / 2; x < image.width(); x += pas)
            ligne[x] = 0xFFFFFFFFu;
    }
}

void engraisser(QImage &page, int rayon)
{
    // Lines are looked for in the page as it was; pixels just blackened would otherwise count as
    // lines and spread further.
    const QImage avant = page.convertToFormat(QImage::Format_RGB32);
    const auto noir = [&avant](int x, int y) { return qGray(avant.pixel(x, y)) < 128; };
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // The reach is a disc: with rayon 2, offset (2, 0) counts but (2, 1) does not, as 5 is
            // more than 4. The bounds are tested before the pixel is read.
            bool proche = false;
            for (int dy = -rayon; dy <= rayon && !proche; ++dy)
                for (int dx = -rayon; dx <= rayon && !proche; ++dx)
                    proche = dx * dx + dy * dy <= rayon * rayon && avant.rect().contains(x + dx, y + dy)
                             && noir(x + dx, y + dy);
            if (proche)
                page.setPixel(x, y, 0xFF000000u);
        }
}

void colorier(QImage &page)
{
    static constexpr std::array<QRgb, 8> Couleurs = {0xFFFFD23Fu, 0xFF3BCEACu, 0xFFEE4266u, 0xFF9BC53Du,
                                                     0xFF5BC0EBu, 0xFFFA7921u, 0xFFC490D1u, 0xFFF7A1C4u};
    // The first area, around the drawing, stays white paper; a colour that
    // is white already marks an area done, so the others take it last.
    int numero = -1;
    std::vector<QPoint> fond;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == 0xFFFFFFFFu) {
                // numero goes up right after the test: the first area gets the near-white mark,
                // the second Couleurs[1], and the colours come round again after eight areas.
                const QRgb couleur = numero++ < 0 ? 0xFFFFFFFEu : Couleurs[size_t(numero) % Couleurs.size()];
                // A stack rather than recursion, so a large area cannot exhaust the call stack.
                // Only the four side neighbours are followed, so a diagonal line one pixel wide
                // still parts two areas. A pixel may be stacked several times; the white test
                // drops the repeats.
                std::vector<QPoint> pile{{x, y}};
                while (!pile.empty()) {
                    const QPoint p = pile.back();
                    pile.pop_back();
                    if (p.x() < 0 || p.y() < 0 || p.x() >= page.width() || p.y() >= page.height()
                        || page.pixel(p) != 0xFFFFFFFFu)
                        continue;
                    page.setPixel(p, couleur);
                    pile.insert(pile.end(),
                                {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
                    if (couleur == 0xFFFFFFFEu)
                        fond.push_back(p);
                }
            }
    // Pure white comes back only after the scan, which would otherwise take the surround for a new
    // area.
    for (const QPoint p : fond)
        page.setPixel(p, 0xFFFFFFFFu);
}
