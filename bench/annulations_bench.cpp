// The undo steps with fifty of them kept: fifty fills are made as the main
// window makes them (the picture before, the fill, its rectangle to the
// steps), then each round undoes the fifty one by one (timed) and does them
// again (not timed). Counters: Mo, the memory the fifty steps hold;
// ms_annuler, the mean time of one undo, and ms_annuler_max the longest;
// ms_enregistrer, the mean time a fill's step took to record. Times are the
// thread's processor time. For scale, ms_copie: one copy of the whole
// picture, as the undo copy takes at every press.
// Pictures: a colouring page of 4000 x 3000 (a grid of 50 cells with a ring
// in each, every cell filled once), the same page at 730 x 460, a 4000 x 3000
// picture of large bands of a few colours, as a photo of flat shapes gives,
// filled at random places, and the worst case of a fill: fifty fills of a
// whole blank 4000 x 3000 picture.
#include "bench/HorlogeProcesseur.h"
#include "platform/valeurs/Bitmap.h"
#include "sheet/Annulations.h"
#include "sheet/Remplissage.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Horloge = HorlogeProcesseur;

double ms(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A grid of 10 x 5 cells with outlines `trait` pixels thick and a ring in
// each cell; the points are inside each cell, outside its ring.
Bitmap page(int l, int h, std::vector<QPoint> &points)
{
    Bitmap image(l, h);
    const int trait = std::max(3, l / 400), cl = l / 10, ch = h / 5;
    const uint32_t noir = image.valeurDe(Noir);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const int dx = x % cl - cl / 2, dy = y % ch - ch / 2;
            const double r = std::sqrt(double(dx) * dx + double(dy) * dy), rayon = std::min(cl, ch) / 3.0;
            if (x % cl < trait || y % ch < trait || std::abs(r - rayon) < trait / 2.0)
                image.fixerValeur(x, y, noir);
        }
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 10; ++i)
            points.push_back({i * cl + trait + 1, j * ch + trait + 1});
    return image;
}

// Bands of six grey levels following a smooth wave.
Bitmap bandes(int l, int h, std::vector<QPoint> &points)
{
    Bitmap image(l, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const double v = std::sin(x / 97.0) + std::sin(y / 61.0) + std::sin((x + y) / 143.0);
            const auto niveau = uint8_t(std::clamp(int((v + 3) * 6 / 6.0001), 0, 5) * 40 + 40);
            image.fixerPixel(x, y, Couleur::rgb(niveau, niveau, niveau));
        }
    std::mt19937 hasard(7);
    for (int i = 0; i < 50; ++i)
        points.push_back({int(hasard() % unsigned(l)), int(hasard() % unsigned(h))});
    return image;
}

Bitmap blanche(int l, int h, std::vector<QPoint> &points)
{
    points.assign(50, QPoint(l / 2, h / 2));
    return Bitmap(l, h);
}

void cinquanteRemplissages(benchmark::State &etat, Bitmap (*dessin)(int, int, std::vector<QPoint> &), int l, int h)
{
    std::vector<QPoint> points;
    Bitmap feuille = dessin(l, h, points);
    Bitmap copie;
    Annulations pas(50);
    Horloge::duration enregistrement{};
    for (size_t i = 0; i < points.size(); ++i) {
        copie = feuille;
        const QRect zone = remplir(feuille, points[i], Couleur::rgb(uint8_t(200 + i), uint8_t(i * 5), 30));
        const auto t0 = Horloge::now();
        pas.enregistrer(copie, feuille, zone);
        enregistrement += Horloge::now() - t0;
    }
    const auto avantCopie = Horloge::now();
    copie = feuille;
    etat.counters["ms_copie"] = ms(Horloge::now() - avantCopie);
    copie = Bitmap();
    double total = 0, plusLong = 0;
    int annulations = 0;
    for (auto _ : etat) {
        Horloge::duration tour{};
        for (int i = 0; i < pas.capacite(); ++i) {
            const auto t0 = Horloge::now();
            pas.annuler(feuille);
            const auto d = Horloge::now() - t0;
            tour += d;
            plusLong = std::max(plusLong, ms(d));
            ++annulations;
        }
        etat.SetIterationTime(std::chrono::duration<double>(tour).count());
        total += ms(tour);
        while (pas.refaire(feuille)) {}
    }
    etat.counters["Mo"] = double(pas.octets()) / 1e6;
    etat.counters["ms_annuler"] = total / std::max(annulations, 1);
    etat.counters["ms_annuler_max"] = plusLong;
    etat.counters["ms_enregistrer"] = ms(enregistrement) / double(points.size());
}

} // namespace

BENCHMARK_CAPTURE(cinquanteRemplissages, page_4000x3000, page, 4000, 3000)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(cinquanteRemplissages, page_730x460, page, 730, 460)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(cinquanteRemplissages, bandes_4000x3000, bandes, 4000, 3000)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(cinquanteRemplissages, blanche_4000x3000, blanche, 4000, 3000)->UseManualTime()->Iterations(3);
