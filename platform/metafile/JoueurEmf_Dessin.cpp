// Shapes, lines and Bézier curves of enhanced metafiles, in 32-bit points and
// in the 16-bit variants.
#include "platform/metafile/Formes.h"
#include "platform/metafile/JoueurEmf.h"

namespace {
// The 16-bit variants of the line and polygon records.
uint32_t versionLongue(uint32_t type, bool &courts)
{
    // Types 85 to 91 hold the same records as 2 to 8 with 16-bit points, so 86 becomes 3 and the
    // callers need only one set of cases.
    courts = type >= 85 && type <= 91;
    return courts ? type - 83 : type;
}

// The union of many rectangles, two by two, so that it takes n log n steps.
QRegion unir(std::vector<QRegion> morceaux)
{
    if (morceaux.empty())
        return QRegion();
    // Each round halves the list, and an odd last piece passes unchanged to the next: 5 regions
    // become 3, then 2, then 1.
    while (morceaux.size() > 1) {
        std::vector<QRegion> suivants;
        for (size_t i = 0; i < morceaux.size(); i += 2)
            suivants.push_back(i + 1 < morceaux.size() ? morceaux[i].united(morceaux[i + 1]) : morceaux[i]);
        morceaux = std::move(suivants);
    }
    return morceaux.front();
}
} // namespace

bool JoueurEmf::forme(uint32_t type, LecteurOctets &p)
{
    switch (type) {
    case 27: c_.deplacer(point(p)); break;
    case 54: c_.prolonger({point(p)}, false); break;
    case 42: c_.tracer(ellipse(rectangle(p)), true); break;
    case 43: c_.tracer(::rectangle(rectangle(p)), true); break;
    case 44: {
        const QRectF boite = rectangle(p);
        // Read as a point, but it is the width and height of the corner ellipse.
        const QPointF coin = point(p);
        c_.tracer(rectangleArrondi(boite, QSizeF(coin.x(), coin.y())), true);
        break;
    }
    case 45:
    case 46:
    case 47:
    case 55: {
        const QRectF boite = rectangle(p);
        const QPointF debut = point(p), fin = point(p);
        const TypeArc genre = type == 46 ? TypeArc::Corde : type == 47 ? TypeArc::Secteur : TypeArc::Arc;
        const QPainterPath arc = formeArc(boite, debut, fin, genre, c_.arcsHoraires());
        if (type != 55) {
            c_.tracer(arc, genre != TypeArc::Arc);
        } else if (!arc.isEmpty()) { // a line to the start of the arc, then the arc
            QPainterPath trace(c_.etat.position);
            trace.connectPath(arc);
            c_.tracer(trace, false);
            // A type 54 line that follows continues from the end of the arc. An empty arc draws
            // nothing and leaves the position where it was.
            c_.deplacer(arc.currentPosition());
        }
        break;
    }
    default: return false;
    }
    return true;
}

bool JoueurEmf::polygones(uint32_t type, LecteurOctets &p)
{
    bool courts = false;
    const uint32_t genre = versionLongue(type, courts);
    // Tested before the first read, so that the handlers tried next find the reader still at the
    // first parameter.
    if (genre < 2 || genre > 8)
        return false;
    p.sauter(16); // bounds
    // These two hold several figures: the number of figures, the total of points, one count per
    // figure, then all the points in a row.
    if (genre == 7 || genre == 8) {
        const uint32_t nombre = p.u32(), total = p.u32();
        if (size_t(nombre) * 4 > p.reste())
            throw HorsLimites{};
        std::vector<uint32_t> tailles(nombre);
        // 64 bits, because counts that wrapped round in 32 could pass the comparison with the
        // total.
        uint64_t somme = 0;
        for (uint32_t &t : tailles)
            somme += t = p.u32();
        if (somme > total)
            throw HorsLimites{};
        QPainterPath forme;
        for (uint32_t t : tailles)
            forme.addPath(ligneBrisee(points(p, t, courts), genre == 8));
        // Drawn once all the figures are read, so a record that turns out too short draws none of
        // them. Only genre 8, the polygons, is closed and filled.
        c_.tracer(forme, genre == 8);
        return true;
    }
    const std::vector<QPointF> pts = points(p, p.u32(), courts);
    switch (genre) {
    case 2: c_.tracer(courbes(pts), false); break;
    case 3: c_.tracer(ligneBrisee(pts, true), true); break;
    case 4: c_.tracer(ligneBrisee(pts, false), false); break;
    case 5: c_.prolonger(pts, true); break;
    default: c_.prolonger(pts, false); break;
    }
    return true;
}

bool JoueurEmf::chemin(uint32_t type, LecteurOctets &p)
{
    switch (type) {
    case 59: c_.commencerChemin(); break;
    case 60: c_.finirChemin(); break;
    case 61: c_.fermerFigure(); break;
    case 62: c_.peindreChemin(true, false); break;
    case 63: c_.peindreChemin(true, true); break;
    case 64: c_.peindreChemin(false, true); break;
    case 65:
    case 66: break; // the path is kept as it is
    case 67: c_.decouperParChemin(int(p.u32())); break;
    case 68: c_.abandonnerChemin(); break;
    case 75: {
        const uint32_t tailleDonnees = p.u32();
        const int mode = int(p.u32());
        // Under 32 bytes there is no room for a region header. Mode 5, which replaces the clip,
        // then removes it; other modes leave it alone.
        if (tailleDonnees < 32) {
            if (mode == 5) {
                c_.etat.decoupe.reset();
                c_.appliquerDecoupe();
            }
            break;
        }
        // The header's 32 bytes are 8 skipped, the 4 of the rectangle count and 20 skipped. The
        // rectangles follow, at 16 bytes each.
        p.sauter(8);
        const uint32_t nombre = p.u32();
        p.sauter(20);
        if (size_t(nombre) * 16 > p.reste())
            throw HorsLimites{};
        // Coordinates are held between -1000000 and 1000000 before toRect turns them into
        // integers, since a large scale could carry them beyond what an int holds.
        const QRectF limite(-1e6, -1e6, 2e6, 2e6);
        std::vector<QRegion> morceaux;
        for (uint32_t i = 0; i < nombre; ++i)
            morceaux.emplace_back(c_.base().mapRect(rectangle(p)).intersected(limite).toRect());
        c_.combinerDecoupe(unir(std::move(morceaux)), mode);
        break;
    }
    default: return false;
    }
    return true;
}
