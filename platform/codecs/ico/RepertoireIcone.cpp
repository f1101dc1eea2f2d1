#include "platform/codecs/ico/RepertoireIcone.h"

#include "platform/codecs/LecteurOctets.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t TailleEntree = 16;

// One entry of the directory, as stored.
struct Entree {
    int largeur = 0;
    int hauteur = 0;
    uint16_t plans = 0;
    uint16_t bits = 0;
    uint32_t taille = 0;
    uint32_t debut = 0;
};

Entree lireEntree(LecteurOctets &l)
{
    Entree e;
    e.largeur = l.u8();
    e.hauteur = l.u8();
    l.sauter(2); // colours, reserved
    e.plans = l.u16();
    e.bits = l.u16();
    e.taille = l.u32();
    e.debut = l.u32();
    return e;
}

// Bits per pixel of an image whose directory entry leaves them at 0.
int bitsDe(std::span<const uint8_t> donnees)
{
    if (estPng(donnees))
        return 32;
    LecteurOctets l(donnees);
    if (l.reste() < 16)
        return 0;
    l.aller(14);
    return l.u16();
}

// An entry past a directory whose count is too large is image data: its
// planes, bits per pixel and offset rarely look like those of an image.
bool plausible(const Entree &e, size_t finEntree)
{
    const bool bitsPermis =
        e.bits == 0 || e.bits == 1 || e.bits == 4 || e.bits == 8 || e.bits == 16 || e.bits == 24 || e.bits == 32;
    return e.plans <= 1 && bitsPermis && e.debut >= finEntree;
}

ImageRepertoire imageDe(std::span<const uint8_t> fichier, const Entree &e)
{
    ImageRepertoire image;
    image.largeur = e.largeur ? e.largeur : 256;
    image.hauteur = e.hauteur ? e.hauteur : 256;
    if (e.debut < fichier.size()) // otherwise no data: the icon's size alone is known
        image.donnees = fichier.subspan(e.debut, std::min<size_t>(e.taille, fichier.size() - e.debut));
    image.bits = e.bits ? e.bits : bitsDe(image.donnees);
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
    try {
        LecteurOctets l(fichier);
        if (l.u16() != 0)
            return std::nullopt;
        const uint16_t type = l.u16();
        if (type != 1 && type != 2)
            return std::nullopt;
        const size_t nombre = std::min<size_t>(l.u16(), l.reste() / TailleEntree);
        std::optional<ImageRepertoire> choisie;
        for (size_t i = 0; i < nombre; ++i) {
            const Entree e = lireEntree(l);
            if (!plausible(e, l.position()))
                continue;
            const ImageRepertoire image = imageDe(fichier, e);
            if (!choisie || meilleure(image, *choisie))
                choisie = image;
        }
        return choisie;
    } catch (const HorsLimites &) {
        return std::nullopt; // a directory shorter than its header
    }
}
