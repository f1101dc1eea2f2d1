#include "sheet/Remplissage.h"

#include "sheet/Balayage.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// How one form of picture paints a run of pixels x0..x1 inclusive.
struct Peinture8 {
    uint8_t valeur;
    void operator()(uint8_t *ligne, int x0, int x1) const { std::memset(ligne + x0, valeur, size_t(x1 - x0 + 1)); }
};

// 24 bits: sixteen pixels at a time from a 48-byte pattern, then one at a time.
struct Peinture24 {
    std::array<uint8_t, 48> motif{};

    explicit Peinture24(uint32_t valeur)
    {
        for (size_t i = 0; i < motif.size(); ++i)
            motif[i] = uint8_t(valeur >> (8 * (i % 3)));
    }
    void operator()(uint8_t *ligne, int x0, int x1) const
    {
        uint8_t *p = ligne + 3 * x0;
        int n = x1 - x0 + 1;
        for (; n >= 16; n -= 16, p += 48)
            std::memcpy(p, motif.data(), 48);
        for (; n > 0; --n, p += 3)
            std::memcpy(p, motif.data(), 3);
    }
};

// One byte per pixel where several indexes of the table hold the clicked
// colour: all of them belong to the area, tested through a membership table.
struct Membres8 : balayage::PixelParPixel<Membres8> {
    std::array<bool, 256> membre{};

    bool egal(const uint8_t *ligne, int x) const { return membre[ligne[x]]; }
};

// 16- and 32-bit pictures, whose masks may give one colour to several stored
// words: pixels are compared by colour, through the picture's conversion.
struct ParCouleur : balayage::PixelParPixel<ParCouleur> {
    const Bitmap &image;
    Couleur cible;

    ParCouleur(const Bitmap &i, Couleur c) : image(i), cible(c) {}
    uint32_t lire(const uint8_t *ligne, int x) const
    {
        const int n = image.octetsParPixel();
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= uint32_t(ligne[n * x + i]) << (8 * i);
        return v;
    }
    bool egal(const uint8_t *ligne, int x) const { return image.couleurDe(lire(ligne, x)) == cible; }
};

struct PeintureMot {
    int octets;
    uint32_t valeur;
    void operator()(uint8_t *ligne, int x0, int x1) const
    {
        for (uint8_t *p = ligne + octets * x0; p < ligne + octets * (x1 + 1); p += octets)
            for (int i = 0; i < octets; ++i)
                p[i] = uint8_t(valeur >> (8 * i));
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
            __builtin_prefetch(pixels + suivante * pas + ptrdiff_t(s.xg) * octets);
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

} // namespace

QRect remplirPar(Chemin chemin, Bitmap &image, QPoint depart, Couleur couleur)
{
    if (!image.rect().contains(depart))
        return {};
    const uint32_t ancienne = image.valeur(depart.x(), depart.y());
    const Couleur cible = image.couleurDe(ancienne);
    const uint32_t nouvelle = image.valeurDe(couleur);
    // A fill with a colour that looks like the clicked one would change
    // nothing visible and would never end.
    if (image.couleurDe(nouvelle) == cible)
        return {};

    const bool sse2 = chemin == Chemin::Sse2;
    switch (image.octetsParPixel()) {
    case 3: {
        const Peinture24 peinture(nouvelle);
        return sse2 ? remplirSpans(image, depart, balayage::Sse2_24{ancienne}, peinture)
                    : remplirSpans(image, depart, balayage::Portable24(ancienne), peinture);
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
        return sse2 ? remplirSpans(image, depart, balayage::Sse2_8{uint8_t(ancienne)}, peinture)
                    : remplirSpans(image, depart, balayage::Portable8{uint8_t(ancienne)}, peinture);
    }
    default:
        return remplirSpans(image, depart, ParCouleur(image, cible), PeintureMot{image.octetsParPixel(), nouvelle});
    }
}

QRect remplir(Bitmap &image, QPoint depart, Couleur couleur)
{
    return remplirPar(Chemin::Sse2, image, depart, couleur);
}

std::optional<Couleur> couleurDeRemplissage(bool imageVlx, Couleur cliquee, Couleur active)
{
    if (!imageVlx)
        return active;
    if (cliquee == Noir)
        return std::nullopt;
    return active == Noir ? PresqueNoir : active;
}
