// Both readers check the header, make a white picture of the size it gives
// and play the records onto it through QPainter, without anti-aliasing, so
// that outlines keep their exact colours and a fill stops at them.
#include "platform/metafile/Metafichier.h"

#include "platform/metafile/Contexte.h"
#include "platform/metafile/Entetes.h"
#include "platform/metafile/JoueurEmf.h"
#include "platform/metafile/JoueurWmf.h"

namespace {
constexpr double MmParPouce = 25.4;

template <typename Jouer>
Bitmap dessiner(QSize taille, Jouer jouer)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        jouer(peintre);
    }
    return Bitmap::depuisImageQt(image);
}
} // namespace

Bitmap lireWmf(std::span<const uint8_t> octets, double pixelsParPouce)
{
    const EnteteWmf entete = lireEnteteWmf(octets);
    const QSize taille = tailleWmf(entete, pixelsParPouce);
    return dessiner(taille, [&](QPainter &peintre) {
        const double parMm = pixelsParPouce / MmParPouce;
        Contexte contexte(peintre, QTransform(), QSizeF(parMm, parMm));
        // The bounding box fills the picture until the records say otherwise.
        contexte.etat.modeProjection = 8;
        contexte.changerFenetre(QPointF(entete.boite.topLeft()),
                                QSizeF(double(entete.boite.right()) - entete.boite.left(),
                                       double(entete.boite.bottom()) - entete.boite.top()));
        contexte.changerVue(QPointF(), QSizeF(taille));
        JoueurWmf(contexte, entete.tailleTableObjets).jouer(octets.subspan(entete.debutEnregistrements));
    });
}

Bitmap lireEmf(std::span<const uint8_t> octets)
{
    const EnteteEmf entete = lireEnteteEmf(octets);
    const QSize taille = tailleEmf(entete);
    return dessiner(taille, [&](QPainter &peintre) {
        const QSizeF parMm(double(entete.appareilPixels.width()) / entete.appareilMm.width(),
                           double(entete.appareilPixels.height()) / entete.appareilMm.height());
        Contexte contexte(peintre, baseEmf(entete, taille), parMm);
        JoueurEmf(contexte, entete.tailleTableObjets)
            .jouer(octets.subspan(entete.debutEnregistrements, entete.fin - entete.debutEnregistrements));
    });
}
