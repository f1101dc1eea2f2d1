// Clipping: the clip is kept as a region in pixels of the picture, so that it
// does not move when the mapping changes afterwards.
#include "platform/codecs/metafile/Contexte.h"

#include <QPaintDevice>

namespace {
constexpr double LimitePixels = 1 << 24;

QRect enPixels(const QRectF &r)
{
    const QRectF borne(-LimitePixels, -LimitePixels, 2 * LimitePixels, 2 * LimitePixels);
    const QRectF dans = r.normalized().intersected(borne);
    return dans.isEmpty() ? QRect() : dans.toRect();
}

// The pixels a path covers, as the fill paints them: the path is painted into a
// mask rather than handed to QRegion's polygon code, which does not cope with
// degenerate polygons of huge coordinates.
QRegion regionDe(const QPainterPath &pixels, QSize taille)
{
    QImage masque(taille, QImage::Format_RGB32);
    masque.fill(Qt::black);
    QPainter peintre(&masque);
    peintre.fillPath(pixels, Qt::white);
    peintre.end();
    std::vector<QRegion> lignes;
    for (int y = 0; y < taille.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(masque.constScanLine(y));
        QRegion segments;
        for (int x = 0; x < taille.width();) {
            if (qRed(ligne[x]) == 0) {
                ++x;
                continue;
            }
            const int debut = x;
            while (x < taille.width() && qRed(ligne[x]) != 0)
                ++x;
            segments += QRect(debut, y, x - debut, 1);
        }
        lignes.push_back(segments);
    }
    // Rows are joined two by two, so that the union takes n log n steps.
    while (lignes.size() > 1) {
        std::vector<QRegion> suivantes;
        for (size_t i = 0; i < lignes.size(); i += 2)
            suivantes.push_back(i + 1 < lignes.size() ? lignes[i].united(lignes[i + 1]) : lignes[i]);
        lignes = std::move(suivantes);
    }
    return lignes.empty() ? QRegion() : lignes.front();
}
} // namespace

QRegion Contexte::toutLeDessin() const
{
    const QPaintDevice *d = peintre_.device();
    return QRegion(0, 0, d->width(), d->height());
}

QRegion Contexte::versPixels(const QRectF &logique) const
{
    const QTransform t = transformation();
    const QRectF r = t.mapRect(logique);
    if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
        return QRegion();
    return QRegion(enPixels(r));
}

void Contexte::appliquerDecoupe()
{
    peintre_.resetTransform();
    if (etat.decoupe)
        peintre_.setClipRegion(*etat.decoupe);
    else
        peintre_.setClipping(false);
}

void Contexte::intersecterDecoupe(const QRectF &logique) { combinerDecoupe(versPixels(logique), 1); }

void Contexte::exclureDecoupe(const QRectF &logique) { combinerDecoupe(versPixels(logique), 4); }

// Modes: and 1, or 2, xor 3, difference 4, copy 5.
void Contexte::combinerDecoupe(const QRegion &pixels, int mode)
{
    const QRegion actuelle = etat.decoupe.value_or(toutLeDessin());
    switch (mode) {
    case 1: etat.decoupe = actuelle.intersected(pixels); break;
    case 2: etat.decoupe = actuelle.united(pixels); break;
    case 3: etat.decoupe = actuelle.xored(pixels); break;
    case 4: etat.decoupe = actuelle.subtracted(pixels); break;
    case 5: etat.decoupe = pixels; break;
    default: return;
    }
    appliquerDecoupe();
}

void Contexte::decalerDecoupe(QPointF logique)
{
    if (!etat.decoupe)
        return;
    const QTransform t = transformation();
    const QPointF d = t.map(logique) - t.map(QPointF());
    if (std::abs(d.x()) < LimitePixels && std::abs(d.y()) < LimitePixels)
        etat.decoupe->translate(int(d.x()), int(d.y()));
    appliquerDecoupe();
}

void Contexte::decouperParChemin(int mode)
{
    if (dansChemin_)
        return;
    chemin_.setFillRule(etat.remplissageAlterne ? Qt::OddEvenFill : Qt::WindingFill);
    const QPaintDevice *d = peintre_.device();
    const QRegion region = regionDe(chemin_, QSize(d->width(), d->height()));
    chemin_ = QPainterPath();
    combinerDecoupe(region, mode);
}

void Contexte::peindreImage(const QRectF &cible, const QImage &image, const QRectF &source)
{
    const QTransform t = transformation();
    if (image.isNull() || t.mapRect(cible).width() > LimitePixels || t.mapRect(cible).height() > LimitePixels)
        return;
    peintre_.setTransform(t);
    peintre_.drawImage(cible, image, source);
}
