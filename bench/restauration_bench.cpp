// The two scans of the restore command on a 4000 x 3000 24-bit picture,
// beside memcpy of the same bytes, in the same run. The counter "ratio" is
// the scan's time over memcpy's. Two pictures: large areas (a drawing) and
// two-colour noise, where a branch on each pixel's colour would be
// mispredicted half of the time.
#include "replace/RemplacementCouleurs.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

const Couleur Rouge = Couleur::rgb(230, 40, 30);

// Bands of colour a few hundred pixels wide, crossed by black lines.
Bitmap grandesZones()
{
    Bitmap image(4000, 3000);
    const Couleur couleurs[] = {Blanc, Rouge, Couleur::rgb(40, 160, 60), Noir};
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x) {
            const bool trait = x % 300 < 3 || y % 250 < 3;
            image.fixerPixel(x, y, trait ? Noir : couleurs[(x / 300 + y / 250) % 3]);
        }
    return image;
}

Bitmap bruit()
{
    Bitmap image(4000, 3000);
    std::mt19937 hasard(1);
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            image.fixerPixel(x, y, hasard() & 1 ? Rouge : Noir);
    return image;
}

template <typename Balayage>
void comparerAMemcpy(benchmark::State &etat, const Bitmap &modele, Balayage balayage)
{
    const size_t taille = size_t(modele.octetsParLigne()) * size_t(modele.hauteur());
    std::vector<uint8_t> copie(taille);
    double memcpyTotal = 0, balayageTotal = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Bitmap image = modele;
        etat.ResumeTiming();
        auto debut = Horloge::now();
        std::memcpy(copie.data(), modele.ligne(0), taille);
        benchmark::DoNotOptimize(copie.data());
        memcpyTotal += std::chrono::duration<double>(Horloge::now() - debut).count();
        debut = Horloge::now();
        balayage(image);
        benchmark::DoNotOptimize(image.ligne(0));
        balayageTotal += std::chrono::duration<double>(Horloge::now() - debut).count();
    }
    etat.counters["memcpy_ms"] = 1000 * memcpyTotal / double(etat.iterations());
    etat.counters["scan_ms"] = 1000 * balayageTotal / double(etat.iterations());
    etat.counters["ratio"] = balayageTotal / memcpyTotal;
}

void RemplacementGrandesZones(benchmark::State &etat)
{
    comparerAMemcpy(etat, grandesZones(), [](Bitmap &image) { remplacerCouleur(image, Rouge, Blanc); });
}

void RemplacementBruit(benchmark::State &etat)
{
    comparerAMemcpy(etat, bruit(), [](Bitmap &image) { remplacerCouleur(image, Rouge, Blanc); });
}

void RemiseABlancGrandesZones(benchmark::State &etat) { comparerAMemcpy(etat, grandesZones(), remettreABlanc); }

void RemiseABlancBruit(benchmark::State &etat) { comparerAMemcpy(etat, bruit(), remettreABlanc); }

} // namespace

BENCHMARK(RemplacementGrandesZones)->Unit(benchmark::kMillisecond);
BENCHMARK(RemplacementBruit)->Unit(benchmark::kMillisecond);
BENCHMARK(RemiseABlancGrandesZones)->Unit(benchmark::kMillisecond);
BENCHMARK(RemiseABlancBruit)->Unit(benchmark::kMillisecond);
