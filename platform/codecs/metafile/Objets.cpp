/*
 * Converts metafile pens and brushes to Qt ones and keeps the table of objects. A pen depends on
 * the transformation it is given, which decides between a one-pixel line and a scaled one; a brush
 * does not. The table is filled at a named slot or at the lowest free one, and deletion supplies
 * slots for the second way.
 */
#include "platform/codecs/metafile/Objets.h"

#include <cmath>

namespace {
Qt::PenStyle styleTrait(uint32_t style)
{
    switch (style & 0xF) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 8: return Qt::DotLine;
    default: return Qt::SolidLine;
    }
}

Qt::PenCapStyle extremite(uint32_t style)
{
    switch (style & 0xF00) {
    case 0x100: return Qt::SquareCap;
    case 0x200: return Qt::FlatCap;
    default: return Qt::RoundCap;
    }
}

Qt::PenJoinStyle jointure(uint32_t style)
{
    switch (style & 0xF000) {
    case 0x1000: return Qt::BevelJoin;
    case 0x2000: return Qt::MiterJoin;
    default: return Qt::RoundJoin;
    }
}
} // namespace

QPen Stylo::versQt(const QTransform &t) const
{
    if (nul())
        return QPen(Qt::NoPen);
    // The root of the determinant is the mean scale of both axes: width 20 at 0.04 pixel per unit
    // gives 0.8, so a one-pixel line. The negated test also catches a scale that is not a number.
    const double echelle = std::sqrt(std::abs(t.determinant()));
    if (cosmetique || !(largeur * echelle > 1.0)) {
        QPen pen(couleur, 0, styleTrait(style));
        pen.setCosmetic(true);
        return pen;
    }
    // Wide lines are always solid, as on the platform the format comes from.
    return QPen(QBrush(couleur), largeur, Qt::SolidLine, extremite(style), jointure(style));
}

QBrush Pinceau::versQt() const
{
    static constexpr Qt::BrushStyle hachures[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    switch (style) {
    case 1: return QBrush(Qt::NoBrush);
    case 2: return QBrush(couleur, hachure < 6 ? hachures[hachure] : Qt::SolidPattern);
    case 3:
    case 5:
    case 6:
        if (!motif.isNull())
            return QBrush(motif);
        return QBrush(couleur);
    default: return QBrush(couleur);
    }
}

bool TableObjets::placer(size_t indice, ObjetGdi objet)
{
    if (indice >= objets_.size())
        return false;
    objets_[indice] = std::move(objet);
    return true;
}

void TableObjets::placerAuPremierLibre(ObjetGdi objet)
{
    // The set is ordered and holds slots below jamaisUtilise_ only, so its first is the lowest
    // free. With 0 to 2 used and 1 deleted, the next objects take 1, then 3. A full table drops
    // the object.
    if (!liberes_.empty()) {
        objets_[*liberes_.begin()] = std::move(objet);
        liberes_.erase(liberes_.begin());
    } else if (jamaisUtilise_ < objets_.size()) {
        objets_[jamaisUtilise_++] = std::move(objet);
    }
}

void TableObjets::supprimer(size_t indice)
{
    if (indice >= objets_.size() || std::holds_alternative<std::monostate>(objets_[indice]))
        return;
    objets_[indice] = std::monostate{};
    // Tables filled by placer alone keep jamaisUtilise_ at 0, so nothing is recorded for them.
    if (indice < jamaisUtilise_)
        liberes_.insert(indice);
}
