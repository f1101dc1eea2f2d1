/*
 * Moves the sixteen visible swatches one entry per tick, keeping the first between 0 and
 * PremierMax, and places the palette window on the screen.
 */
#include "palette/Defilement.h"

namespace {
constexpr int RetraitHorsEcran = 30;
}

void Defilement::reculer()
{
    if (premier <= 0) {
        imageRecul = FlecheReculFin;
        return;
    }
    imageAvance = FlecheAvance;
    --premier;
}

void Defilement::avancer()
{
    if (premier >= PremierMax) {
        imageAvance = FlecheAvanceFin;
        return;
    }
    imageRecul = FlecheRecul;
    ++premier;
}

// A place of 459 on a screen 400 high gives 370; a screen of exactly 459 keeps the place.
int bordDeLaPalette(int tailleEcran, int place) { return tailleEcran < place ? tailleEcran - RetraitHorsEcran : place; }

QPoint placementPalette(QSize ecran, QPoint place)
{
    return {bordDeLaPalette(ecran.width(), place.x()), bordDeLaPalette(ecran.height(), place.y())};
}
