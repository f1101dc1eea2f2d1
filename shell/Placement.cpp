/*
 * Works out scale, positions and a transparency mask from its arguments and the layout constants
 * alone, keeping no state. The placement of the main window starts from the centred backdrop, and
 * every control is an offset from that corner, so moving the backdrop moves them all.
 */
#include "shell/Placement.h"

#include <algorithm>
#include <cmath>

bool ecranSuffisant(int largeur, int hauteur, int profondeur)
{
    return profondeur >= 16 && largeur >= 800 && hauteur >= 600;
}

qreal echelleEcran(QSizeF ecran)
{
    constexpr qreal Pas = 0.25;
    // A hair of slack, so that a size that fits exactly at a step, computed
    // from a ratio, is not rounded down a step below it.
    constexpr qreal Marge = 1e-9;
    // The tighter direction decides: 1920 x 1080 gives 2.4 across and 1.8 down, so 1.8, which is
    // 7.2 steps, floored to 7, a scale of 1.75.
    const qreal echelle = std::min(ecran.width() / TailleFond.width(), ecran.height() / TailleFond.height());
    return std::max(1.0, std::floor(echelle / Pas + Marge) * Pas);
}

QPoint centrerSurEcran(QSize ecran, QSize fenetre)
{
    // A window larger than the screen gets a negative corner and overhangs both sides alike: 800
    // on 640 starts at -80.
    return {(ecran.width() - fenetre.width()) / 2, (ecran.height() - fenetre.height()) / 2};
}

PlacementFond calculerPlacement(QSize ecran)
{
    PlacementFond p;
    p.fond = centrerSurEcran(ecran, TailleFond);
    p.scrollBox = p.fond + PlaceZoneDessin;
    // The array counts from 0, placeBouton from 1.
    for (int i = 0; i < NombreBoutons; ++i)
        p.boutons[size_t(i)] = p.fond + placeBouton(i + 1);
    p.vorelund = p.fond + PlaceLogo;
    return p;
}

QPoint placeFeuille(QSize feuille)
{
    // A sheet 500 wide in the area of 730 starts at 115.
    const int gauche =
        feuille.width() > TailleZoneDessin.width() ? 0 : (TailleZoneDessin.width() - feuille.width()) / 2;
    const int haut =
        feuille.height() > TailleZoneDessin.height() ? 0 : (TailleZoneDessin.height() - feuille.height()) / 2;
    return {gauche, haut};
}

int gaucheTitre(int gaucheFond, int largeurTitre) { return gaucheFond + (TailleFond.width() - largeurTitre) / 2; }

bool relacheDedans(QPoint position, QSize taille)
{
    return position.x() > 0 && position.x() < taille.width() && position.y() > 0 && position.y() < taille.height();
}

QImage masqueCouleurCle(const QImage &image, QRgb cle)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage masque(source.size(), QImage::Format_MonoLSB);
    // As in a QBitmap: 0 is white (clear), 1 is black (set, shown).
    masque.setColor(0, qRgb(255, 255, 255));
    masque.setColor(1, qRgb(0, 0, 0));
    // The top byte of an RGB32 pixel carries no colour, so it is set on both sides and only red,
    // green and blue are compared.
    const QRgb cleOpaque = cle | 0xFF000000u;
    for (int y = 0; y < source.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            masque.setPixel(x, y, (ligne[x] | 0xFF000000u) == cleOpaque ? 0 : 1);
    }
    return masque;
}
