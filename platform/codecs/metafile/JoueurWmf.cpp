/*
 * Plays Windows metafile records one after the other on a shared Contexte. jouer measures a record
 * in 16-bit words, cuts out its parameters and offers them to the handlers until one accepts them;
 * the handler for settings is defined here. Because most parameters are stored last to first,
 * point and rectangle restore the usual order while reading. Window, viewport, colours and clip
 * stay in the context for the records that follow, so the sequence matters.
 */
#include "platform/codecs/metafile/JoueurWmf.h"

namespace {
constexpr size_t TailleEnTete = 6; // size u32 in words, function u16
} // namespace

void JoueurWmf::jouer(std::span<const uint8_t> enregistrements)
{
    size_t position = 0;
    while (enregistrements.size() - position >= TailleEnTete) {
        LecteurOctets l(enregistrements.subspan(position));
        const uint32_t mots = l.u32();
        const auto fonction = FonctionWmf(l.u16());
        // The smallest record is its header, 6 bytes or 3 words; less would make the parameter
        // length below wrap around. Halving the bytes left, instead of doubling the 32-bit word
        // count, avoids an overflow.
        if (fonction == FonctionWmf::Eof || mots < TailleEnTete / 2 || mots > (enregistrements.size() - position) / 2)
            return;
        // The parameters start after the header, so offsets into this span count from the first
        // parameter, not from the start of the record.
        const auto parametres = enregistrements.subspan(position + TailleEnTete, size_t(mots) * 2 - TailleEnTete);
        LecteurOctets p(parametres);
        try {
            // The first handler that returns true ends the chain. One that returns false must not
            // have read from p, which the next handler goes on using.
            reglage(fonction, p) || objet(fonction, p, parametres) || dessin(fonction, p) || texte(fonction, p)
                || image(fonction, p, parametres);
        } catch (const HorsLimites &) {
            // A record too short for its parameters is skipped.
        }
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
    // The lower right corner comes first: the words 50, 100, 10, 20 make a rectangle from 20,10 to
    // 100,50.
    const QPointF basDroite = point(p);
    return QRectF(point(p), basDroite);
}

std::vector<QPointF> JoueurWmf::points(LecteurOctets &p, size_t nombre)
{
    if (nombre * 4 > p.reste())
        throw HorsLimites{};
    std::vector<QPointF> resultat(nombre);
    for (QPointF &q : resultat) {
        // Point lists are stored x then y, unlike single points, so point() cannot be used here.
        const int16_t x = p.i16();
        q = QPointF(x, p.i16());
    }
    return resultat;
}

bool JoueurWmf::reglage(FonctionWmf fonction, LecteurOctets &p)
{
    using enum FonctionWmf;
    EtatDessin &e = c_.etat;
    switch (fonction) {
    case SaveDc: c_.sauver(); break;
    // The number is signed: in GDI a negative one counts back from the current state, -1 being the
    // last one saved.
    case RestoreDc: c_.restaurer(p.i16()); break;
    case SetBkColor: e.couleurFond = couleurGdi(p.u32()); break;
    case SetBkMode: e.fondOpaque = p.u16() == 2; break;
    case SetPolyFillMode: e.remplissageAlterne = p.u16() != 2; break;
    case SetTextColor: e.couleurTexte = couleurGdi(p.u32()); break;
    case SetTextAlign: e.alignementTexte = p.u16(); break;
    case SetMapMode: {
        // The picture is laid out by the window against the whole picture, so
        // only the two scalable mapping modes apply.
        const uint16_t mode = p.u16();
        if (mode == 7 || mode == 8)
            e.modeProjection = mode;
        break;
    }
    case SetWindowOrg: c_.changerFenetre(point(p), std::nullopt); break;
    case SetWindowExt: {
        // Extents are stored height first. point() has already swapped the two, so x() is the
        // width.
        const QPointF etendue = point(p);
        c_.changerFenetre(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    case SetViewportOrg: c_.changerVue(point(p), std::nullopt); break;
    case SetViewportExt: {
        const QPointF etendue = point(p);
        c_.changerVue(std::nullopt, QSizeF(etendue.x(), etendue.y()));
        break;
    }
    // The offset is relative and is added to the present origin: 100,50 moved by 10,5 gives
    // 110,55.
    case OffsetWindowOrg: c_.changerFenetre(e.origineFenetre + point(p), std::nullopt); break;
    case OffsetViewportOrg: c_.changerVue(e.origineVue + point(p), std::nullopt); break;
    case ScaleWindowExt:
    case ScaleViewportExt: {
        // Last to first puts y before x and each denominator before its numerator. The values are
        // doubles, so a width of 1000 with 3 over 4 gives 750 without integer rounding.
        const double yDen = p.i16(), yNum = p.i16(), xDen = p.i16(), xNum = p.i16();
        // A zero denominator leaves the extent unchanged.
        if (xDen == 0 || yDen == 0)
            break;
        const QSizeF ancienne = fonction == ScaleWindowExt ? e.etendueFenetre : e.etendueVue;
        const QSizeF nouvelle(ancienne.width() * xNum / xDen, ancienne.height() * yNum / yDen);
        if (fonction == ScaleWindowExt)
            c_.changerFenetre(std::nullopt, nouvelle);
        else
            c_.changerVue(std::nullopt, nouvelle);
        break;
    }
    case ExcludeClipRect: c_.exclureDecoupe(rectangle(p)); break;
    case IntersectClipRect: c_.intersecterDecoupe(rectangle(p)); break;
    case OffsetClipRgn: c_.decalerDecoupe(point(p)); break;
    case SelectClipRegion: // regions are not kept: selecting one resets the clip
        // Clearing the stored clip is followed by appliquerDecoupe, as in the reset case of the
        // enhanced player.
        c_.etat.decoupe.reset();
        c_.appliquerDecoupe();
        break;
    default: return false;
    }
    return true;
}
