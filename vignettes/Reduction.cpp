#include "vignettes/Reduction.h"

#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/codecs/jpeg/LectureJpeg.h"
#include "platform/valeurs/Simd.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <vector>

namespace {

struct Taille {
    int largeur;
    int hauteur;
};

// The size fitted into the square, the aspect ratio kept, never enlarged,
// never below one pixel.
Taille ajustee(Taille taille, int cote)
{
    if (taille.largeur <= cote && taille.hauteur <= cote)
        return taille;
    const int64_t largeurPleineHauteur = int64_t(cote) * taille.largeur / taille.hauteur;
    Taille resultat = largeurPleineHauteur <= cote ? Taille{int(largeurPleineHauteur), cote}
                                                   : Taille{cote, int(int64_t(cote) * taille.hauteur / taille.largeur)};
    resultat.largeur = std::max(resultat.largeur, 1);
    resultat.hauteur = std::max(resultat.hauteur, 1);
    return resultat;
}

// The rows of a picture as blue, green and red bytes: a 24-bit picture's own
// rows, an indexed picture's through its colour table, the others' pixel by
// pixel.
class LignesBgr {
public:
    explicit LignesBgr(const Bitmap &image) : image_(image), tampon_(size_t(3 * image.largeur()))
    {
        if (image.format().indexe())
            for (uint32_t i = 0; i < 256; ++i) {
                const Couleur c = image.couleurDe(i);
                table_[i] = {c.bleu(), c.vert(), c.rouge()};
            }
    }

    const uint8_t *ligne(int y)
    {
        const uint8_t *ligne = image_.ligne(y);
        if (image_.octetsParPixel() == 3)
            return ligne;
        uint8_t *sortie = tampon_.data();
        if (image_.format().indexe()) {
            for (int x = 0; x < image_.largeur(); ++x, sortie += 3) {
                const auto &bgr = table_[ligne[x]];
                sortie[0] = bgr[0], sortie[1] = bgr[1], sortie[2] = bgr[2];
            }
        } else {
            for (int x = 0; x < image_.largeur(); ++x, sortie += 3) {
                const Couleur c = image_.pixel(x, y);
                sortie[0] = c.bleu(), sortie[1] = c.vert(), sortie[2] = c.rouge();
            }
        }
        return tampon_.data();
    }

private:
    const Bitmap &image_;
    std::vector<uint8_t> tampon_;
    std::array<std::array<uint8_t, 3>, 256> table_{};
};

// Sums of `n` bytes turned into their means, rounded half up, by a
// multiplication and a shift instead of a division: the same results, many
// times faster. The factor m is 2^k / n rounded up, with 2^k at least 256 n^2
// so that its excess over the exact n-th never reaches the next whole number
// for a sum below 256 n; k stays within 55 so that a sum times m fits 64 bits.
// Larger counts, from 8 million pixels on, are divided.
class Moyenne {
public:
    explicit Moyenne(uint64_t n) : n_(n), k_(2 * int(std::bit_width(n)) + 8)
    {
        if (k_ <= 55)
            m_ = ((uint64_t(1) << k_) + n - 1) / n;
    }
    uint8_t operator()(uint64_t somme) const
    {
        const uint64_t x = somme + n_ / 2;
        return uint8_t(m_ ? (x * m_) >> k_ : x / n_);
    }

private:
    uint64_t n_;
    int k_;
    uint64_t m_ = 0;
};

// Adds `n` bytes to `n` sums, 16 at a time where the processor can.
void ajouter(const uint8_t *octets, uint32_t *sommes, size_t n)
{
    size_t i = 0;
#if defined(ZINNA_SSE2)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i seize = _mm_loadu_si128(reinterpret_cast<const __m128i *>(octets + i));
        const __m128i bas = _mm_unpacklo_epi8(seize, zero), haut = _mm_unpackhi_epi8(seize, zero);
        const __m128i quarts[4] = {_mm_unpacklo_epi16(bas, zero), _mm_unpackhi_epi16(bas, zero),
                                   _mm_unpacklo_epi16(haut, zero), _mm_unpackhi_epi16(haut, zero)};
        for (int q = 0; q < 4; ++q) {
            auto *s = reinterpret_cast<__m128i *>(sommes + i + size_t(4 * q));
            _mm_storeu_si128(s, _mm_add_epi32(_mm_loadu_si128(s), quarts[q]));
        }
    }
#endif
    for (; i < n; ++i)
        sommes[i] += octets[i];
}

// `image` as a 24-bit picture whose pixels are the means of blocks of
// `bloc` x `bloc` pixels (the last ones of a row or column left out). The rows
// of a row of blocks are added up byte by byte first, then the blocks' bytes.
Bitmap moyennesDeBlocs(const Bitmap &image, int bloc)
{
    const int colonnes = std::max(1, image.largeur() / bloc), rangees = std::max(1, image.hauteur() / bloc);
    const int largeurBloc = std::min(bloc, image.largeur()), hauteurBloc = std::min(bloc, image.hauteur());
    const Moyenne moyenne(uint64_t(largeurBloc) * uint64_t(hauteurBloc));
    Bitmap petite(colonnes, rangees, {}, Bitmap::Remplissage::Aucun);
    LignesBgr lignes(image);
    std::vector<uint32_t> sommes(size_t(3 * colonnes * largeurBloc));
    for (int r = 0; r < rangees; ++r) {
        std::fill(sommes.begin(), sommes.end(), 0u);
        for (int y = r * hauteurBloc; y < (r + 1) * hauteurBloc; ++y)
            ajouter(lignes.ligne(y), sommes.data(), sommes.size());
        uint8_t *sortie = petite.ligne(r);
        for (int c = 0; c < colonnes; ++c) {
            const uint32_t *s = &sommes[size_t(3 * c * largeurBloc)];
            uint64_t b = 0, v = 0, rouge = 0; // a block may hold 2^27 pixels
            for (int k = 0; k < largeurBloc; ++k, s += 3)
                b += s[0], v += s[1], rouge += s[2];
            sortie[3 * c] = moyenne(b);
            sortie[3 * c + 1] = moyenne(v);
            sortie[3 * c + 2] = moyenne(rouge);
        }
    }
    return petite;
}

// What each pixel of a line of `sortie` pixels takes from a line of `entree`
// pixels (at least as many): source pixel i spans [i * sortie, (i + 1) *
// sortie) and target pixel o spans [o * entree, (o + 1) * entree) on one
// scale, so the weights are whole numbers and each target's add up to `entree`.
struct Couverture {
    int premier = 0;
    std::vector<uint32_t> poids;
};

std::vector<Couverture> couvertures(int entree, int sortie)
{
    std::vector<Couverture> resultat(static_cast<size_t>(sortie));
    for (int o = 0; o < sortie; ++o) {
        const int64_t debut = int64_t(o) * entree, fin = int64_t(o + 1) * entree;
        Couverture &c = resultat[size_t(o)];
        c.premier = int(debut / sortie);
        for (int64_t i = c.premier; i * sortie < fin; ++i)
            c.poids.push_back(uint32_t(std::min(fin, (i + 1) * sortie) - std::max(debut, i * sortie)));
    }
    return resultat;
}

// One row of 24-bit pixels reduced along its length: per target pixel, the
// weighted sums of blue, green and red.
void reduireLigne(const uint8_t *ligne, const std::vector<Couverture> &colonnes, std::vector<uint64_t> &sommes)
{
    for (size_t o = 0; o < colonnes.size(); ++o) {
        const Couverture &c = colonnes[o];
        uint64_t b = 0, v = 0, r = 0;
        const uint8_t *p = ligne + 3 * c.premier;
        for (const uint32_t poids : c.poids) {
            b += poids * p[0], v += poids * p[1], r += poids * p[2];
            p += 3;
        }
        sommes[3 * o] = b, sommes[3 * o + 1] = v, sommes[3 * o + 2] = r;
    }
}

// A 24-bit picture reduced to `taille` (no larger than it), as a 32-bit one.
Bitmap reechantillonner(const Bitmap &source, Taille taille)
{
    FormatPixel format;
    format.bitsParPixel = 32;
    Bitmap resultat(taille.largeur, taille.hauteur, format, Bitmap::Remplissage::Aucun);
    const std::vector<Couverture> colonnes = couvertures(source.largeur(), taille.largeur);
    const std::vector<Couverture> rangees = couvertures(source.hauteur(), taille.hauteur);
    const Moyenne moyenne(uint64_t(source.largeur()) * uint64_t(source.hauteur()));
    std::vector<uint64_t> ligne(size_t(3 * taille.largeur)), cumul(ligne.size());
    // A source row on the edge between two target rows counts in both: it is
    // reduced along its length once.
    int derniere = -1;
    for (int y = 0; y < taille.hauteur; ++y) {
        std::fill(cumul.begin(), cumul.end(), uint64_t(0));
        const Couverture &c = rangees[size_t(y)];
        for (size_t k = 0; k < c.poids.size(); ++k) {
            const int rangee = c.premier + int(k);
            if (rangee != derniere)
                reduireLigne(source.ligne(rangee), colonnes, ligne);
            derniere = rangee;
            for (size_t i = 0; i < ligne.size(); ++i)
                cumul[i] += c.poids[k] * ligne[i];
        }
        uint8_t *sortie = resultat.ligne(y);
        for (int x = 0; x < taille.largeur; ++x) {
            for (int canal = 0; canal < 3; ++canal)
                sortie[4 * x + canal] = moyenne(cumul[size_t(3 * x + canal)]);
            sortie[4 * x + 3] = 255;
        }
    }
    return resultat;
}

} // namespace

bool reductibleSansQt(std::string_view type) { return type == "JPG" || type == "BMP" || type == "VLX"; }

Bitmap reduireFichier(std::span<const uint8_t> octets, std::string_view type, int cote)
{
    if (type == "JPG")
        return reduire(lireJpegReduit(octets, cote), cote);
    return reduire(lireBitmap(octets), cote);
}

Bitmap reduire(const Bitmap &image, int cote)
{
    if (image.vide() || cote <= 0)
        return {};
    const Taille taille = ajustee({image.largeur(), image.hauteur()}, cote);
    // Blocks that bring the picture within twice the size first: averaging
    // whole blocks is cheaper than weighing every pixel, and a JPEG decoded at
    // its reduced scale is already near it.
    const int plusGrand = std::max(image.largeur(), image.hauteur());
    const int bloc = (plusGrand - 1) / (2 * std::min(cote, plusGrand)) + 1;
    if (bloc == 1 && image.octetsParPixel() == 3)
        return reechantillonner(image, taille);
    return reechantillonner(moyennesDeBlocs(image, bloc), taille);
}
