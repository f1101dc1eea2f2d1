#pragma once
// The shapes of the metafile records as paths in logical units.
#include <QPainterPath>
#include <vector>

enum class TypeArc { Arc, Corde, Secteur };

// An arc of the ellipse inscribed in `boite`, from the ray through `debut` to
// the ray through `fin`; a chord closes it with a straight line, a sector with
// two rays to the centre. The same start and end make a whole ellipse.
QPainterPath formeArc(const QRectF &boite, QPointF debut, QPointF fin, TypeArc type, bool sensHoraire);
// A rectangle whose corners are quarters of an ellipse of the given size.
QPainterPath rectangleArrondi(const QRectF &boite, QSizeF coin);
QPainterPath rectangle(const QRectF &boite);
QPainterPath ellipse(const QRectF &boite);
// Points joined by lines, closed or not.
QPainterPath ligneBrisee(const std::vector<QPointF> &points, bool fermee);
// Cubic Bézier segments: a start point, then three points a segment.
QPainterPath courbes(const std::vector<QPointF> &points);
