// Shapes, lines and Bézier curves of enhanced metafiles, in 32-bit points and
// in the 16-bit variants.
#include "platform/codecs/metafile/Formes.h"
#include "platform/codecs/metafile/JoueurEmf.h"

namespace {
// The record with 32-bit points that a line or polygon record with 16-bit
// points stands for: the two runs of numbers are in the same order.
TypeEmf versionLongue(TypeEmf type, bool &courts)
{
    // courts later tells points() whether a point takes 4 or 8 bytes. A type outside the 16-bit
    // run comes back unchanged, so the caller still has to check its range.
    courts = type >= TypeEmf::PolyBezier16 && type <= TypeEmf::PolyPolygon16;
    constexpr uint32_t Ecart = uint32_t(TypeEmf::PolyBezier16) - uint32_t(TypeEmf::PolyBezier);
    return courts ? TypeEmf(uint32_t(type) - Ecart) : type;
}

// The union of many rectangles, two by two, so that it takes n log n steps.
QRegion unir(std::vector<QRegion> morceaux)
{
    // front() below needs at least one element.
    if (morceaux.empty())
        return QRegion();
    while (morceaux.size() > 1) {
        std::vector<QRegion> suivants;
        // An odd region out moves on to the next round unchanged: 5 regions become 3, then 2, then
        // 1.
        for (size_t i = 0; i < morceaux.size(); i += 2)
            suivants.push_back(i + 1 < morceaux.size() ? morceaux[i].united(morceaux[i + 1]) : morceaux[i]);
        morceaux = std::move(suivants);
    }
    return morceaux.front();
}
} // namespace

bool JoueurEmf::forme(TypeEmf type, LecteurOctets &p)
{
    using enum TypeEmf;
    switch (type) {
    case MoveToEx: c_.deplacer(point(p)); break;
    case LineTo: c_.prolonger({point(p)}, false); break;
    case Ellipse: c_.tracer(ellipse(rectangle(p)), true); break;
    // The leading :: picks the path function of Formes.h; inside the class the plain name means
    // the member that reads a box from the record.
    case Rectangle: c_.tracer(::rectangle(rectangle(p)), true); break;
    case RoundRect: {
        const QRectF boite = rectangle(p);
        const QPointF coin = point(p);
        c_.tracer(rectangleArrondi(boite, QSizeF(coin.x(), coin.y())), true);
        break;
    }
    case Arc:
    case Chord:
    case Pie:
    case ArcTo: {
        const QRectF boite = rectangle(p);
        // The start point is stored before the end point, the reverse of the order in Windows
        // metafiles.
        const QPointF debut = point(p), fin = point(p);
        const TypeArc genre = type == Chord ? TypeArc::Corde : type == Pie ? TypeArc::Secteur : TypeArc::Arc;
        const QPainterPath arc = formeArc(boite, debut, fin, genre, c_.arcsHoraires());
        if (type != ArcTo) {
            // Chord and sector are closed shapes and pass true, as the ellipse and the rectangles
            // do; a plain arc passes false.
            c_.tracer(arc, genre != TypeArc::Arc);
        } else if (!arc.isEmpty()) { // a line to the start of the arc, then the arc
            // An arc in a flat box is empty and must not reach this branch, as there would be no
            // start to connect to and no end to move to.
            QPainterPath trace(c_.etat.position);
            trace.connectPath(arc);
            c_.tracer(trace, false);
            // The current position goes to the end of the arc, so that a following LineTo starts
            // there.
            c_.deplacer(arc.currentPosition());
        }
        break;
    }
    default: return false;
    }
    return true;
}

bool JoueurEmf::polygones(TypeEmf type, LecteurOctets &p)
{
    using enum TypeEmf;
    bool courts = false;
    const TypeEmf genre = versionLongue(type, courts);
    // The test relies on the 32-bit poly records having consecutive numbers. It comes before the
    // first read, so other records reach the next handler with p untouched.
    if (genre < PolyBezier || genre > PolyPolygon)
        return false;
    p.sauter(16); // bounds
    if (genre == PolyPolyline || genre == PolyPolygon) {
        const uint32_t nombre = p.u32(), total = p.u32();
        // Each part has a 4-byte size, so the count is checked against the bytes left before the
        // vector is allocated.
        if (size_t(nombre) * 4 > p.reste())
            throw HorsLimites{};
        std::vector<uint32_t> tailles(nombre);
        // The sum has 64 bits because the sizes are arbitrary 32-bit numbers: two of 0x80000000
        // would add up to 0 in 32 bits and pass the test against total.
        uint64_t somme = 0;
        for (uint32_t &t : tailles)
            somme += t = p.u32();
        if (somme > total)
            throw HorsLimites{};
        QPainterPath forme;
        // The points of all parts follow each other in the record, so each call to points() goes
        // on where the last one stopped. Gathering the parts in one path lets them be traced as a
        // single shape.
        for (uint32_t t : tailles)
            forme.addPath(ligneBrisee(points(p, t, courts), genre == PolyPolygon));
        c_.tracer(forme, genre == PolyPolygon);
        return true;
    }
    // The count is read while the arguments are evaluated, before points() starts on the
    // coordinates.
    const std::vector<QPointF> pts = points(p, p.u32(), courts);
    switch (genre) {
    case PolyBezier: c_.tracer(courbes(pts), false); break;
    case Polygon: c_.tracer(ligneBrisee(pts, true), true); break;
    case Polyline: c_.tracer(ligneBrisee(pts, false), false); break;
    case PolyBezierTo: c_.prolonger(pts, true); break;
    default: c_.prolonger(pts, false); break; // PolylineTo
    }
    return true;
}

bool JoueurEmf::chemin(TypeEmf type, LecteurOctets &p)
{
    using enum TypeEmf;
    switch (type) {
    case BeginPath: c_.commencerChemin(); break;
    case EndPath: c_.finirChemin(); break;
    case CloseFigure: c_.fermerFigure(); break;
    case FillPath: c_.peindreChemin(true, false); break;
    case StrokeAndFillPath: c_.peindreChemin(true, true); break;
    case StrokePath: c_.peindreChemin(false, true); break;
    case FlattenPath:
    case WidenPath: break; // the path is kept as it is
    case SelectClipPath: c_.decouperParChemin(int(p.u32())); break;
    case AbortPath: c_.abandonnerChemin(); break;
    case ExtSelectClipRgn: {
        const uint32_t tailleDonnees = p.u32();
        const int mode = int(p.u32());
        // The region data starts with a 32-byte header. With less than that there is no region:
        // mode 5 then removes the clip, and other modes change nothing.
        if (tailleDonnees < 32) {
            if (mode == 5) {
                c_.etat.decoupe.reset();
                c_.appliquerDecoupe();
            }
            break;
        }
        p.sauter(8);
        const uint32_t nombre = p.u32();
        // With the 8 bytes skipped before the count and the 4 of the count itself, these 20
        // complete the 32-byte header; the rectangles follow, 16 bytes each.
        p.sauter(20);
        if (size_t(nombre) * 16 > p.reste())
            throw HorsLimites{};
        // Rectangles are cut to a million units either side of the origin before toRect(), so that
        // huge coordinates stay within the integers a QRegion holds.
        const QRectF limite(-1e6, -1e6, 2e6, 2e6);
        std::vector<QRegion> morceaux;
        for (uint32_t i = 0; i < nombre; ++i)
            morceaux.emplace_back(c_.base().mapRect(rectangle(p)).intersected(limite).toRect());
        // The rectangles have already been mapped through base(), so the region is combined in
        // those coordinates and not in logical units.
        c_.combinerDecoupe(unir(std::move(morceaux)), mode);
        break;
    }
    default: return false;
    }
    return true;
}
