// Decodes arbitrary bytes as a JPEG file: a 24-bit picture or the program's
// error, never a crash, a read outside the data or a hang.
#include "platform/codecs/jpeg/LectureJpeg.h"
#include "platform/valeurs/Erreur.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    try {
        const Bitmap image = lireJpeg({donnees, taille});
        if (!image.vide() && image.format().bitsParPixel != 24)
            std::abort();
    } catch (const Erreur &) {}
    return 0;
}
