#include "sheet/Remplissage.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// How one form of picture tests and paints pixels. Each gives:
//   bool correspond(const uint8_t *ligne, int x)
//   int finRun(const uint8_t *ligne, int x, int xmax): first x' >= x, x' <= xmax + 1,
//       that does not match
//   void peindre(uint8_t *ligne, int x0, int x1): x0..x1 inclusive

// 24-bit pictures: pixels compared three bytes at a time, runs four pixels
// (twelve bytes) at a time against a repeated pattern.
struct Acces24 {
    std::array<uint8_t, 12> cible{};
    std::array<uint8_t, 12> peinture{};

    Acces24(uint32_t ancienne, uint32_t nouvelle)
    {
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 3; ++c) {
                cible[size_t(3 * i + c)] = uint8_t(ancienne >> (8 * c));
                peinture[size_t(3 * i + c)] = uint8_t(nouvelle >> (8 * c));
            }
    }
    bool correspond(const uint8_t *ligne, int x) const { return std::memcmp(ligne + 3 * x, cible.data(), 3) == 0; }
    int finRun(const uint8_t *ligne, int x, int xmax) const
    {
        while (x + 3 <= xmax && std::memcmp(ligne + 3 * x, cible.data(), 12) == 0)
            x += 4;
        while (x <= xmax && correspond(ligne, x))
            ++x;
        return x;
    }
    void peindre(uint8_t *ligne, int x0, int x1) const
    {
        uint8_t *p = ligne + 3 * x0;
        int n = x1 - x0 + 1;
        for (; n >= 4; n -= 4, p += 12)
            std::memcpy(p, peinture.data(), 12);
        std::memcpy(p, peinture.data(), size_t(3 * n));
    }
};

// One byte per pixel: indexes of a colour table. Several indexes may hold the
// clicked colour; all of them belong to the area.
struct Acces8 {
    std::array<bool, 256> membre{};
    uint8_t peinture;

    bool correspond(const uint8_t *ligne, int x) const { return membre[ligne[x]]; }
    int finRun(const uint8_t *ligne, int x, int xmax) const
    {
        while (x <= xmax && membre[ligne[x]])
            ++x;
        return x;
    }
    void peindre(uint8_t *ligne, int x0, int x1) const { std::memset(ligne + x0, peinture, size_t(x1 - x0 + 1)); }
};

// Any other form, through the picture's own conversions.
struct AccesGeneral {
    const Bitmap &image;
    Couleur cible;
    uint32_t peinture;
    mutable int y = 0;

    bool correspond(const uint8_t *, int x) const { return image.couleurDe(image.valeur(x, y)) == cible; }
    int finRun(const uint8_t *ligne, int x, int xmax) const
    {
        while (x <= xmax && correspond(ligne, x))
            ++x;
        return x;
    }
    void peindre(uint8_t *, int x0, int x1) const
    {
        for (int x = x0; x <= x1; ++x)
            const_cast<Bitmap &>(image).fixerValeur(x, y, peinture);
    }
};

struct Segment {
    int y, xg, xd, dy; // row y, next to the span xg..xd of row y - dy that is filled
};

// Span fill after Heckbert's seed fill: each segment fills the runs of its row
// that touch the parent span, goes on to the next row with each of them, and
// goes back the other way with the parts that overhang the parent span.
template <class Acces, class Ligne>
QRect remplirSpans(Bitmap &image, QPoint depart, const Acces &acces, Ligne ligneDe)
{
    const int largeur = image.largeur(), hauteur = image.hauteur();
    QRect change;
    std::vector<Segment> pile;
    auto pousser = [&](int y, int xg, int xd, int dy) {
        if (y + dy >= 0 && y + dy < hauteur)
            pile.push_back({y + dy, xg, xd, dy});
    };
    pousser(depart.y(), depart.x(), depart.x(), 1);
    pousser(depart.y() + 1, depart.x(), depart.x(), -1);

    while (!pile.empty()) {
        // Named copies, not a structured binding: clang 14 cannot capture
        // those in the lambda below.
        const Segment segment = pile.back();
        pile.pop_back();
        const int y = segment.y, x1 = segment.xg, x2 = segment.xd, dy = segment.dy;
        uint8_t *ligne = ligneDe(y);
        // Fills the run that starts at xg and matches up to x - 1 at least;
        // returns the first pixel after it.
        auto run = [&](int xg, int x) {
            x = acces.finRun(ligne, x, largeur - 1);
            acces.peindre(ligne, xg, x - 1);
            change |= QRect(xg, y, x - xg, 1);
            pousser(y, xg, x - 1, dy);
            if (x > x2 + 1)
                pousser(y, x2 + 1, x - 1, -dy);
            return x;
        };
        int x = x1;
        if (acces.correspond(ligne, x1)) {
            int l = x1;
            while (l > 0 && acces.correspond(ligne, l - 1))
                --l;
            if (l < x1)
                pousser(y, l, x1 - 1, -dy);
            x = run(l, x1 + 1);
        }
        // x does not match: look for the next run that touches the parent span.
        for (;;) {
            for (++x; x <= x2 && !acces.correspond(ligne, x); ++x) {
            }
            if (x > x2)
                break;
            x = run(x, x);
        }
    }
    return change;
}

} // namespace

QRect remplir(Bitmap &image, QPoint depart, Couleur couleur)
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

    switch (image.octetsParPixel()) {
    case 3: {
        Acces24 acces(ancienne, nouvelle);
        return remplirSpans(image, depart, acces, [&](int y) { return image.ligne(y); });
    }
    case 1: {
        Acces8 acces{{}, uint8_t(nouvelle)};
        for (uint32_t i = 0; i < 256; ++i)
            acces.membre[i] = image.couleurDe(i) == cible;
        return remplirSpans(image, depart, acces, [&](int y) { return image.ligne(y); });
    }
    default: {
        AccesGeneral acces{image, cible, nouvelle};
        return remplirSpans(image, depart, acces, [&](int y) {
            acces.y = y;
            return image.ligne(y);
        });
    }
    }
}

std::optional<Couleur> couleurDeRemplissage(bool imageVlx, Couleur cliquee, Couleur active)
{
    if (!imageVlx)
        return active;
    if (cliquee == Noir)
        return std::nullopt;
    return active == Noir ? PresqueNoir : active;
}
