#pragma once
// The row scans of the fill, which find the runs of the clicked colour along a
// row: one byte per pixel with a single index of the
// clicked colour, 24 bits, and 16- and 32-bit words compared under a mask.
// Each comes as a portable scan and, on x86-64, an SSE2 scan that compares a
// vector of sixteen bytes at a time; both give the same answers. Every scan looks for pixels
// of one stored value and gives:
//   bool egal(ligne, x)             whether pixel x has the value;
//   int finRun(ligne, x, fin)       the first x' in [x, fin) that differs, or fin;
//   int prochain(ligne, x, fin)     the first x' in [x, fin) that is equal, or fin;
//   int debutRun(ligne, x)          the first pixel of the run of equal pixels
//                                   that ends at the equal pixel x.
// Scans read whole vectors and may read up to 15 bytes past the last pixel of
// a row, which the bitmap allows (MargeLecture), but never write.
// PixelParPixel gives the same scans to any form from its `egal` alone.
#include "platform/valeurs/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/valeurs/Simd.h"

// Which scans the fill runs: the portable ones, or the SSE2 ones where the
// processor has them (on a processor without, both name the portable scans).
enum class Variante { Portable, Sse2 };

// The fill of remplir() through the scans of `variante`; remplir() takes the
// fastest. The tests run both.
QRect remplirPar(Variante variante, Bitmap &image, QPoint depart, Couleur couleur);

namespace segments {

inline uint64_t lire64(const uint8_t *p)
{
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The byte of a 64-bit word loaded from memory that comes first (lowest
// address) among its nonzero bytes, or last.
inline int premierOctet(uint64_t w)
{
    return std::endian::native == std::endian::little ? std::countr_zero(w) / 8 : std::countl_zero(w) / 8;
}
inline int dernierOctet(uint64_t w)
{
    return std::endian::native == std::endian::little ? (63 - std::countl_zero(w)) / 8 : (63 - std::countr_zero(w)) / 8;
}

// One byte per pixel, eight pixels at a time in a 64-bit word.
struct Portable8 {
    uint8_t valeur;
    uint64_t motif = 0x0101010101010101u * valeur;

    bool egal(const uint8_t *ligne, int x) const { return ligne[x] == valeur; }
    int finRun(const uint8_t *ligne, int x, int fin) const
    {
        for (; x + 8 <= fin; x += 8)
            if (const uint64_t d = lire64(ligne + x) ^ motif)
                return x + premierOctet(d);
        while (x < fin && ligne[x] == valeur)
            ++x;
        return x;
    }
    int prochain(const uint8_t *ligne, int x, int fin) const
    {
        if (x >= fin)
            return fin;
        const void *p = std::memchr(ligne + x, valeur, size_t(fin - x));
        return p ? int(static_cast<const uint8_t *>(p) - ligne) : fin;
    }
    int debutRun(const uint8_t *ligne, int x) const
    {
        for (; x >= 7; x -= 8)
            if (const uint64_t d = lire64(ligne + x - 7) ^ motif)
                return x - 7 + dernierOctet(d) + 1;
        while (x >= 0 && ligne[x] == valeur)
            --x;
        return x + 1;
    }
};

// The scans of a form that tests a pixel at a time, from its `egal` alone.
template <class Scan>
struct PixelParPixel {
    int finRun(const uint8_t *ligne, int x, int fin) const
    {
        while (x < fin && scan().egal(ligne, x))
            ++x;
        return x;
    }
    int prochain(const uint8_t *ligne, int x, int fin) const
    {
        while (x < fin && !scan().egal(ligne, x))
            ++x;
        return x;
    }
    int debutRun(const uint8_t *ligne, int x) const
    {
        while (x >= 0 && scan().egal(ligne, x))
            --x;
        return x + 1;
    }

private:
    const Scan &scan() const { return static_cast<const Scan &>(*this); }
};

// 24 bits: blue, green, red; a pixel at a time.
struct Portable24 : PixelParPixel<Portable24> {
    uint32_t valeur; // 0x00RRGGBB as the three bytes read

    explicit Portable24(uint32_t v) : valeur(v) {}
    bool egal(const uint8_t *ligne, int x) const { return lireValeurPixel(ligne + 3 * x, 3) == valeur; }
};

// 16- and 32-bit words of `Octets` bytes, little-endian as in a row, equal
// when their bits under `masque` are: the bits no colour mask covers hold
// anything in a file. A pixel at a time.
template <int Octets>
struct PortableMot : PixelParPixel<PortableMot<Octets>> {
    uint32_t valeur; // already under the mask
    uint32_t masque;

    PortableMot(uint32_t v, uint32_t m) : valeur(v & m), masque(m) {}
    bool egal(const uint8_t *ligne, int x) const
    {
        return (lireValeurPixel(ligne + Octets * x, Octets) & masque) == valeur;
    }
};

#if defined(ZINNA_SSE2)
inline unsigned egauxOctets(const uint8_t *p, __m128i motif)
{
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), motif)));
}

// One byte per pixel, sixteen pixels to a vector: a bit per pixel from one
// compare, and the first or last differing one from a bit count.
struct Sse2_8 {
    uint8_t valeur;
    __m128i motif = _mm_set1_epi8(char(valeur));

    bool egal(const uint8_t *ligne, int x) const { return ligne[x] == valeur; }
    int finRun(const uint8_t *ligne, int x, int fin) const
    {
        for (; x < fin; x += 16)
            if (const unsigned d = ~egauxOctets(ligne + x, motif) & 0xFFFFu)
                return std::min(x + std::countr_zero(d), fin);
        return fin;
    }
    int prochain(const uint8_t *ligne, int x, int fin) const
    {
        for (; x < fin; x += 16)
            if (const unsigned e = egauxOctets(ligne + x, motif))
                return std::min(x + std::countr_zero(e), fin);
        return fin;
    }
    int debutRun(const uint8_t *ligne, int x) const
    {
        for (; x >= 15; x -= 16)
            if (const unsigned d = ~egauxOctets(ligne + x - 15, motif) & 0xFFFFu)
                return x - 15 + (31 - std::countl_zero(d)) + 1;
        while (x >= 0 && ligne[x] == valeur)
            --x;
        return x + 1;
    }
};

// 24 bits, sixteen pixels in three vectors (48 bytes) that pixels straddle,
// or five pixels in one vector near the end of a range. Each byte is compared
// with the repeated value; a pixel is equal when its three bytes are, which
// two shifts of the byte mask gather on the bit of its first byte.
struct Sse2_24 {
    static constexpr uint64_t PremiersOctets48 = 0x249249249249u; // bits 0, 3, ... 45
    static constexpr unsigned PremiersOctets16 = 0x1249u;         // bits 0, 3, ... 12

    struct Motif {
        __m128i v[3];
    };

    uint32_t valeur;
    Motif motif = motifDe(valeur);

    static Motif motifDe(uint32_t valeur)
    {
        const std::array<uint8_t, 48> octets = motifPixels(valeur, 3);
        Motif m;
        std::memcpy(m.v, octets.data(), octets.size());
        return m;
    }
    // A bit 3i for each pixel i of the sixteen at p that is equal.
    uint64_t egaux16(const uint8_t *p) const
    {
        const uint64_t m = uint64_t(egauxOctets(p, motif.v[0])) | uint64_t(egauxOctets(p + 16, motif.v[1])) << 16
                           | uint64_t(egauxOctets(p + 32, motif.v[2])) << 32;
        return m & m >> 1 & m >> 2 & PremiersOctets48;
    }
    // The same for the five pixels at p.
    unsigned egaux5(const uint8_t *p) const
    {
        const unsigned m = egauxOctets(p, motif.v[0]);
        return m & m >> 1 & m >> 2 & PremiersOctets16;
    }

    bool egal(const uint8_t *ligne, int x) const { return lireValeurPixel(ligne + 3 * x, 3) == valeur; }
    // Runs are mostly short: five pixels first, which touch one or two
    // cache lines, then sixteen at a time.
    int finRun(const uint8_t *ligne, int x, int fin) const
    {
        if (x < fin) {
            if (const unsigned d = ~egaux5(ligne + 3 * x) & PremiersOctets16)
                return std::min(x + std::countr_zero(d) / 3, fin);
            x += 5;
        }
        for (; x + 16 <= fin; x += 16)
            if (const uint64_t d = ~egaux16(ligne + 3 * x) & PremiersOctets48)
                return x + std::countr_zero(d) / 3;
        for (; x < fin; x += 5)
            if (const unsigned d = ~egaux5(ligne + 3 * x) & PremiersOctets16)
                return std::min(x + std::countr_zero(d) / 3, fin);
        return fin;
    }
    int prochain(const uint8_t *ligne, int x, int fin) const
    {
        for (; x + 16 <= fin; x += 16)
            if (const uint64_t e = egaux16(ligne + 3 * x))
                return x + std::countr_zero(e) / 3;
        for (; x < fin; x += 5)
            if (const unsigned e = egaux5(ligne + 3 * x))
                return std::min(x + std::countr_zero(e) / 3, fin);
        return fin;
    }
    int debutRun(const uint8_t *ligne, int x) const
    {
        if (x >= 4) {
            if (const unsigned d = ~egaux5(ligne + 3 * (x - 4)) & PremiersOctets16)
                return x - 4 + (31 - std::countl_zero(d)) / 3 + 1;
            x -= 5;
        }
        for (; x >= 15; x -= 16)
            if (const uint64_t d = ~egaux16(ligne + 3 * (x - 15)) & PremiersOctets48)
                return x - 15 + (63 - std::countl_zero(d)) / 3 + 1;
        while (x >= 0 && egal(ligne, x))
            --x;
        return x + 1;
    }
};
// 16- and 32-bit words, 8 or 4 to a vector, masked and compared whole: an
// equal pixel sets the `Octets` bits of its bytes in the byte mask.
template <int Octets>
struct Sse2Mot {
    static constexpr int ParVecteur = 16 / Octets;

    uint32_t valeur;
    uint32_t masque;
    __m128i motif, masques;

    Sse2Mot(uint32_t v, uint32_t m) : valeur(v & m), masque(m), motif(repeter(v & m)), masques(repeter(m)) {}
    static __m128i repeter(uint32_t v)
    {
        return Octets == 2 ? _mm_set1_epi16(short(uint16_t(v))) : _mm_set1_epi32(int(v));
    }
    // A bit per byte of the vector at p, set for the bytes of equal pixels.
    unsigned egaux(const uint8_t *p) const
    {
        const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), masques);
        return unsigned(_mm_movemask_epi8(Octets == 2 ? _mm_cmpeq_epi16(v, motif) : _mm_cmpeq_epi32(v, motif)));
    }

    bool egal(const uint8_t *ligne, int x) const
    {
        return (lireValeurPixel(ligne + Octets * x, Octets) & masque) == valeur;
    }
    int finRun(const uint8_t *ligne, int x, int fin) const
    {
        for (; x < fin; x += ParVecteur)
            if (const unsigned d = ~egaux(ligne + Octets * x) & 0xFFFFu)
                return std::min(x + std::countr_zero(d) / Octets, fin);
        return fin;
    }
    int prochain(const uint8_t *ligne, int x, int fin) const
    {
        for (; x < fin; x += ParVecteur)
            if (const unsigned e = egaux(ligne + Octets * x))
                return std::min(x + std::countr_zero(e) / Octets, fin);
        return fin;
    }
    int debutRun(const uint8_t *ligne, int x) const
    {
        for (; x >= ParVecteur - 1; x -= ParVecteur)
            if (const unsigned d = ~egaux(ligne + Octets * (x - ParVecteur + 1)) & 0xFFFFu)
                return x - ParVecteur + 1 + (31 - std::countl_zero(d)) / Octets + 1;
        while (x >= 0 && egal(ligne, x))
            --x;
        return x + 1;
    }
};
#else
using Sse2_8 = Portable8;
using Sse2_24 = Portable24;
template <int Octets>
using Sse2Mot = PortableMot<Octets>;
#endif

} // namespace segments
