/*
 * Lays copies of a page out on a sheet and paints the sheets. miseEnFeuille computes orientation
 * and rectangles without any device, and imprimerPages draws the same image into each rectangle on
 * every sheet.
 */
#include "createur/Impression.h"
#include "createur/TextesCreateur.h"

#include "platform/valeurs/Erreur.h"
#include "sheet/Enregistrement.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The white space left around each page in its cell, as a fraction of the
// cell, where scissors can cut sheets of two or four.
constexpr double Marge = 0.04;

// For a square page in a 1600 x 1200 cell at the origin, the margins are 64 and 48, the inside is
// 1472 x 1104, the page becomes 1104 x 1104, and centring puts it at (248, 48).
QRect ajuster(QSize taille, QRect cellule)
{
    const int mx = int(cellule.width() * Marge), my = int(cellule.height() * Marge);
    const QRect interieur = cellule.adjusted(mx, my, -mx, -my);
    const QSize ajustee = taille.scaled(interieur.size(), Qt::KeepAspectRatio);
    return {interieur.x() + (interieur.width() - ajustee.width()) / 2,
            interieur.y() + (interieur.height() - ajustee.height()) / 2, ajustee.width(), ajustee.height()};
}

} // namespace

MiseEnFeuille miseEnFeuille(int parFeuille, QSize taille)
{
    constexpr int L = LargeurImpression, H = HauteurImpression;
    MiseEnFeuille mise{QPageLayout::Landscape, {}};
    std::vector<QRect> cellules;
    switch (parFeuille) {
    case 1: cellules = {{0, 0, L, H}}; break;
    case 2:
        // The sheet is turned, so its width is H and its height L, cut into two halves one above
        // the other.
        mise.orientation = QPageLayout::Portrait;
        cellules = {{0, 0, H, L / 2}, {0, L / 2, H, L / 2}};
        break;
    case 4:
        cellules = {
            {0, 0, L / 2, H / 2}, {L / 2, 0, L / 2, H / 2}, {0, H / 2, L / 2, H / 2}, {L / 2, H / 2, L / 2, H / 2}};
        break;
    default: throw Erreur(TextesCreateur::ParFeuilleIncorrect);
    }
    for (const QRect &c : cellules)
        mise.places.push_back(ajuster(taille, c));
    return mise;
}

bool imprimerPages(QPagedPaintDevice &imprimante, const QImage &page, int parFeuille, int exemplaires)
{
    // Raises on a wrong count before the device is touched.
    const MiseEnFeuille mise = miseEnFeuille(parFeuille, page.size());
    imprimante.setPageOrientation(mise.orientation);
    QPainter p;
    if (!p.begin(&imprimante))
        return false;
    for (int feuille = 0; feuille < exemplaires; ++feuille) {
        // begin() has already opened the first sheet, so a new one is asked for only from the
        // second on.
        if (feuille > 0 && !imprimante.newPage())
            return false;
        for (const QRect &place : mise.places)
            p.drawImage(place, page);
    }
    return p.end();
}
