// Plays arbitrary bytes as a placeable Windows metafile: the player must give a picture
// of the size the header states or throw the program's error, never read
// outside the bytes nor hang. Large pictures are left out to keep runs fast.
#include "platform/codecs/metafile/Entetes.h"
#include "platform/codecs/metafile/Metafichier.h"
#include "platform/valeurs/Erreur.h"
#include "tests/fuzz/ApplicationQt.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    demarrerQt();
    const std::span<const uint8_t> octets(donnees, taille);
    try {
        const QSize attendue = tailleWmf(lireEnteteWmf(octets), 96);
        if (int64_t(attendue.width()) * attendue.height() > (1 << 20))
            return 0;
        const Bitmap image = lireWmf(octets, 96);
        if (image.largeur() != attendue.width() || image.hauteur() != attendue.height())
            std::abort();
    } catch (const Erreur &) {}
    return 0;
}
