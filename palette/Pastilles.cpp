/*
 * Fills the whole square black, then covers all but its outermost pixels with the colour.
 */
#include "palette/Pastilles.h"

#include <QPainter>

QImage imagePastille(Couleur couleur)
{
    QImage image(CotePastille, CotePastille, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter peintre(&image);
    peintre.fillRect(1, 1, CotePastille - 2, CotePastille - 2, QColor::fromRgb(couleur.versQRgb()));
    return image;
}
