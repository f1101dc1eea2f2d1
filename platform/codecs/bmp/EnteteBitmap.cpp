#include "platform/codecs/bmp/EnteteBitmap.h"

#include "platform/codecs/LecteurOctets.h"
#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr size_t TailleEnteteFichier = 14;

[[noreturn]] void refuser() { throw Erreur(std::string(TextesImages::ImageBitmapIncorrecte)); }

void exiger(bool condition)
{
    if (!condition)
        refuser();
}

// The file header's offset of the pixels and the information header, as read,
// before the checks.
struct Champs {
    uint32_t debutPixels = 0;
    uint32_t taille = 0;
    int64_t largeur = 0;
    int64_t hauteur = 0;
    int bits = 0;
    uint32_t compression = 0;
    int32_t resolutionX = 0;
    int32_t resolutionY = 0;
    uint32_t couleursUtilisees = 0;
    bool os2 = false;   // OS/2 1.x, 12 bytes
    bool os2v2 = false; // OS/2 2.x, whose compression codes differ from 3 on
};

bool tailleWindows(uint32_t taille)
{
    return taille == 40 || taille == 52 || taille == 56 || taille == 108 || taille == 124;
}

Champs lireChamps(std::span<const uint8_t> fichier)
{
    LecteurOctets l(fichier);
    exiger(l.u8() == 'B' && l.u8() == 'M');
    l.sauter(8); // file size (not trusted), two reserved words
    Champs c;
    c.debutPixels = l.u32();
    c.taille = l.u32();
    exiger(c.taille == 12 || (c.taille >= 16 && c.taille <= 64) || tailleWindows(c.taille));
    l.aller(TailleEnteteFichier);
    LecteurOctets h(l.octets(c.taille)); // the whole information header is in the file
    h.sauter(4);
    if (c.taille == 12) {
        c.os2 = true;
        c.largeur = h.u16();
        c.hauteur = h.u16();
        h.sauter(2); // planes
        c.bits = h.u16();
        return c;
    }
    c.os2v2 = !tailleWindows(c.taille);
    c.largeur = h.i32();
    c.hauteur = h.i32();
    h.sauter(2); // planes
    c.bits = h.u16();
    // The fields past the header's own length count as 0.
    const auto champ = [&h] { return h.reste() >= 4 ? h.u32() : 0u; };
    c.compression = champ();
    champ(); // size of the pixels, not trusted
    c.resolutionX = int32_t(champ());
    c.resolutionY = int32_t(champ());
    c.couleursUtilisees = champ();
    return c;
}

Compression compressionDe(const Champs &c)
{
    switch (c.compression) {
    case 0: return Compression::Aucune;
    case 1: exiger(c.bits == 8); return Compression::Rle8;
    case 2: exiger(c.bits == 4); return Compression::Rle4;
    case 3:
    case 6: // bit fields (6: with alpha), Huffman and RLE24 on OS/2
        exiger(!c.os2v2 && (c.bits == 16 || c.bits == 32));
        return Compression::Masques;
    default: refuser(); // JPEG, PNG and unknown codes
    }
}

// Reads the colour masks; returns the offset just past them.
size_t lireMasques(std::span<const uint8_t> fichier, const Champs &c, std::array<uint32_t, 3> &masques)
{
    size_t debut = TailleEnteteFichier + 40; // inside a header of 52 bytes or more
    size_t fin = TailleEnteteFichier + c.taille;
    if (c.taille == 40) {
        debut = fin;
        fin += c.compression == 6 ? 16 : 12;
        exiger(fichier.size() >= fin);
    }
    LecteurOctets l(fichier);
    l.aller(debut);
    for (uint32_t &masque : masques)
        masque = l.u32();
    const uint32_t tous = masques[0] | masques[1] | masques[2];
    exiger(tous != 0 && (c.bits == 32 || tous <= 0xFFFF));
    return fin;
}

std::vector<Couleur> lireTable(std::span<const uint8_t> fichier, const Champs &c, size_t debut, size_t debutPixels)
{
    const size_t maximum = size_t(1) << c.bits;
    const size_t tailleEntree = c.os2 ? 3 : 4;
    size_t nombre = maximum;
    if (!c.os2 && c.couleursUtilisees != 0) {
        exiger(c.couleursUtilisees <= maximum);
        nombre = c.couleursUtilisees;
    }
    nombre = std::min(nombre, (debutPixels - debut) / tailleEntree); // short tables
    LecteurOctets l(fichier);
    l.aller(debut);
    std::vector<Couleur> table(nombre);
    for (Couleur &couleur : table) {
        const uint8_t bleu = l.u8(), vert = l.u8(), rouge = l.u8();
        l.sauter(tailleEntree - 3);
        couleur = Couleur::rgb(rouge, vert, bleu);
    }
    return table;
}

void verifierTaille(const Champs &c, const EnteteBitmap &e)
{
    const bool bitsPermis =
        c.bits == 1 || c.bits == 4 || c.bits == 8 || c.bits == 24 || (!c.os2 && (c.bits == 16 || c.bits == 32));
    exiger(bitsPermis);
    exiger(c.largeur > 0 && c.hauteur != 0 && c.hauteur != INT32_MIN);
    exiger(c.largeur * std::abs(c.hauteur) <= PixelsMax);
    exiger(!e.hautEnBas || e.compression == Compression::Aucune || e.compression == Compression::Masques);
}

// Reads and checks the headers; a field that lies past the end of the file
// throws HorsLimites.
EnteteBitmap lireEntetes(std::span<const uint8_t> fichier)
{
    const Champs c = lireChamps(fichier);
    EnteteBitmap e;
    e.compression = c.os2 ? Compression::Aucune : compressionDe(c);
    e.hautEnBas = c.hauteur < 0;
    verifierTaille(c, e);
    e.largeur = int(c.largeur);
    e.hauteur = int(std::abs(c.hauteur));
    e.octetsParLigne = (size_t(e.largeur) * size_t(c.bits) + 31) / 32 * 4;
    e.format.bitsParPixel = c.bits;
    e.format.os2 = c.os2;
    e.format.resolutionX = c.resolutionX;
    e.format.resolutionY = c.resolutionY;

    size_t finEntetes = TailleEnteteFichier + c.taille;
    if (e.compression == Compression::Masques)
        finEntetes = lireMasques(fichier, c, e.format.masques);
    e.debutPixels = c.debutPixels;
    exiger(e.debutPixels >= finEntetes && e.debutPixels <= fichier.size());
    if (c.bits <= 8)
        e.format.tableCouleurs = lireTable(fichier, c, finEntetes, e.debutPixels);
    if (e.compression == Compression::Aucune || e.compression == Compression::Masques)
        exiger((fichier.size() - e.debutPixels) / e.octetsParLigne >= size_t(e.hauteur));
    return e;
}

} // namespace

EnteteBitmap lireEntete(std::span<const uint8_t> fichier)
{
    try {
        return lireEntetes(fichier);
    } catch (const HorsLimites &) {
        refuser();
    }
}
