// Feeds arbitrary bytes to the palette reader: it must either fill the table
// or throw the program's error, never read outside the text nor hang.
#include "palette/FichierPalette.h"
#include "platform/valeurs/Erreur.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray texte = QByteArray::fromRawData(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    Palette256 table;
    try {
        LirePalette(texte, table);
    } catch (const Erreur &) {}
    return 0;
}
