// Reads arbitrary bytes as a bitmap file; what reads must write and read back
// with the same pixels.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/bmp/EnteteBitmap.h"
#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/valeurs/Erreur.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    Bitmap image;
    try {
        // Tiny RLE files may describe pictures of up to the pixel bound; the
        // harness skips those past a million pixels to keep its pace.
        const EnteteBitmap entete = lireEntete({donnees, taille});
        if (int64_t(entete.largeur) * entete.hauteur > (1 << 20))
            return 0;
        image = lireBitmap({donnees, taille});
    } catch (const Erreur &) {
        return 0;
    }
    const Bitmap relue = lireBitmap(encoderBitmap(image));
    if (relue.largeur() != image.largeur() || relue.hauteur() != image.hauteur())
        std::abort();
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            if (relue.valeur(x, y) != image.valeur(x, y))
                std::abort();
    return 0;
}
