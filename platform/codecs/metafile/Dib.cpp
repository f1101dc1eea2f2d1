// A record's bitmap is read by the program's bitmap reader: the information
// header and the pixels are put behind a 14-byte file header, as in a file.
#include "platform/codecs/metafile/Dib.h"

#include "platform/codecs/LecteurOctets.h"
#include "platform/codecs/bmp/EnteteBitmap.h"
#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/codecs/bmp/Octets.h"
#include "platform/valeurs/BitmapQt.h"
#include "platform/valeurs/Erreur.h"

#include <vector>

namespace {
// Bitmaps in a metafile are clip-art details; larger ones are not drawn.
constexpr int64_t PixelsDibMax = int64_t(1) << 24;
} // namespace

QImage imageDib(std::span<const uint8_t> entete, std::span<const uint8_t> pixels)
{
    constexpr size_t TailleFichier = 14;
    // The limit of 1 GiB also keeps the sizes written below within 32 bits.
    if (entete.empty() || entete.size() + pixels.size() > (size_t(1) << 30))
        return QImage();
    std::vector<uint8_t> fichier(TailleFichier + entete.size() + pixels.size());
    fichier[0] = 'B';
    fichier[1] = 'M';
    poserU32(fichier, 2, uint32_t(fichier.size()));
    // Offset 10 of the file header tells where the pixels start: 14 + 40 = 54 for a 40-byte header
    // without masks or colour table.
    poserU32(fichier, 10, uint32_t(TailleFichier + entete.size()));
    std::copy(entete.begin(), entete.end(), fichier.begin() + TailleFichier);
    std::copy(pixels.begin(), pixels.end(), fichier.begin() + ptrdiff_t(TailleFichier + entete.size()));
    try {
        // The header is read on its own first, so that an oversized picture is turned down before
        // its pixels are decoded. The product is taken in 64 bits.
        const EnteteBitmap e = lireEntete(fichier);
        if (int64_t(e.largeur) * e.hauteur > PixelsDibMax)
            return QImage();
        return versImageQt(lireBitmap(fichier));
    } catch (const Erreur &) {
        // A bitmap the reader refuses gives a null image, so the error does not leave this
        // function.
        return QImage();
    }
}

QImage imageDib(std::span<const uint8_t> enregistrement, uint32_t debutEntete, uint32_t tailleEntete,
                uint32_t debutPixels, uint32_t taillePixels)
{
    const size_t n = enregistrement.size();
    // Sizes are compared with what remains after the offset, because a sum of two 32-bit values
    // could wrap. With n = 100, an offset of 90 leaves 10 bytes, and a size of 20 is refused.
    if (debutEntete > n || tailleEntete > n - debutEntete || debutPixels > n || taillePixels > n - debutPixels)
        return QImage();
    return imageDib(enregistrement.subspan(debutEntete, tailleEntete),
                    enregistrement.subspan(debutPixels, taillePixels));
}

namespace {
// Bytes of the header, masks and colour table of a packed bitmap.
size_t tailleEnteteCompacte(std::span<const uint8_t> octets)
{
    LecteurOctets l(octets);
    const uint32_t tailleEntete = l.u32();
    if (tailleEntete == 12) {
        // The 12-byte header has its bit depth at offset 10 and 3-byte colours: 8 bits give 12 + 3
        // * 256 = 780 bytes.
        l.aller(10);
        const uint16_t bits = l.u16();
        return 12 + (bits <= 8 ? size_t(3) << bits : 0);
    }
    // Below 16 bytes the header would end before the bit depth, which lies at offset 14.
    if (tailleEntete < 16 || tailleEntete > octets.size())
        throw HorsLimites{};
    l.aller(14);
    const uint16_t bits = l.u16();
    // Shorter headers lack the later fields; they count as 0, meaning no compression and a colour
    // table of the default length.
    const uint32_t compression = tailleEntete >= 20 ? l.u32() : 0;
    uint32_t couleurs = 0;
    if (tailleEntete >= 36) {
        l.aller(32);
        couleurs = l.u32();
    }
    // Only the 40-byte header is followed by separate colour masks, three or four of 4 bytes.
    const size_t masques = tailleEntete == 40 && compression == 3   ? 12
                           : tailleEntete == 40 && compression == 6 ? 16
                                                                    : 0;
    // A count of 0 means the full table up to 8 bits and none above: 4 bits after a 40-byte header
    // give 40 + 4 * 16 = 104 bytes.
    const size_t entrees = couleurs != 0 ? size_t(couleurs) : bits <= 8 ? size_t(1) << bits : 0;
    return tailleEntete + masques + 4 * entrees;
}
} // namespace

QImage imageDibCompacte(std::span<const uint8_t> octets)
{
    try {
        const size_t entete = tailleEnteteCompacte(octets);
        // The computed length comes from the file's own fields and may pass the end; `first` and
        // `subspan` require it to fit.
        if (entete > octets.size())
            return QImage();
        return imageDib(octets.first(entete), octets.subspan(entete));
    } catch (const HorsLimites &) {
        return QImage();
    }
}
