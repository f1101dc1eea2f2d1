#include "replace/Balayages.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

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

// 24-bit pictures, eight pixels at a time: 24 bytes, three 64-bit words, a
// pixel possibly straddling two words. Every pixel is compared and selected
// with masks, without a branch that depends on its colour, so that noise
// costs no more than large areas.
using Bloc = std::array<uint64_t, 3>;
using OctetsBloc = std::array<uint8_t, 24>;

constexpr Bloc octetsDuPixel(int i)
{
    OctetsBloc octets{};
    for (int k = 0; k < 3; ++k)
        octets[size_t(3 * i + k)] = 0xFF;
    return std::bit_cast<Bloc>(octets);
}

constexpr std::array<Bloc, 8> PixelsDuBloc = {octetsDuPixel(0), octetsDuPixel(1), octetsDuPixel(2), octetsDuPixel(3),
                                              octetsDuPixel(4), octetsDuPixel(5), octetsDuPixel(6), octetsDuPixel(7)};

Bloc motif(uint32_t valeur)
{
    OctetsBloc octets{};
    for (size_t i = 0; i < octets.size(); i += 3) {
        octets[i] = uint8_t(valeur);
        octets[i + 1] = uint8_t(valeur >> 8);
        octets[i + 2] = uint8_t(valeur >> 16);
    }
    return std::bit_cast<Bloc>(octets);
}

// Adds the bytes of pixel `pixel` to `masque` when all of them are 0 in `ecart`.
inline void marquerSiNul(Bloc &masque, const Bloc &ecart, const Bloc &pixel)
{
    const uint64_t nul = -uint64_t(((ecart[0] & pixel[0]) | (ecart[1] & pixel[1]) | (ecart[2] & pixel[2])) == 0);
    for (size_t k = 0; k < 3; ++k)
        masque[k] |= nul & pixel[k];
}

// The bytes of the pixels equal to the pattern's colour.
template <size_t... I>
inline Bloc pixelsEgaux(const Bloc &mots, const Bloc &cible, std::index_sequence<I...>)
{
    const Bloc ecart = {mots[0] ^ cible[0], mots[1] ^ cible[1], mots[2] ^ cible[2]};
    Bloc masque{};
    (marquerSiNul(masque, ecart, PixelsDuBloc[I]), ...);
    return masque;
}

void balayer24Bits(Bitmap &image, const Regle &regle)
{
    const uint32_t cible = image.valeurDe(regle.cible);
    const uint32_t nouvelle = image.valeurDe(regle.nouvelle);
    const Bloc motifCible = motif(cible), motifNouvelle = motif(nouvelle);
    const uint64_t inversion = regle.autres ? ~uint64_t(0) : 0;
    const int blocs = image.largeur() / 8;
    for (int y = 0; y < image.hauteur(); ++y) {
        uint8_t *p = image.ligne(y);
        for (int b = 0; b < blocs; ++b, p += sizeof(Bloc)) {
            Bloc mots;
            std::memcpy(mots.data(), p, sizeof(Bloc));
            const Bloc egaux = pixelsEgaux(mots, motifCible, std::make_index_sequence<8>());
            for (size_t k = 0; k < 3; ++k)
                mots[k] ^= (mots[k] ^ motifNouvelle[k]) & (egaux[k] ^ inversion);
            std::memcpy(p, mots.data(), sizeof(Bloc));
        }
        for (int x = blocs * 8; x < image.largeur(); ++x, p += 3) {
            uint32_t v = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
            v ^= (v ^ nouvelle) & -uint32_t((v == cible) != regle.autres);
            p[0] = uint8_t(v);
            p[1] = uint8_t(v >> 8);
            p[2] = uint8_t(v >> 16);
        }
    }
}

uint32_t lireValeur(const uint8_t *p, int octets)
{
    uint32_t v = 0;
    for (int i = 0; i < octets; ++i)
        v |= uint32_t(p[i]) << (8 * i);
    return v;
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
            const uint32_t v = lireValeur(p, octets);
            if (v != derniere) {
                derniere = v;
                changer = regle.change(image.couleurDe(v));
            }
            if (changer)
                for (int i = 0; i < octets; ++i)
                    p[i] = uint8_t(nouvelle >> (8 * i));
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
