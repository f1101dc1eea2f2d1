#pragma once
// The program's bitmap: a picture as the sheet, the undo copy and the picture
// files hold it. Pixels are kept in rows, top row first, each row padded to a
// multiple of 4 bytes, in the byte order of a bitmap file:
//   pictures of 1, 4 or 8 bits per pixel: one byte per pixel, an index into the
//     colour table (1- and 4-bit files are unpacked on reading, packed on writing);
//   16 bits: one little-endian 16-bit word per pixel, cut up by the colour masks;
//   24 bits: blue, green, red;
//   32 bits: one little-endian 32-bit word per pixel, cut up by the colour masks
//     (blue, green, red, unused byte without masks).
// The picture remembers the form of its file (FormatPixel) so that it can be
// written back the same way. The type knows nothing of Qt (the thumbnailer
// runs without it); BitmapQt.h draws it and converts it to and from Qt images.
#include "platform/valeurs/Couleur.h"
#include "platform/valeurs/Tampon.h"

#include <array>
#include <cstdint>
#include <vector>

// The largest picture the program accepts, in pixels. Readers refuse larger
// ones before they allocate anything.
inline constexpr int64_t PixelsMax = int64_t(1) << 27;
// Spare bytes after the last row of every bitmap (see Bitmap::ligne).
inline constexpr size_t MargeLecture = 16;

// A pixel's bytes as a row holds them: the `octets` bytes (1 to 4) of its
// stored value, little-endian.
inline uint32_t lireValeurPixel(const uint8_t *p, int octets)
{
    uint32_t v = 0;
    for (int i = 0; i < octets; ++i)
        v |= uint32_t(p[i]) << (8 * i);
    return v;
}
inline void ecrireValeurPixel(uint8_t *p, int octets, uint32_t valeur)
{
    for (int i = 0; i < octets; ++i)
        p[i] = uint8_t(valeur >> (8 * i));
}
// 48 bytes of whole pixels of one stored value, as a row holds them (48 is a
// multiple of 1, 2, 3 and 4 bytes): what the scans that compare or paint a
// row several pixels at a time work with.
inline std::array<uint8_t, 48> motifPixels(uint32_t valeur, int octets)
{
    std::array<uint8_t, 48> motif{};
    for (size_t i = 0; i < motif.size(); i += size_t(octets))
        ecrireValeurPixel(motif.data() + i, octets, valeur);
    return motif;
}

struct FormatPixel {
    int bitsParPixel = 24;              // 1, 4, 8, 16, 24 or 32
    std::vector<Couleur> tableCouleurs; // pictures of 8 bits or fewer
    // Red, green and blue masks of 16- and 32-bit pictures stored with bit
    // fields; all zero for the default layouts (5-5-5, and 8-8-8 for 32 bits).
    std::array<uint32_t, 3> masques{0, 0, 0};
    bool os2 = false; // read from an OS/2 1.x bitmap (12-byte header)
    int32_t resolutionX = 0;
    int32_t resolutionY = 0;

    bool indexe() const { return bitsParPixel <= 8; }
    bool avecMasques() const { return masques[0] | masques[1] | masques[2]; }
    // The masks that apply, defaults included.
    std::array<uint32_t, 3> masquesEffectifs() const;
};

class Bitmap {
public:
    // Whether a new picture starts white, or is left for its reader to write
    // every pixel of (the padding of the rows is zero either way).
    enum class Remplissage { EnBlanc, Aucun };

    Bitmap() = default;
    // A picture of the given size and form, every pixel white (for an indexed
    // picture: the table colour nearest to white). A negative size, or more
    // than PixelsMax pixels, is the error "Image bitmap incorrecte".
    Bitmap(int largeur, int hauteur, FormatPixel format = {}, Remplissage remplissage = Remplissage::EnBlanc);

    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    bool vide() const { return largeur_ == 0 || hauteur_ == 0; }
    const FormatPixel &format() const { return format_; }

    int octetsParPixel() const { return octetsParPixel_; }
    int octetsParLigne() const { return octetsParLigne_; }
    // Rows may be read up to MargeLecture bytes past the end of the last row.
    const uint8_t *ligne(int y) const { return pixels_.data() + size_t(y) * size_t(octetsParLigne_); }
    // Write access to a row: the picture is being changed, so the bytes it was
    // read from no longer describe it.
    uint8_t *ligne(int y)
    {
        if (!octetsOrigine_.empty())
            octetsOrigine_.clear();
        return pixels_.data() + size_t(y) * size_t(octetsParLigne_);
    }

    Couleur pixel(int x, int y) const;
    void fixerPixel(int x, int y, Couleur c);

    // The stored value of a pixel (index, or 16/24/32-bit word as in a row),
    // and the conversions between stored values and colours. A colour that the
    // form cannot hold exactly becomes the nearest one it can.
    uint32_t valeur(int x, int y) const;
    void fixerValeur(int x, int y, uint32_t v);
    uint32_t valeurDe(Couleur c) const;
    Couleur couleurDe(uint32_t v) const;

    // Makes the picture able to hold `c` exactly, so that painting it gives
    // that very colour: a picture with a colour table that lacks it adds it to
    // the table when there is room (a 1- or 4-bit picture becomes an 8-bit one
    // to make room), else becomes a 24-bit picture. Every pixel keeps its
    // colour. 16- and 32-bit pictures keep their form: their rounding of a
    // colour is too small to see.
    void accueillirCouleur(Couleur c);

    // The bytes of a compressed file this picture was read from, kept until
    // the picture changes so that it can be written back unchanged.
    const std::vector<uint8_t> &octetsOrigine() const { return octetsOrigine_; }
    void garderOctetsOrigine(std::vector<uint8_t> octets) { octetsOrigine_ = std::move(octets); }

private:
    void prendreFormat(FormatPixel format);

    int largeur_ = 0;
    int hauteur_ = 0;
    int octetsParPixel_ = 3;
    int octetsParLigne_ = 0;
    FormatPixel format_;
    Octets pixels_;
    std::vector<uint8_t> octetsOrigine_;
};
