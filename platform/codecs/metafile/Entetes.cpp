/*
 * Reads the fixed headers of both metafile formats and works out the picture's size from them. The
 * two readers go through the bytes strictly in order, so the skips between fields count as much as
 * the reads. A failed check goes through `refuser`, and running out of bytes is turned into the
 * same error. The size functions and `baseEmf` divide by values the readers have checked, so they
 * need a header that came from a reader.
 */
#include "platform/codecs/metafile/Entetes.h"

#include "platform/codecs/LecteurOctets.h"
#include "platform/codecs/metafile/Enregistrements.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Bitmap.h"
#include "platform/valeurs/Erreur.h"

#include <cmath>

namespace {
constexpr uint32_t CleWmf = 0x9AC6CDD7;
constexpr uint32_t SignatureEmf = 0x464D4520;
// The fields read here end exactly at byte 88, with the device's height in millimetres.
constexpr size_t TailleEnteteEmf = 88;
// A side longer than this is refused whatever the other side is.
constexpr double CoteMax = 32767;

[[noreturn]] void refuser() { throw Erreur(Textes::MetaFichierIncorrect); }

void exiger(bool condition)
{
    if (!condition)
        refuser();
}

// An object table no file of this size could fill is a damaged header.
size_t tableObjets(size_t demandee, size_t tailleFichier, size_t plusPetitEnregistrement)
{
    // The 16 leaves room for tiny files: 600 bytes with records of at least 6 allow 600 / 6 + 16 =
    // 116 objects.
    exiger(demandee <= tailleFichier / plusPetitEnregistrement + 16);
    return demandee;
}

QSize tailleVerifiee(double largeur, double hauteur)
{
    exiger(std::isfinite(largeur) && std::isfinite(hauteur));
    const double l = std::round(largeur), h = std::round(hauteur);
    // The sides are tested as doubles, before the conversion to int, which is undefined for values
    // out of range. A reversed box has a negative side and fails here too.
    exiger(l >= 1 && h >= 1 && l <= CoteMax && h <= CoteMax && l * h <= double(PixelsMax));
    return QSize(int(l), int(h));
}
} // namespace

EnteteWmf lireEnteteWmf(std::span<const uint8_t> octets)
{
    try {
        LecteurOctets l(octets);
        exiger(l.u32() == CleWmf);
        // The checksum covers the key as well, so it starts from the key's two halves: 0xCDD7 ^
        // 0x9AC6 = 0x5711.
        uint16_t somme = uint16_t(CleWmf & 0xFFFF) ^ uint16_t(CleWmf >> 16);
        uint16_t mots[8];
        for (uint16_t &mot : mots) {
            mot = l.u16();
            somme ^= mot;
        }
        exiger(l.u16() == somme);
        EnteteWmf e;
        // The words are read unsigned; the cast restores the sign, so 0xFFFF becomes -1.
        e.boite = QRect(QPoint(int16_t(mots[1]), int16_t(mots[2])), QPoint(int16_t(mots[3]), int16_t(mots[4])));
        e.unitesParPouce = mots[5];
        exiger(e.unitesParPouce > 0);
        const uint16_t type = l.u16();
        exiger((type == 1 || type == 2) && l.u16() == 9);
        l.sauter(6);
        e.tailleTableObjets = tableObjets(l.u16(), octets.size(), 6);
        l.sauter(6);
        // The position is now 22 + 18 = 40, just behind both headers.
        e.debutEnregistrements = l.position();
        return e;
    } catch (const HorsLimites &) {
        refuser();
    }
}

EnteteEmf lireEnteteEmf(std::span<const uint8_t> octets)
{
    try {
        LecteurOctets l(octets);
        exiger(TypeEmf(l.u32()) == TypeEmf::Header);
        const uint32_t taille = l.u32();
        exiger(taille >= TailleEnteteEmf && taille % 4 == 0 && taille <= octets.size());
        l.sauter(16);
        EnteteEmf e;
        const int32_t gauche = l.i32(), haut = l.i32(), droite = l.i32(), bas = l.i32();
        exiger(int64_t(droite) > gauche && int64_t(bas) > haut);
        e.cadre = QRect(QPoint(gauche, haut), QPoint(droite, bas));
        exiger(l.u32() == SignatureEmf);
        l.sauter(4);
        const uint32_t tailleFichier = l.u32();
        exiger(tailleFichier >= taille);
        // A file cut short is accepted and read up to the bytes it really has.
        e.fin = std::min<size_t>(tailleFichier, octets.size());
        l.sauter(4);
        e.tailleTableObjets = tableObjets(l.u16(), octets.size(), 8);
        // Passes over the reserved word, the description's length and offset, and the palette
        // count: 2 + 4 + 4 + 4 bytes.
        l.sauter(14);
        e.appareilPixels.setWidth(l.i32());
        e.appareilPixels.setHeight(l.i32());
        e.appareilMm.setWidth(l.i32());
        e.appareilMm.setHeight(l.i32());
        // `cadrePixels` divides by the millimetres, so zero or negative sizes must stop here.
        exiger(!e.appareilPixels.isEmpty() && !e.appareilMm.isEmpty());
        e.debutEnregistrements = taille;
        return e;
    } catch (const HorsLimites &) {
        refuser();
    }
}

QSize tailleWmf(const EnteteWmf &e, double pixelsParPouce)
{
    exiger(pixelsParPouce > 0);
    const double parUnite = pixelsParPouce / e.unitesParPouce;
    // The corners are subtracted because QRect's `width()` counts both ends: 0 to 1440 would give
    // 1441. At 1440 units per inch and 96 pixels per inch, this box is 96 pixels wide.
    return tailleVerifiee((double(e.boite.right()) - e.boite.left()) * parUnite,
                          (double(e.boite.bottom()) - e.boite.top()) * parUnite);
}

namespace {
// The frame in pixels of the reference device.
QRectF cadrePixels(const EnteteEmf &e)
{
    // The frame is in hundredths of a millimetre: 1920 pixels over 480 mm give 0.04 pixel per
    // unit, so a frame 10000 units wide takes 400 pixels.
    const double sx = double(e.appareilPixels.width()) / (100.0 * e.appareilMm.width());
    const double sy = double(e.appareilPixels.height()) / (100.0 * e.appareilMm.height());
    return QRectF(QPointF(e.cadre.left() * sx, e.cadre.top() * sy),
                  QPointF(double(e.cadre.right()) * sx, double(e.cadre.bottom()) * sy));
}
} // namespace

QSize tailleEmf(const EnteteEmf &e)
{
    const QRectF cadre = cadrePixels(e);
    return tailleVerifiee(cadre.width(), cadre.height());
}

QTransform baseEmf(const EnteteEmf &e, QSize taille)
{
    const QRectF cadre = cadrePixels(e);
    // The frame's corner moves to the origin before the scaling. With the size from `tailleEmf`,
    // the factors only make up for its rounding, such as 400 / 400.4.
    return QTransform::fromTranslate(-cadre.left(), -cadre.top())
           * QTransform::fromScale(taille.width() / cadre.width(), taille.height() / cadre.height());
}
