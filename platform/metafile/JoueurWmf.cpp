/*
 * Plays a run of metafile records onto the drawing context c_. jouer cuts the bytes into records
 * by their own length field and offers each one to a chain of handlers, where the first that
 * returns true ends the search. The handlers take their parameters from a reader that moves
 * forward with each read, so the order of the reads is the layout of the record. reglage handles
 * the records that change the state in c_, and point, rectangle and points decode coordinates.
 */
#include "platform/metafile/JoueurWmf.h"

namespace {
constexpr size_t TailleEnTete = 6; // size u32 in words, function u16
} // namespace

void JoueurWmf::jouer(std::span<const uint8_t> enregistrements)
{
    size_t position = 0;
    while (enregistrements.size() - position >= TailleEnTete) {
        LecteurOctets l(enregistrements.subspan(position));
        const uint32_t mots = l.u32();
        const uint16_t fonction = l.u16();
        // Function 0 ends the playing. A size under 3 words would not cover the 6-byte header, and
        // the subtraction below would wrap. The remaining bytes are halved rather than the words
        // doubled, because doubling a large 32-bit count could overflow: with 20 bytes left, 10
        // words is the largest size accepted.
        if (fonction == 0 || mots < TailleEnTete / 2 || mots > (enregistrements.size() - position) / 2)
            return;
        const auto parametres = enregistrements.subspan(position + TailleEnTete, size_t(mots) * 2 - TailleEnTete);
        LecteurOctets p(parametres);
        try {
            // The handlers share one reader, so a handler that returns false must not have read
            // from it, or the next one would start in the middle of the parameters.
            reglage(fonction, p) || objet(fonction, p, parametres) || dessin(fonction, p) || texte(fonction, p) ||
                image(fonction, p, parametres);
        } catch (const HorsLimites &) {
            // A record too short for its parameters is skipped.
        }
        // Also reached after a skipped record. The size check keeps position within the span, so
        // the unsigned subtraction in the loop condition cannot wrap.
        position += size_t(mots) * 2;
    }
}

QPointF JoueurWmf::point(LecteurOctets &p)
{
    const int16_t y = p.i16();
    return QPointF(p.i16(), y);
}

QRectF JoueurWmf::rectangle(LecteurOctets &p)
{
    // The corner stored first is the bottom right, each with y before x: the values 40, 30, 20, 10
    // give the rectangle from (10, 20) to (30, 40).
    const QPointF basDroite = point(p);
    return QRectF(point(p), basDroite);
}

std::vector<QPointF> JoueurWmf::points(LecteurOctets &p, size_t nombre)
{
    // Checked before the vector is allocated, so that a false count cannot claim memory for points
    // the record does not hold. Three points need 12 bytes.
    if (nombre * 4 > p.reste())
        throw HorsLimites{};
    std::vector<QPointF> resultat(nombre);
    for (QPointF &q : resultat) {
        // Here x comes first, unlike in point. Reading it in its own statement fixes the order,
        // which C++ leaves open between two arguments of one call.
        const int16_t x = p.i16();
        q = QPointF(x, p.i16());
    }
    return resultat;
}

bool JoueurWmf::reglage(uint16_t fonction, LecteurOctets &p)
{
    EtatDessin &e = c_.etat;
    switch (fonction) {
    case 0x001E: c_.sauver(); break;
    case 0x0127: c_.restaurer(p.i16()); break;
    case 0x0201: e.couleurFond = couleurGdi(p.u32()); break;
    case 0x0102: e.fondOpaque = p.u16() == 2; break;
    case 0x0106: e.remplissageAlterne = p.u16() != 2; break;
    case 0x0209: e.couleurTexte = couleurGdi(p.u32()); break;
    case 0x012E: e.alignementTexte = p.u16(); break;
    case 0x0103: {
        // The picture is laid out by the window against the whole picture, so
        // only the two scalable mapping modes apply.
        const uint16_t mode = p.u16();
        if (mode == 7 || mode == 8)
            e.modeProjection = mode;
        break;
    }
    case 0x020B: c_.changerFenetre(point(p), std::nullopt); break;
    case 0x020C: {
        const QPointF etendue = point(p);
        c_.changerFenetre(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    case 0x020D: c_.changerVue(point(p), std::nullopt); break;
    case 0x020E: {
        const QPointF etendue = point(p);
        c_.changerVue(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    // The offset is added to the current origin: (10, 20) moved by (5, -5) becomes (15, 15).
    case 0x020F: c_.changerFenetre(e.origineFenetre + point(p), std::nullopt); break;
    case 0x0211: c_.changerVue(e.origineVue + point(p), std::nullopt); break;
    case 0x0410:
    case 0x0412: {
        // Declarators are evaluated from left to right, so this one line reads the four values in
        // record order. A width of 200 with xNum 1 and xDen 2 becomes 100.
        const double yDen = p.i16(), yNum = p.i16(), xDen = p.i16(), xNum = p.i16();
        // A zero divisor leaves the extent unchanged, yet the record still counts as handled.
        if (xDen == 0 || yDen == 0)
            break;
        const QSizeF ancienne = fonction == 0x0410 ? e.etendueFenetre : e.etendueVue;
        const QSizeF nouvelle(ancienne.width() * xNum / xDen, ancienne.height() * yNum / yDen);
        if (fonction == 0x0410)
            c_.changerFenetre(std::nullopt, nouvelle);
        else
            c_.changerVue(std::nullopt, nouvelle);
        break;
    }
    case 0x0415: c_.exclureDecoupe(rectangle(p)); break;
    case 0x0416: c_.intersecterDecoupe(rectangle(p)); break;
    case 0x0220: c_.decalerDecoupe(point(p)); break;
    case 0x012C: // regions are not kept: selecting one resets the clip
        c_.etat.decoupe.reset();
        c_.appliquerDecoupe();
        break;
    default: return false;
    }
    return true;
}
