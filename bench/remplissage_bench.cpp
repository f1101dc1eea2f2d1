// The fill beside memcpy of the same picture's bytes, in the same run: each
// iteration restores the picture with memcpy (timed: the reference, into
// memory already touched) and then fills it (timed). Counters: nanoseconds per
// filled pixel, and the ratio of that to memcpy's nanoseconds per pixel.
// Also the undo copy (a Bitmap assigned onto one of the same size).
#include "platform/Bitmap.h"
#include "sheet/Remplissage.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

FormatPixel forme(int bits)
{
    FormatPixel f;
    f.bitsParPixel = bits;
    if (bits == 8)
        f.tableCouleurs = {Blanc, Noir, Couleur::rgb(255, 0, 0)};
    return f;
}

// Pictures of two colours, given as "is this pixel a wall" over the grid.
template <class Mur>
Bitmap dessiner(int l, int h, int bits, Mur mur)
{
    Bitmap image(l, h, forme(bits));
    const uint32_t noir = image.valeurDe(Noir);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            if (mur(x, y))
                image.fixerValeur(x, y, noir);
    return image;
}

// A maze of one-pixel corridors between one-pixel walls: cells at odd
// coordinates, carved by an iterative depth-first walk; all corridors connect.
Bitmap labyrinthe(int l, int h, int bits)
{
    const int cl = (l - 1) / 2, ch = (h - 1) / 2;
    std::vector<uint8_t> ouvert(size_t(l) * size_t(h), 0);
    std::vector<uint8_t> vu(size_t(cl) * size_t(ch), 0);
    std::mt19937 hasard(1);
    std::vector<std::pair<int, int>> pile{{0, 0}};
    vu[0] = 1;
    ouvert[size_t(1) * size_t(l) + 1] = 1;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!pile.empty()) {
        const auto [cx, cy] = pile.back();
        int voisins[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + dx[d], ny = cy + dy[d];
            if (nx >= 0 && ny >= 0 && nx < cl && ny < ch && !vu[size_t(ny) * size_t(cl) + size_t(nx)])
                voisins[n++] = d;
        }
        if (n == 0) {
            pile.pop_back();
            continue;
        }
        const int d = voisins[hasard() % unsigned(n)];
        const int nx = cx + dx[d], ny = cy + dy[d];
        vu[size_t(ny) * size_t(cl) + size_t(nx)] = 1;
        ouvert[size_t(2 * ny + 1) * size_t(l) + size_t(2 * nx + 1)] = 1;
        ouvert[size_t(cy + ny + 1) * size_t(l) + size_t(cx + nx + 1)] = 1;
        pile.push_back({nx, ny});
    }
    return dessiner(l, h, bits, [&](int x, int y) { return !ouvert[size_t(y) * size_t(l) + size_t(x)]; });
}

// A square spiral corridor one pixel wide winding into the middle.
Bitmap spirale(int l, int h, int bits)
{
    return dessiner(l, h, bits, [&](int x, int y) {
        const int anneau = std::min({x, y, l - 1 - x, h - 1 - y});
        // Even rings are walls, odd rings corridors; a gap in each wall ring
        // leads inward, so the corridor is one long spiral.
        return anneau % 2 == 0 && !(anneau > 0 && x == anneau && y == anneau + 1);
    });
}

Bitmap bruit(int l, int h, int bits)
{
    std::mt19937 hasard(3);
    return dessiner(l, h, bits, [&](int, int) { return hasard() % 100 < 35; });
}

Bitmap page(int bits)
{
    return dessiner(730, 460, bits, [](int x, int y) { return x < 4 || y < 4 || x > 725 || y > 455; });
}

Bitmap uni(int l, int h, int bits)
{
    return dessiner(l, h, bits, [](int, int) { return false; });
}

void mesurer(benchmark::State &etat, const Bitmap &original, QPoint depart)
{
    Bitmap image = original;
    const size_t octets = size_t(original.octetsParLigne()) * size_t(original.hauteur());
    double tempsCopie = 0, tempsRemplissage = 0, remplis = 0;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        std::memcpy(image.ligne(0), original.ligne(0), octets);
        benchmark::ClobberMemory();
        const auto t1 = Horloge::now();
        const QRect change = remplir(image, depart, Couleur::rgb(255, 0, 0));
        benchmark::DoNotOptimize(change);
        const auto t2 = Horloge::now();
        tempsCopie += std::chrono::duration<double, std::nano>(t1 - t0).count();
        tempsRemplissage += std::chrono::duration<double, std::nano>(t2 - t1).count();
        etat.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            remplis += image.pixel(x, y) == Couleur::rgb(255, 0, 0);
    const double pixels = double(original.largeur()) * original.hauteur() * double(etat.iterations());
    const double nsParPixelRempli = tempsRemplissage / (remplis * double(etat.iterations()));
    etat.counters["ns_par_pixel"] = nsParPixelRempli;
    etat.counters["ratio_memcpy"] = nsParPixelRempli / (tempsCopie / pixels);
    etat.counters["pixels_remplis"] = remplis;
}

void BM_Page(benchmark::State &e) { mesurer(e, page(int(e.range(0))), {300, 200}); }
void BM_UneRegion(benchmark::State &e) { mesurer(e, uni(4000, 3000, int(e.range(0))), {2000, 1500}); }
void BM_Labyrinthe(benchmark::State &e) { mesurer(e, labyrinthe(4001, 3001, int(e.range(0))), {1, 1}); }
void BM_Spirale(benchmark::State &e) { mesurer(e, spirale(4000, 3000, int(e.range(0))), {1, 1}); }
void BM_Bruit(benchmark::State &e) { mesurer(e, bruit(4000, 3000, int(e.range(0))), {0, 0}); }

// The undo copy: a picture assigned onto one of the same size reuses its
// memory, so it costs about a memcpy.
void BM_CopieAnnulation(benchmark::State &etat)
{
    const Bitmap feuille = uni(4000, 3000, 24);
    Bitmap copie = feuille;
    std::vector<uint8_t> tampon(size_t(feuille.octetsParLigne()) * size_t(feuille.hauteur()));
    double tempsCopie = 0, tempsMemcpy = 0;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        std::memcpy(tampon.data(), feuille.ligne(0), tampon.size());
        benchmark::ClobberMemory();
        const auto t1 = Horloge::now();
        copie = feuille;
        benchmark::ClobberMemory();
        const auto t2 = Horloge::now();
        tempsMemcpy += std::chrono::duration<double, std::nano>(t1 - t0).count();
        tempsCopie += std::chrono::duration<double, std::nano>(t2 - t1).count();
        etat.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    etat.counters["ratio_memcpy"] = tempsCopie / tempsMemcpy;
}

} // namespace

BENCHMARK(BM_Page)->Arg(24)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UneRegion)->Arg(24)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spirale)->Arg(24)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Labyrinthe)->Arg(24)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bruit)->Arg(24)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopieAnnulation)->UseManualTime()->Unit(benchmark::kMillisecond);
