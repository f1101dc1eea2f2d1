/*
 * Walks a run of enhanced metafile records and applies them to a shared Contexte. jouer cuts out
 * one record at a time and offers it to the handlers in turn until one accepts it; the handlers
 * for settings and for the world transform are defined here. The helpers point, rectangle and
 * points take parameters from the reader in stored order, so the order of the calls is the layout
 * of the record. Settings stay in the context and affect later records, which is why records must
 * be played in sequence.
 */
#include "platform/codecs/metafile/JoueurEmf.h"

#include <cmath>

namespace {
constexpr size_t TailleEnTete = 8; // type u32, size u32 in bytes

// How a world transform record combines its matrix with the current one.
enum ModeMonde : uint32_t {
    Identite = 1,          // back to the identity; the matrix is ignored
    MultiplierAGauche = 2, // the matrix applies first
    MultiplierADroite = 3, // the matrix applies last
    Remplacer = 4,         // the matrix becomes the world transform
};
} // namespace

void JoueurEmf::jouer(std::span<const uint8_t> enregistrements)
{
    size_t position = 0;
    // position cannot pass the end, because a record larger than the rest stops the loop, so this
    // unsigned subtraction does not wrap.
    while (enregistrements.size() - position >= TailleEnTete) {
        LecteurOctets l(enregistrements.subspan(position));
        const auto type = TypeEmf(l.u32());
        const uint32_t taille = l.u32();
        // A size below the header, zero above all, would let the loop stand still or read the same
        // bytes again as a new record.
        if (type == TypeEmf::Eof || taille < TailleEnTete || taille % 4 != 0
            || taille > enregistrements.size() - position)
            return;
        const auto enregistrement = enregistrements.subspan(position, taille);
        LecteurOctets p(enregistrement);
        try {
            p.sauter(TailleEnTete);
            // The chain stops at the first handler that returns true. A handler must return false
            // before it reads from p, since the next one goes on from the same reader.
            reglage(type, p) || transformation(type, p) || objet(type, p, enregistrement) || forme(type, p)
                || polygones(type, p) || chemin(type, p) || texte(type, p, enregistrement)
                || image(type, p, enregistrement);
        } catch (const HorsLimites &) {
            // A record too short for its parameters is skipped.
        }
        position += taille;
    }
}

QPointF JoueurEmf::point(LecteurOctets &p)
{
    // x is read in a statement of its own because C++ does not fix the order in which function
    // arguments are evaluated.
    const int32_t x = p.i32();
    return QPointF(x, p.i32());
}

QRectF JoueurEmf::rectangle(LecteurOctets &p)
{
    const QPointF hautGauche = point(p);
    return QRectF(hautGauche, point(p));
}

std::vector<QPointF> JoueurEmf::points(LecteurOctets &p, uint32_t nombre, bool courts)
{
    // The count comes from the record, so it is checked against the bytes left before the vector
    // is allocated. A point takes 4 bytes in the short form and 8 in the long one.
    if (size_t(nombre) * (courts ? 4 : 8) > p.reste())
        throw HorsLimites{};
    std::vector<QPointF> resultat(nombre);
    for (QPointF &q : resultat) {
        if (courts) {
            const int16_t x = p.i16();
            q = QPointF(x, p.i16());
        } else {
            q = point(p);
        }
    }
    return resultat;
}

bool JoueurEmf::reglage(TypeEmf type, LecteurOctets &p)
{
    using enum TypeEmf;
    EtatDessin &e = c_.etat;
    switch (type) {
    case SetWindowExtEx: {
        const QPointF etendue = point(p);
        c_.changerFenetre(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    case SetWindowOrgEx: c_.changerFenetre(point(p), std::nullopt); break;
    case SetViewportExtEx: {
        const QPointF etendue = point(p);
        c_.changerVue(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    case SetViewportOrgEx: c_.changerVue(point(p), std::nullopt); break;
    case SetMapMode: {
        const uint32_t mode = p.u32();
        // A mode outside 1 to 8 is ignored and the previous one stays.
        if (mode >= 1 && mode <= 8)
            e.modeProjection = int(mode);
        break;
    }
    case SetBkMode: e.fondOpaque = p.u32() == 2; break;
    case SetPolyFillMode: e.remplissageAlterne = p.u32() != 2; break;
    case SetTextAlign: e.alignementTexte = p.u32(); break;
    case SetTextColor: e.couleurTexte = couleurGdi(p.u32()); break;
    case SetBkColor: e.couleurFond = couleurGdi(p.u32()); break;
    case OffsetClipRgn: c_.decalerDecoupe(point(p)); break;
    case ExcludeClipRect: c_.exclureDecoupe(rectangle(p)); break;
    case IntersectClipRect: c_.intersecterDecoupe(rectangle(p)); break;
    case ScaleViewportExtEx:
    case ScaleWindowExtEx: {
        // Declarators are evaluated from left to right, so the four reads follow the record:
        // numerator before denominator, x before y.
        const double xNum = p.i32(), xDen = p.i32(), yNum = p.i32(), yDen = p.i32();
        // A zero denominator leaves the extent as it was. Otherwise a width of 1000 with 1 over 2
        // becomes 500.
        if (xDen == 0 || yDen == 0)
            break;
        const QSizeF ancienne = type == ScaleWindowExtEx ? e.etendueFenetre : e.etendueVue;
        const QSizeF nouvelle(ancienne.width() * xNum / xDen, ancienne.height() * yNum / yDen);
        if (type == ScaleWindowExtEx)
            c_.changerFenetre(std::nullopt, nouvelle);
        else
            c_.changerVue(std::nullopt, nouvelle);
        break;
    }
    case SaveDc: c_.sauver(); break;
    case RestoreDc: c_.restaurer(p.i32()); break;
    case SetArcDirection: e.arcHoraire = p.u32() == 2; break;
    default: return false;
    }
    return true;
}

bool JoueurEmf::transformation(TypeEmf type, LecteurOctets &p)
{
    using enum TypeEmf;
    if (type != SetWorldTransform && type != ModifyWorldTransform)
        return false;
    float m[6];
    for (float &v : m)
        v = p.f32();
    // The mode lies after the matrix, so the six numbers are read even when the mode ignores them.
    // SetWorldTransform carries no mode and acts as a replacement.
    const uint32_t mode = type == SetWorldTransform ? Remplacer : p.u32();
    const QTransform t(m[0], m[1], m[2], m[3], m[4], m[5]);
    if (mode == Identite) {
        c_.etat.monde = QTransform();
        return true;
    }
    // An infinite or NaN element would spread through later products, so the matrix is dropped,
    // yet the record counts as handled.
    if (!std::all_of(std::begin(m), std::end(m), [](float v) { return std::isfinite(v); }))
        return true;
    QTransform &monde = c_.etat.monde;
    switch (mode) {
    // QTransform applies the left factor first. With a matrix that doubles and a current transform
    // that adds 10, x = 3 gives 16 here and 26 in the next case.
    case MultiplierAGauche: monde = t * monde; break;
    case MultiplierADroite: monde = monde * t; break;
    case Remplacer: monde = t; break;
    default: break;
    }
    return true;
}
