#include "replace/RemplacementCouleurs.h"

#include <array>

#include "platform/valeurs/Simd.h"

namespace {

// What a scan changes: the pixels of one colour, or every pixel of another
// colour. Either way they take the new colour.
struct Regle {
    Couleur cible;
    Couleur nouvelle;
    bool autres; // change the pixels that are not `cible`

    bool change(Couleur c) const { return (c == cible) != autres; }
};

// Indexed pictures: the rule is decided once per table entry.
void balayerIndexe(Bitmap &image, const Regle &regle)
{
    std::array<uint8_t, 256> table{};
    const auto nouvelle = uint8_t(image.valeurDe(regle.nouvelle));
    for (uint32_t v = 0; v < table.size(); ++v)
        table[v] = regle.change(image.couleurDe(v)) ? nouvelle : uint8_t(v);
    for (int y = 0; y < image.hauteur(); ++y) {
        uint8_t *ligne = image.ligne(y);
        for (int x = 0; x < image.largeur(); ++x)
            ligne[x] = table[ligne[x]];
    }
}

#if defined(ZINNA_SSE2)
// 24-bit pictures, sixteen pixels at a time: 48 bytes, three 16-byte vectors
// that pixels straddle. Every byte is compared with the pattern of the colour
// sought; a pixel is equal when its three bytes are, which shifts of the
// vectors gather on its first byte and spread back over its three bytes. The
// selection is done with masks, without a branch that depends on a pixel's
// colour, so that noise costs no more than large areas.
struct Motif {
    __m128i v[3];
};

Motif motif(uint32_t valeur)
{
    const std::array<uint8_t, 48> octets = motifPixels(valeur, 3);
    const auto *v = reinterpret_cast<const __m128i *>(octets.data());
    return {{_mm_loadu_si128(v), _mm_loadu_si128(v + 1), _mm_loadu_si128(v + 2)}};
}

// The first byte of each pixel in the three vectors.
inline Motif premiersOctets()
{
    return {{_mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1),
             _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0),
             _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0)}};
}

// Byte i of the 48 bytes `a b c`, ANDed with bytes i + 1 and i + 2.
template <int Decalage>
inline __m128i suivants(__m128i v, __m128i apres)
{
    return _mm_or_si128(_mm_srli_si128(v, Decalage), _mm_slli_si128(apres, 16 - Decalage));
}

inline __m128i etSuivants(__m128i v, __m128i apres)
{
    return _mm_and_si128(v, _mm_and_si128(suivants<1>(v, apres), suivants<2>(v, apres)));
}

// A first byte spread over the two bytes after it, `avant` being the vector
// before `v`.
inline __m128i etendre(__m128i v, __m128i avant)
{
    const __m128i dedans = _mm_or_si128(v, _mm_or_si128(_mm_slli_si128(v, 1), _mm_slli_si128(v, 2)));
    return _mm_or_si128(dedans, _mm_or_si128(_mm_srli_si128(avant, 15), _mm_srli_si128(avant, 14)));
}

inline void balayerSeizePixels(uint8_t *p, const Motif &cible, const Motif &nouvelle, const Motif &premiers,
                               __m128i inversion)
{
    auto *v = reinterpret_cast<__m128i *>(p);
    const __m128i a = _mm_loadu_si128(v), b = _mm_loadu_si128(v + 1), c = _mm_loadu_si128(v + 2);
    const __m128i ea = _mm_cmpeq_epi8(a, cible.v[0]), eb = _mm_cmpeq_epi8(b, cible.v[1]),
                  ec = _mm_cmpeq_epi8(c, cible.v[2]);
    const __m128i pa = _mm_and_si128(etSuivants(ea, eb), premiers.v[0]);
    const __m128i pb = _mm_and_si128(etSuivants(eb, ec), premiers.v[1]);
    const __m128i pc = _mm_and_si128(etSuivants(ec, _mm_setzero_si128()), premiers.v[2]);
    const __m128i ma = _mm_xor_si128(etendre(pa, _mm_setzero_si128()), inversion);
    const __m128i mb = _mm_xor_si128(etendre(pb, pa), inversion);
    const __m128i mc = _mm_xor_si128(etendre(pc, pb), inversion);
    _mm_storeu_si128(v, _mm_or_si128(_mm_and_si128(ma, nouvelle.v[0]), _mm_andnot_si128(ma, a)));
    _mm_storeu_si128(v + 1, _mm_or_si128(_mm_and_si128(mb, nouvelle.v[1]), _mm_andnot_si128(mb, b)));
    _mm_storeu_si128(v + 2, _mm_or_si128(_mm_and_si128(mc, nouvelle.v[2]), _mm_andnot_si128(mc, c)));
}

// Returns the number of pixels done, a multiple of sixteen.
int balayerParSeize(uint8_t *ligne, int largeur, uint32_t cible, uint32_t nouvelle, bool autres)
{
    const Motif motifCible = motif(cible), motifNouvelle = motif(nouvelle), premiers = premiersOctets();
    const __m128i inversion = autres ? _mm_set1_epi8(-1) : _mm_setzero_si128();
    int x = 0;
    for (; x + 16 <= largeur; x += 16, ligne += 48)
        balayerSeizePixels(ligne, motifCible, motifNouvelle, premiers, inversion);
    return x;
}
#else
int balayerParSeize(uint8_t *, int, uint32_t, uint32_t, bool) { return 0; }
#endif

// The rest of a row, or all of it without SSE2, a pixel at a time, also
// without a branch on its colour.
void balayer24Bits(Bitmap &image, const Regle &regle)
{
    const uint32_t cible = image.valeurDe(regle.cible);
    const uint32_t nouvelle = image.valeurDe(regle.nouvelle);
    for (int y = 0; y < image.hauteur(); ++y) {
        uint8_t *ligne = image.ligne(y);
        const int faits = balayerParSeize(ligne, image.largeur(), cible, nouvelle, regle.autres);
        uint8_t *p = ligne + 3 * faits;
        for (int x = faits; x < image.largeur(); ++x, p += 3) {
            uint32_t v = lireValeurPixel(p, 3);
            v ^= (v ^ nouvelle) & -uint32_t((v == cible) != regle.autres);
            ecrireValeurPixel(p, 3, v);
        }
    }
}

// 16- and 32-bit pictures: each stored value is turned into its colour
// through the masks. Neighbouring pixels mostly share their value, so the
// decision for the last value seen is kept.
void balayerGenerique(Bitmap &image, const Regle &regle)
{
    const int octets = image.octetsParPixel();
    const uint32_t nouvelle = image.valeurDe(regle.nouvelle);
    uint32_t derniere = 0;
    bool changer = regle.change(image.couleurDe(derniere));
    for (int y = 0; y < image.hauteur(); ++y) {
        uint8_t *p = image.ligne(y);
        for (int x = 0; x < image.largeur(); ++x, p += octets) {
            const uint32_t v = lireValeurPixel(p, octets);
            if (v != derniere) {
                derniere = v;
                changer = regle.change(image.couleurDe(v));
            }
            if (changer)
                ecrireValeurPixel(p, octets, nouvelle);
        }
    }
}

void balayer(Bitmap &image, const Regle &regle)
{
    if (image.vide())
        return;
    if (image.format().indexe())
        balayerIndexe(image, regle);
    else if (image.format().bitsParPixel == 24)
        balayer24Bits(image, regle);
    else
        balayerGenerique(image, regle);
}

} // namespace

void remettreABlanc(Bitmap &image) { balayer(image, {Noir, Blanc, true}); }

void remplacerCouleur(Bitmap &image, Couleur aRemplacer, Couleur remplacement)
{
    balayer(image, {aRemplacer, remplacement, false});
}
