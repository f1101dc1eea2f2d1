// Both readers check the header, make a white picture of the size it gives
// and play the records onto it through QPainter, without anti-aliasing, so
// that outlines keep their exact colours and a fill stops at them.
#include "platform/codecs/metafile/Metafichier.h"

#include "platform/codecs/metafile/Contexte.h"
#include "platform/codecs/metafile/Entetes.h"
#include "platform/codecs/metafile/JoueurEmf.h"
#include "platform/codecs/metafile/JoueurWmf.h"
#include "platform/valeurs/BitmapQt.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double MmParPouce = 25.4;

template <typename Jouer>
QImage dessiner(QSize taille, Jouer jouer)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        jouer(peintre);
    }
    return image;
}

// The picture's size fitted into a square of `cote` pixels, never enlarged:
// the factor from the full size to it.
double reduction(QSize taille, int cote)
{
    const int plusGrand = std::max(taille.width(), taille.height());
    return cote > 0 && plusGrand > cote ? double(cote) / plusGrand : 1.0;
}

QSize reduite(QSize taille, double facteur)
{
    return QSize(std::max(1, int(std::lround(taille.width() * facteur))),
                 std::max(1, int(std::lround(taille.height() * facteur))));
}

// Outlines keep their exact colours at full size, for the fill to stop at
// them; a reduced picture is only looked at, and its thin lines would break
// into dots without smoothing.
void lisserSiReduit(QPainter &peintre, double facteur)
{
    if (facteur < 1)
        peintre.setRenderHint(QPainter::Antialiasing);
}

// The pictures fitted into `cote` when it is positive. The full size passes
// the header's checks first, so a file refused when opened is refused here
// too, whatever size it would be played at.
QImage jouerWmf(std::span<const uint8_t> octets, double pixelsParPouce, int cote)
{
    const EnteteWmf entete = lireEnteteWmf(octets);
    const QSize pleine = tailleWmf(entete, pixelsParPouce);
    const double facteur = reduction(pleine, cote);
    const QSize taille = reduite(pleine, facteur);
    pixelsParPouce *= facteur;
    return dessiner(taille, [&](QPainter &peintre) {
        const double parMm = pixelsParPouce / MmParPouce;
        Contexte contexte(peintre, QTransform(), QSizeF(parMm, parMm));
        lisserSiReduit(peintre, facteur);
        // The bounding box fills the picture until the records say otherwise.
        contexte.etat.modeProjection = 8;
        contexte.changerFenetre(QPointF(entete.boite.topLeft()),
                                QSizeF(double(entete.boite.right()) - entete.boite.left(),
                                       double(entete.boite.bottom()) - entete.boite.top()));
        contexte.changerVue(QPointF(), QSizeF(taille));
        JoueurWmf(contexte, entete.tailleTableObjets).jouer(octets.subspan(entete.debutEnregistrements));
    });
}

QImage jouerEmf(std::span<const uint8_t> octets, int cote)
{
    const EnteteEmf entete = lireEnteteEmf(octets);
    const QSize pleine = tailleEmf(entete);
    const double facteur = reduction(pleine, cote);
    const QSize taille = reduite(pleine, facteur);
    return dessiner(taille, [&](QPainter &peintre) {
        const QSizeF parMm(facteur * entete.appareilPixels.width() / entete.appareilMm.width(),
                           facteur * entete.appareilPixels.height() / entete.appareilMm.height());
        Contexte contexte(peintre, baseEmf(entete, taille), parMm);
        lisserSiReduit(peintre, facteur);
        JoueurEmf(contexte, entete.tailleTableObjets)
            .jouer(octets.subspan(entete.debutEnregistrements, entete.fin - entete.debutEnregistrements));
    });
}

} // namespace

Bitmap lireWmf(std::span<const uint8_t> octets, double pixelsParPouce)
{
    return depuisImageQt(jouerWmf(octets, pixelsParPouce, 0));
}

Bitmap lireEmf(std::span<const uint8_t> octets) { return depuisImageQt(jouerEmf(octets, 0)); }

QImage lireWmfReduit(std::span<const uint8_t> octets, double pixelsParPouce, int cote)
{
    return jouerWmf(octets, pixelsParPouce, cote);
}

QImage lireEmfReduit(std::span<const uint8_t> octets, int cote) { return jouerEmf(octets, cote); }
