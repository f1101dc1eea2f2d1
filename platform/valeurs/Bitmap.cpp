#include "platform/valeurs/Bitmap.h"

#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

namespace {

struct Canal {
    uint32_t masque;
    int decalage;
    uint64_t max;
};

Canal canal(uint32_t masque)
{
    if (masque == 0)
        return {0, 0, 0};
    const int decalage = std::countr_zero(masque);
    const int bits = 32 - std::countl_zero(masque >> decalage);
    return {masque, decalage, (uint64_t(1) << bits) - 1};
}

uint8_t lireCanal(uint32_t v, const Canal &c)
{
    if (c.max == 0)
        return 0;
    const uint64_t brut = (v & c.masque) >> c.decalage;
    return uint8_t((brut * 255 + c.max / 2) / c.max);
}

uint32_t ecrireCanal(uint8_t octet, const Canal &c)
{
    if (c.max == 0)
        return 0;
    const uint64_t brut = (uint64_t(octet) * c.max + 127) / 255;
    return uint32_t(brut << c.decalage) & c.masque;
}

// Bytes a pixel takes in memory; 0 for a form that no bitmap file has.
int octetsDe(int bitsParPixel)
{
    switch (bitsParPixel) {
    case 1:
    case 4:
    case 8: return 1;
    case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
    }
}

int distance2(Couleur a, Couleur b)
{
    const int dr = a.rouge() - b.rouge(), dg = a.vert() - b.vert(), db = a.bleu() - b.bleu();
    return dr * dr + dg * dg + db * db;
}

} // namespace

std::array<uint32_t, 3> FormatPixel::masquesEffectifs() const
{
    if (avecMasques())
        return masques;
    if (bitsParPixel == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0x00FF0000, 0x0000FF00, 0x000000FF};
}

Bitmap::Bitmap(int largeur, int hauteur, FormatPixel format, Remplissage remplissage)
{
    // Readers refuse larger pictures before they get here; one that slips
    // through is a damaged file all the same, refused before any allocation.
    if (largeur < 0 || hauteur < 0 || int64_t(largeur) * hauteur > PixelsMax)
        throw Erreur(std::string(TextesImages::ImageBitmapIncorrecte));
    largeur_ = largeur;
    hauteur_ = hauteur;
    prendreFormat(std::move(format));
    // A few spare bytes after the last row let the fill read pixels a whole
    // word at a time without leaving the buffer.
    pixels_.resize(size_t(octetsParLigne_) * size_t(hauteur_) + MargeLecture);
    const size_t utiles = size_t(largeur_) * size_t(octetsParPixel_);
    std::fill(pixels_.end() - MargeLecture, pixels_.end(), uint8_t(0));
    if (vide())
        return;
    if (remplissage == Remplissage::EnBlanc) {
        const uint32_t blanc = valeurDe(Blanc);
        for (int x = 0; x < largeur_; ++x)
            fixerValeur(x, 0, blanc);
    }
    std::fill(pixels_.begin() + ptrdiff_t(utiles), pixels_.begin() + octetsParLigne_, uint8_t(0));
    for (int y = 1; y < hauteur_; ++y) {
        uint8_t *l = pixels_.data() + size_t(y) * size_t(octetsParLigne_);
        if (remplissage == Remplissage::EnBlanc)
            std::copy_n(pixels_.data(), octetsParLigne_, l);
        else
            std::fill(l + utiles, l + octetsParLigne_, uint8_t(0));
    }
}

void Bitmap::prendreFormat(FormatPixel format)
{
    octetsParPixel_ = octetsDe(format.bitsParPixel);
    assert(octetsParPixel_ != 0 && "readers make pictures of 1, 4, 8, 16, 24 or 32 bits per pixel only");
    format_ = std::move(format);
    octetsParLigne_ = (largeur_ * octetsParPixel_ + 3) & ~3;
}

uint32_t Bitmap::valeur(int x, int y) const
{
    return lireValeurPixel(ligne(y) + size_t(x) * size_t(octetsParPixel_), octetsParPixel_);
}

void Bitmap::fixerValeur(int x, int y, uint32_t v)
{
    ecrireValeurPixel(ligne(y) + size_t(x) * size_t(octetsParPixel_), octetsParPixel_, v);
}

Couleur Bitmap::couleurDe(uint32_t v) const
{
    switch (octetsParPixel_) {
    case 1: return v < format_.tableCouleurs.size() ? format_.tableCouleurs[v] : Noir;
    case 3: return Couleur::rgb(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
    default: {
        const auto m = format_.masquesEffectifs();
        return Couleur::rgb(lireCanal(v, canal(m[0])), lireCanal(v, canal(m[1])), lireCanal(v, canal(m[2])));
    }
    }
}

uint32_t Bitmap::valeurDe(Couleur c) const
{
    switch (octetsParPixel_) {
    case 1: {
        const auto &table = format_.tableCouleurs;
        uint32_t meilleur = 0;
        int meilleureDistance = std::numeric_limits<int>::max();
        for (size_t i = 0; i < table.size() && meilleureDistance > 0; ++i) {
            const int d = distance2(table[i], c);
            if (d < meilleureDistance) {
                meilleureDistance = d;
                meilleur = uint32_t(i);
            }
        }
        return meilleur;
    }
    case 3: return uint32_t(c.bleu()) | (uint32_t(c.vert()) << 8) | (uint32_t(c.rouge()) << 16);
    default: {
        const auto m = format_.masquesEffectifs();
        return ecrireCanal(c.rouge(), canal(m[0])) | ecrireCanal(c.vert(), canal(m[1]))
               | ecrireCanal(c.bleu(), canal(m[2]));
    }
    }
}

void Bitmap::accueillirCouleur(Couleur c)
{
    if (!format_.indexe())
        return;
    std::vector<Couleur> &table = format_.tableCouleurs;
    if (std::find(table.begin(), table.end(), c) != table.end())
        return;
    octetsOrigine_.clear();
    // A pixel past the end of a short table shows black: the table is first
    // made long enough to say so, so that the new colour's index is free.
    uint8_t plusGrand = 0;
    for (int y = 0; y < hauteur_; ++y)
        for (int x = 0; x < largeur_; ++x)
            plusGrand = std::max(plusGrand, pixels_[size_t(y) * size_t(octetsParLigne_) + size_t(x)]);
    if (size_t(plusGrand) >= table.size())
        table.resize(size_t(plusGrand) + 1, Noir);
    // The 12-byte header of the old form cannot tell how many colours a table
    // holds: the picture is written with the 40-byte one from now on.
    format_.os2 = false;
    if (table.size() < 256) {
        // Indexed pixels take one byte each whatever the file's depth, so a
        // 1- or 4-bit picture widens by its header alone.
        if (table.size() >= (size_t(1) << format_.bitsParPixel))
            format_.bitsParPixel = 8;
        table.push_back(c);
        return;
    }
    FormatPixel rgb;
    rgb.resolutionX = format_.resolutionX;
    rgb.resolutionY = format_.resolutionY;
    Bitmap resultat(largeur_, hauteur_, std::move(rgb), Remplissage::Aucun);
    for (int y = 0; y < hauteur_; ++y)
        for (int x = 0; x < largeur_; ++x)
            resultat.fixerPixel(x, y, pixel(x, y));
    *this = std::move(resultat);
}

Couleur Bitmap::pixel(int x, int y) const { return couleurDe(valeur(x, y)); }

void Bitmap::fixerPixel(int x, int y, Couleur c) { fixerValeur(x, y, valeurDe(c)); }
