// The thumbnailer's own path, on any bytes a file manager may hand it: the
// first byte picks the reader (JPEG or bitmap) and the square's side, the
// rest is the file, read and averaged down. A picture within the square or
// the program's error, never a crash, a read outside the data or a hang.
#include "platform/valeurs/Erreur.h"
#include "vignettes/Reduction.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    if (taille == 0)
        return 0;
    const std::string_view type = (donnees[0] & 1) != 0 ? "JPG" : "BMP";
    const int cote = 1 + (donnees[0] >> 1 & 63);
    try {
        const Bitmap petite = reduireFichier({donnees + 1, taille - 1}, type, cote);
        if (petite.largeur() > cote || petite.hauteur() > cote)
            std::abort();
    } catch (const Erreur &) {}
    return 0;
}
