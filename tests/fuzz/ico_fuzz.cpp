// Reads arbitrary bytes as an icon file: the reader must never throw, and
// gives a 24-bit picture or an empty one.
#include "platform/codecs/ico/LectureIcone.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const Bitmap image = lireIcone({donnees, taille});
    if (!image.vide() && image.format().bitsParPixel != 24)
        std::abort();
    return 0;
}
