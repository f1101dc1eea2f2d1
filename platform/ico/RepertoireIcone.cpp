#include "platform/ico/RepertoireIcone.h"

#include "platform/bmp/Octets.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t TailleRepertoire = 6;
constexpr size_t TailleEntree = 16;

// Bits per pixel of an image whose directory entry leaves them at 0.
int bitsDe(std::span<const uint8_t> donnees)
{
    if (estPng(donnees))
        return 32;
    return donnees.size() >= 16 ? lireU16(donnees.data() + 14) : 0;
}

// An entry past a directory whose count is too large is image data: its
// planes, bits per pixel and offset rarely look like those of an image.
bool plausible(const uint8_t *e, size_t finEntree)
{
    const uint16_t plans = lireU16(e + 4), bits = lireU16(e + 6);
    const bool bitsPermis = bits == 0 || bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    return plans <= 1 && bitsPermis && lireU32(e + 12) >= finEntree;
}

std::optional<ImageRepertoire> lireEntree(std::span<const uint8_t> fichier, size_t i)
{
    const uint8_t *e = fichier.data() + TailleRepertoire + i * TailleEntree;
    const uint32_t taille = lireU32(e + 8), debut = lireU32(e + 12);
    if (!plausible(e, TailleRepertoire + (i + 1) * TailleEntree))
        return std::nullopt;
    ImageRepertoire image;
    image.largeur = e[0] ? e[0] : 256;
    image.hauteur = e[1] ? e[1] : 256;
    if (debut < fichier.size()) // otherwise no data: the icon's size alone is known
        image.donnees = fichier.subspan(debut, std::min<size_t>(taille, fichier.size() - debut));
    image.bits = lireU16(e + 6) ? lireU16(e + 6) : bitsDe(image.donnees);
    return image;
}

// An image whose data is in the file first, then the largest, then the one
// with the most colours.
bool meilleure(const ImageRepertoire &a, const ImageRepertoire &b)
{
    if (a.donnees.empty() != b.donnees.empty())
        return !a.donnees.empty();
    const int aireA = a.largeur * a.hauteur, aireB = b.largeur * b.hauteur;
    return aireA != aireB ? aireA > aireB : a.bits > b.bits;
}

} // namespace

bool estPng(std::span<const uint8_t> donnees)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return donnees.size() >= 8 && std::memcmp(donnees.data(), signature, 8) == 0;
}

std::optional<ImageRepertoire> choisirImage(std::span<const uint8_t> fichier)
{
    if (fichier.size() < TailleRepertoire || lireU16(fichier.data()) != 0)
        return std::nullopt;
    const uint16_t type = lireU16(fichier.data() + 2);
    if (type != 1 && type != 2)
        return std::nullopt;
    const size_t nombre = std::min<size_t>(lireU16(fichier.data() + 4), (fichier.size() - TailleRepertoire) / TailleEntree);
    std::optional<ImageRepertoire> choisie;
    for (size_t i = 0; i < nombre; ++i) {
        const auto image = lireEntree(fichier, i);
        if (image && (!choisie || meilleure(*image, *choisie)))
            choisie = image;
    }
    return choisie;
}
