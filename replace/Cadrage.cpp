/*
 * Computes the picture's place in the frame and reads a colour only after a bounds check.
 */
#include "replace/Cadrage.h"

#include "platform/valeurs/BitmapQt.h"

namespace {

// In a frame of 213, a width of 100 starts at 56.
int centrer(int cadre, int image) { return image <= cadre ? (cadre - image) / 2 : 0; }

} // namespace

QPoint placeDansCadre(QSize image)
{
    return {centrer(TailleCadre.width(), image.width()), centrer(TailleCadre.height(), image.height())};
}

std::optional<Couleur> couleurPointee(const Bitmap &image, QPoint position)
{
    if (!rectangleDe(image).contains(position))
        return std::nullopt;
    return image.pixel(position.x(), position.y());
}
