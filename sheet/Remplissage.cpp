#include "sheet/Remplissage.h"

#include "platform/valeurs/BitmapQt.h"
#include "sheet/SegmentsDeLigne.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// How one form of picture paints a run of pixels x0..x1 inclusive.
struct Peinture8 {
    uint8_t valeur;
    void operator()(uint8_t *ligne, int x0, int x1) const { std::memset(ligne + x0, valeur, size_t(x1 - x0 + 1)); }
};

// 16, 24 and 32 bits: a 48-byte pattern of whole pixels at a time (24, 16 or
// 12 of them), then one pixel at a time.
template <int Octets>
struct PeintureMotif {
    static constexpr int ParMotif = 48 / Octets;
    std::array<uint8_t, 48> motif;

    explicit PeintureMotif(uint32_t valeur) : motif(motifPixels(valeur, Octets)) {}
    void operator()(uint8_t *ligne, int x0, int x1) const
    {
        uint8_t *p = ligne + Octets * x0;
        int n = x1 - x0 + 1;
        for (; n >= ParMotif; n -= ParMotif, p += 48)
            std::memcpy(p, motif.data(), 48);
        for (; n > 0; --n, p += Octets)
            std::memcpy(p, motif.data(), Octets);
    }
};

// One byte per pixel where several indexes of the table hold the clicked
// colour: all of them belong to the area, tested through a membership table.
struct Membres8 : segments::PixelParPixel<Membres8> {
    std::array<bool, 256> membre{};

    bool egal(const uint8_t *ligne, int x) const { return membre[ligne[x]]; }
};

// 16- and 32-bit pictures whose masks give one colour to several stored
// words in a way a mask of the word cannot tell (channels wider than eight
// bits, or masks that overlap): pixels are compared by colour, through the
// picture's conversion.
struct ParCouleur : segments::PixelParPixel<ParCouleur> {
    const Bitmap &image;
    Couleur cible;

    ParCouleur(const Bitmap &i, Couleur c) : image(i), cible(c) {}
    bool egal(const uint8_t *ligne, int x) const
    {
        const int n = image.octetsParPixel();
        return image.couleurDe(lireValeurPixel(ligne + n * x, n)) == cible;
    }
};

struct Segment {
    int y, xg, xd, dy; // row y, next to the span xg..xd of row y - dy that is filled
};

// Span fill after Heckbert's seed fill: each segment fills the runs of its row
// that touch the parent span, goes on to the next row with each of them, and
// goes back the other way with the parts that overhang the parent span. The
// scans find where runs end and start, so a segment costs a few vector
// compares whatever its length.
template <class Scan, class Peinture>
QRect remplirSpans(Bitmap &image, QPoint depart, const Scan &scan, const Peinture &peindre)
{
    const int largeur = image.largeur(), hauteur = image.hauteur();
    const int octets = image.octetsParPixel();
    uint8_t *const pixels = image.ligne(0);
    const ptrdiff_t pas = image.octetsParLigne();
    int gauche = largeur, droite = -1, haut = hauteur, bas = -1;
    std::vector<Segment> pile;
    auto pousser = [&](int y, int xg, int xd, int dy) {
        if (unsigned(y + dy) < unsigned(hauteur))
            pile.push_back({y + dy, xg, xd, dy});
    };
    pousser(depart.y(), depart.x(), depart.x(), 1);
    pousser(depart.y() + 1, depart.x(), depart.x(), -1);

    while (!pile.empty()) {
        const Segment s = pile.back();
        pile.pop_back();
        uint8_t *ligne = pixels + s.y * pas;
        // The next row is far away in memory and seldom cached: it is asked
        // for now, while this one is scanned, as the runs found here lead there.
        const int suivante = s.y + s.dy;
        if (unsigned(suivante) < unsigned(hauteur))
            precharger(pixels + suivante * pas + ptrdiff_t(s.xg) * octets);
        // Fills the run xg..x - 1 and what follows it while it matches;
        // returns the first pixel after it. Most runs of mazes and noise are
        // a pixel or two long, so one pixel is tested before a whole vector.
        auto run = [&](int xg, int x) {
            if (x < largeur && scan.egal(ligne, x))
                x = scan.finRun(ligne, x + 1, largeur);
            peindre(ligne, xg, x - 1);
            gauche = std::min(gauche, xg);
            droite = std::max(droite, x - 1);
            haut = std::min(haut, s.y);
            bas = std::max(bas, s.y);
            pousser(s.y, xg, x - 1, s.dy);
            if (x > s.xd + 1)
                pousser(s.y, s.xd + 1, x - 1, -s.dy);
            return x;
        };
        int x = s.xg;
        if (scan.egal(ligne, x)) {
            const int l = x > 0 && scan.egal(ligne, x - 1) ? scan.debutRun(ligne, x - 1) : x;
            if (l < x)
                pousser(s.y, l, x - 1, -s.dy);
            x = run(l, x + 1);
        }
        // x does not match: each further run that touches the parent span.
        while ((x = scan.prochain(ligne, x + 1, s.xd + 1)) <= s.xd)
            x = run(x, x + 1);
    }
    return bas < 0 ? QRect() : QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

// The bits of a 16- or 32-bit word that make its colour, when two words have
// the same colour exactly when they agree on them: the channels do not
// overlap and none is wider than the eight bits of a colour, so each reads
// back to a different byte for each value it holds.
std::optional<uint32_t> masqueExact(const Bitmap &image)
{
    const uint32_t largeurMot = image.octetsParPixel() == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    uint32_t tous = 0;
    for (uint32_t masque : image.format().masquesEffectifs()) {
        masque &= largeurMot;
        if (masque == 0)
            continue;
        if ((tous & masque) != 0 || std::bit_width(masque >> std::countr_zero(masque)) > 8)
            return std::nullopt;
        tous |= masque;
    }
    return tous;
}

// The fill of a 16- or 32-bit picture through the masked scans when its masks
// allow, else colour by colour.
template <int Octets>
QRect remplirMots(Variante variante, Bitmap &image, QPoint depart, Couleur cible, uint32_t ancienne, uint32_t nouvelle)
{
    const PeintureMotif<Octets> peinture(nouvelle);
    const std::optional<uint32_t> masque = masqueExact(image);
    if (!masque)
        return remplirSpans(image, depart, ParCouleur(image, cible), peinture);
    return variante == Variante::Sse2
               ? remplirSpans(image, depart, segments::Sse2Mot<Octets>(ancienne, *masque), peinture)
               : remplirSpans(image, depart, segments::PortableMot<Octets>(ancienne, *masque), peinture);
}

} // namespace

QRect remplirPar(Variante variante, Bitmap &image, QPoint depart, Couleur couleur)
{
    if (!rectangleDe(image).contains(depart))
        return {};
    const uint32_t ancienne = image.valeur(depart.x(), depart.y());
    const Couleur cible = image.couleurDe(ancienne);
    const uint32_t nouvelle = image.valeurDe(couleur);
    // A fill with a colour that looks like the clicked one would change
    // nothing visible and would never end.
    if (image.couleurDe(nouvelle) == cible)
        return {};

    const bool sse2 = variante == Variante::Sse2;
    switch (image.octetsParPixel()) {
    case 3: {
        const PeintureMotif<3> peinture(nouvelle);
        return sse2 ? remplirSpans(image, depart, segments::Sse2_24{ancienne}, peinture)
                    : remplirSpans(image, depart, segments::Portable24(ancienne), peinture);
    }
    case 1: {
        Membres8 membres;
        int nombre = 0;
        for (uint32_t i = 0; i < 256; ++i) {
            membres.membre[i] = image.couleurDe(i) == cible;
            nombre += membres.membre[i];
        }
        const Peinture8 peinture{uint8_t(nouvelle)};
        if (nombre > 1)
            return remplirSpans(image, depart, membres, peinture);
        return sse2 ? remplirSpans(image, depart, segments::Sse2_8{uint8_t(ancienne)}, peinture)
                    : remplirSpans(image, depart, segments::Portable8{uint8_t(ancienne)}, peinture);
    }
    case 2: return remplirMots<2>(variante, image, depart, cible, ancienne, nouvelle);
    default: return remplirMots<4>(variante, image, depart, cible, ancienne, nouvelle);
    }
}

QRect remplir(Bitmap &image, QPoint depart, Couleur couleur)
{
    return remplirPar(Variante::Sse2, image, depart, couleur);
}

std::optional<Couleur> couleurDeRemplissage(bool imageVlx, Couleur cliquee, Couleur active)
{
    if (!imageVlx)
        return active;
    if (cliquee == Noir)
        return std::nullopt;
    return active == Noir ? PresqueNoir : active;
}
