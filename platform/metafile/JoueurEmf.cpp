/*
 * Plays a run of enhanced-metafile records in file order, each one changing the drawing state in
 * c_ or drawing with what earlier records left there. jouer cuts out one record, places a reader
 * after its header and offers it to one handler after another until one returns true. The reader
 * is shared, so a handler must return false before it reads anything, as reglage and
 * transformation do. Parameters missing from a record raise HorsLimites, which ends that record
 * and not the whole picture.
 */
#include "platform/metafile/JoueurEmf.h"

#include <cmath>

namespace {
constexpr size_t TailleEnTete = 8; // type u32, size u32 in bytes
constexpr uint32_t Fin = 14;
} // namespace

void JoueurEmf::jouer(std::span<const uint8_t> enregistrements)
{
    size_t position = 0;
    while (enregistrements.size() - position >= TailleEnTete) {
        LecteurOctets l(enregistrements.subspan(position));
        const uint32_t type = l.u32();
        const uint32_t taille = l.u32();
        // A size under 8 would stall the loop or step back into the same header. One larger than
        // what remains would push position past the end, and the unsigned subtraction in the loop
        // test would wrap.
        if (type == Fin || taille < TailleEnTete || taille % 4 != 0 || taille > enregistrements.size() - position)
            return;
        const auto enregistrement = enregistrements.subspan(position, taille);
        LecteurOctets p(enregistrement);
        try {
            p.sauter(TailleEnTete);
            reglage(type, p) || transformation(type, p) || objet(type, p, enregistrement) || forme(type, p) ||
                polygones(type, p) || chemin(type, p) || texte(type, p, enregistrement) ||
                image(type, p, enregistrement);
        } catch (const HorsLimites &) {
            // A record too short for its parameters is skipped.
        }
        position += taille;
    }
}

QPointF JoueurEmf::point(LecteurOctets &p)
{
    // x is read in its own statement because C++ leaves the order of evaluation of two arguments
    // open, and the reads could otherwise swap x and y.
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
    // Checked before the vector is allocated, so a false count cannot ask for gigabytes: 1000
    // points need 4000 bytes when short, 8000 when long.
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

bool JoueurEmf::reglage(uint32_t type, LecteurOctets &p)
{
    EtatDessin &e = c_.etat;
    switch (type) {
    case 9: {
        const QPointF etendue = point(p);
        c_.changerFenetre(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    case 10: c_.changerFenetre(point(p), std::nullopt); break;
    case 11: {
        const QPointF etendue = point(p);
        c_.changerVue(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    case 12: c_.changerVue(point(p), std::nullopt); break;
    case 17: {
        const uint32_t mode = p.u32();
        // A mode outside 1 to 8 leaves the previous one in force.
        if (mode >= 1 && mode <= 8)
            e.modeProjection = int(mode);
        break;
    }
    case 18: e.fondOpaque = p.u32() == 2; break;
    case 19: e.remplissageAlterne = p.u32() != 2; break;
    case 22: e.alignementTexte = p.u32(); break;
    case 24: e.couleurTexte = couleurGdi(p.u32()); break;
    case 25: e.couleurFond = couleurGdi(p.u32()); break;
    case 26: c_.decalerDecoupe(point(p)); break;
    case 29: c_.exclureDecoupe(rectangle(p)); break;
    case 30: c_.intersecterDecoupe(rectangle(p)); break;
    case 31:
    case 32: {
        const double xNum = p.i32(), xDen = p.i32(), yNum = p.i32(), yDen = p.i32();
        if (xDen == 0 || yDen == 0)
            break;
        const QSizeF ancienne = type == 32 ? e.etendueFenetre : e.etendueVue;
        // The factors are doubles, so nothing is cut to an integer: a width of 300 scaled by 2/3
        // becomes 200.
        const QSizeF nouvelle(ancienne.width() * xNum / xDen, ancienne.height() * yNum / yDen);
        if (type == 32)
            c_.changerFenetre(std::nullopt, nouvelle);
        else
            c_.changerVue(std::nullopt, nouvelle);
        break;
    }
    case 33: c_.sauver(); break;
    case 34: c_.restaurer(p.i32()); break;
    case 57: e.arcHoraire = p.u32() == 2; break;
    default: return false;
    }
    return true;
}

bool JoueurEmf::transformation(uint32_t type, LecteurOctets &p)
{
    if (type != 35 && type != 36)
        return false;
    float m[6];
    for (float &v : m)
        v = p.f32();
    // Type 35 carries no mode and replaces the matrix, as mode 4 does.
    const uint32_t mode = type == 35 ? 4 : p.u32();
    const QTransform t(m[0], m[1], m[2], m[3], m[4], m[5]);
    // Mode 1 ignores the six numbers, so it comes before the test that they are finite.
    if (mode == 1) {
        c_.etat.monde = QTransform();
        return true;
    }
    if (!std::all_of(std::begin(m), std::end(m), [](float v) { return std::isfinite(v); }))
        return true;
    QTransform &monde = c_.etat.monde;
    switch (mode) {
    // Qt applies the left factor first: in mode 2 the new transform acts before the current one,
    // in mode 3 after it.
    case 2: monde = t * monde; break;
    case 3: monde = monde * t; break;
    case 4: monde = t; break;
    default: break;
    }
    return true;
}
