/*
 * Turns a key press into an action for the place that has the keyboard, and computes where the aim
 * or the chosen index lands. Nothing is stored here: each result depends on the arguments alone,
 * so the caller keeps the place, aim and index between keys. Both kinds of move stop at the ends
 * instead of wrapping round.
 */
#include "clavier/Visee.h"

#include <algorithm>
#include <cmath>

Place placeSuivante(Place place, bool arriere)
{
    switch (place) {
    case Place::Aucune: return arriere ? Place::Boutons : Place::Dessin;
    case Place::Dessin: return arriere ? Place::Boutons : Place::Palette;
    case Place::Palette: return arriere ? Place::Dessin : Place::Boutons;
    case Place::Boutons: return arriere ? Place::Palette : Place::Dessin;
    }
    return Place::Aucune;
}

namespace {

QPoint direction(int touche)
{
    switch (touche) {
    case Qt::Key_Left: return {-1, 0};
    case Qt::Key_Right: return {1, 0};
    case Qt::Key_Up: return {0, -1};
    case Qt::Key_Down: return {0, 1};
    default: return {};
    }
}

} // namespace

ActionTouche actionTouche(Place place, int touche, Qt::KeyboardModifiers modificateurs)
{
    if (modificateurs & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    const bool tab = touche == Qt::Key_Tab || touche == Qt::Key_Backtab;
    if (tab) {
        const bool arriere = touche == Qt::Key_Backtab || (modificateurs & Qt::ShiftModifier);
        return {ActionTouche::Changer, placeSuivante(place, arriere), {}};
    }
    // Tested after Tab, which must still work from Aucune, and before the arrows and Escape, which
    // must not act there.
    if (place == Place::Aucune)
        return {};
    if (const QPoint pas = direction(touche); !pas.isNull())
        return {ActionTouche::Deplacer, place, pas};
    switch (touche) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return {ActionTouche::Valider, place, {}};
    case Qt::Key_Escape: return {ActionTouche::Sortir, Place::Aucune, {}};
    default: return {};
    }
}

int enPixelsImage(int longueur, double echelleFenetre, double pixelsEcranParPixel)
{
    // Negated comparisons, so that NaN is refused along with zero and negative scales.
    if (!(echelleFenetre > 0) || !(pixelsEcranParPixel > 0))
        return longueur;
    // 20 at scale 1.5 with 3 screen pixels per picture pixel gives 10; at 60 it would round to 0
    // and the aim would stick.
    return std::max(1, int(std::lround(longueur * echelleFenetre / pixelsEcranParPixel)));
}

QPoint viseeDeDepart(QSize image) { return garderVisee({image.width() / 2, image.height() / 2}, image); }

QPoint garderVisee(QPoint visee, QSize image)
{
    // The inner max keeps the upper bound at 0 for an empty picture, since std::clamp needs
    // ordered bounds.
    return {std::clamp(visee.x(), 0, std::max(0, image.width() - 1)),
            std::clamp(visee.y(), 0, std::max(0, image.height() - 1))};
}

QPoint deplacerVisee(QPoint visee, QPoint pas, int longueur, QSize image)
{
    // In 64 bits: a held key may push far past an edge before the clamp.
    const auto loin = [&](int depart, int n) {
        return int(std::clamp<int64_t>(int64_t(depart) + int64_t(n) * longueur, -1, int64_t(1) << 30));
    };
    return garderVisee({loin(visee.x(), pas.x()), loin(visee.y(), pas.y())}, image);
}

Choix choisirVoisin(int index, int pas, int nombre)
{
    if (nombre <= 0)
        return {};
    // With 16 items, 15 + 1 gives {15, 1}: the index stays and bord reports the push.
    const int64_t voulu = int64_t(index) + pas;
    if (voulu < 0)
        return {0, -1};
    if (voulu >= nombre)
        return {nombre - 1, 1};
    return {int(voulu), 0};
}
