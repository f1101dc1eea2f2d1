/*
 * Builds outlines as QPainterPath values from boxes, points and rays, without drawing anything.
 * Boxes pass through normalized(), so one given with its corners swapped yields the same shape.
 * The functions share no state, and an empty point list or an arc box without width or height
 * gives an empty path.
 */
#include "platform/codecs/metafile/Formes.h"

#include <cmath>
#include <numbers>

namespace {
// The angle, in degrees counter-clockwise as Qt measures arcs, of the point of
// the ellipse on the ray from its centre through p.
double angleSurEllipse(const QRectF &r, QPointF p)
{
    const QPointF c = r.center();
    // Dividing by the box size turns the ellipse into a circle, and the minus flips y, which grows
    // downwards. In a box 200 by 100 centred on 0,0 the point 100,-50 gives atan2(0.5, 0.5), 45
    // degrees.
    return std::atan2(-(p.y() - c.y()) / r.height(), (p.x() - c.x()) / r.width()) * 180 / std::numbers::pi;
}
} // namespace

QPainterPath formeArc(const QRectF &boite, QPointF debut, QPointF fin, TypeArc type, bool sensHoraire)
{
    const QRectF r = boite.normalized();
    QPainterPath chemin;
    if (r.width() <= 0 || r.height() <= 0)
        return chemin;
    const double depart = angleSurEllipse(r, debut);
    double balayage = angleSurEllipse(r, fin) - depart;
    // The sign of the sweep sets the direction, negative being clockwise. From 90 to 0 degrees the
    // difference is -90: kept when clockwise, turned into 270 otherwise. Equal angles become a
    // full turn.
    if (sensHoraire)
        balayage = balayage >= 0 ? balayage - 360 : balayage;
    else
        balayage = balayage <= 0 ? balayage + 360 : balayage;
    if (type == TypeArc::Secteur)
        chemin.moveTo(r.center());
    else
        chemin.arcMoveTo(r, depart);
    // For a sector the current point is the centre, so arcTo first draws the ray to the start of
    // the arc, and closing the subpath draws the other ray.
    chemin.arcTo(r, depart, balayage);
    if (type != TypeArc::Arc)
        chemin.closeSubpath();
    return chemin;
}

QPainterPath rectangleArrondi(const QRectF &boite, QSizeF coin)
{
    QPainterPath chemin;
    // The corner size is that of the whole ellipse, while Qt takes radii, hence the halves.
    chemin.addRoundedRect(boite.normalized(), std::abs(coin.width()) / 2, std::abs(coin.height()) / 2);
    return chemin;
}

QPainterPath rectangle(const QRectF &boite)
{
    QPainterPath chemin;
    chemin.addRect(boite.normalized());
    return chemin;
}

QPainterPath ellipse(const QRectF &boite)
{
    QPainterPath chemin;
    chemin.addEllipse(boite.normalized());
    return chemin;
}

QPainterPath ligneBrisee(const std::vector<QPointF> &points, bool fermee)
{
    QPainterPath chemin;
    if (points.empty())
        return chemin;
    chemin.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        chemin.lineTo(points[i]);
    if (fermee)
        chemin.closeSubpath();
    return chemin;
}

QPainterPath courbes(const std::vector<QPointF> &points)
{
    QPainterPath chemin;
    if (points.empty())
        return chemin;
    chemin.moveTo(points.front());
    // Trailing points that do not fill a segment are dropped: of 6 points, the first 4 are used.
    for (size_t i = 1; i + 2 < points.size(); i += 3)
        chemin.cubicTo(points[i], points[i + 1], points[i + 2]);
    return chemin;
}
