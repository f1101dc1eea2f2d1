#include "platform/codecs/ico/LectureIcone.h"

#include "platform/codecs/ico/ImageIcone.h"
#include "platform/codecs/ico/RepertoireIcone.h"

#include <exception>

Bitmap lireIcone(std::span<const uint8_t> octets)
{
    Bitmap toile;
    try {
        const auto image = choisirImage(octets);
        if (!image)
            return toile;
        toile = Bitmap(image->largeur, image->hauteur);
        dessinerImageIcone(image->donnees, toile);
    } catch (const std::exception &) {
        // A damaged image: the picture stays as far as it was drawn.
    }
    return toile;
}
