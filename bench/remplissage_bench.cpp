// The fill beside memcpy of the same picture's bytes, in the same run: each
// iteration restores the picture with memcpy (timed: the reference, into
// memory already touched) and then fills it (timed). Counters: nanoseconds per
// filled pixel, and the ratio of that to memcpy's nanoseconds per pixel.
// Where OpenCV is found, each iteration also restores a second copy and fills
// it with cv::floodFill (four neighbours, exact colour), so that both fills
// are measured in paired rounds; `vs_opencv` is its time over ours (higher is
// better), and a fill whose pixels differ from ours stops the case. Each
// case runs in 24, 8, 16 and 32 bits per pixel (its argument).
// Also the undo copy (a Bitmap assigned onto one of the same size).
#include "bench/HorlogeProcesseur.h"
#include "platform/valeurs/Bitmap.h"
#include "sheet/Remplissage.h"

#include <benchmark/benchmark.h>
#if defined(ZINNA_AVEC_OPENCV)
#include <opencv2/imgproc.hpp>
#endif
#include <chrono>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

namespace {

using Horloge = HorlogeProcesseur;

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

// Whether (x, y) is on the 3-pixel outline around the inside l x h at (x0, y0).
bool contour(int x, int y, int x0, int y0, int l, int h)
{
    const bool autour = x >= x0 - 3 && x < x0 + l + 3 && y >= y0 - 3 && y < y0 + h + 3;
    const bool dedans = x >= x0 && x < x0 + l && y >= y0 && y < y0 + h;
    return autour && !dedans;
}

// A colouring page: its frame, and a small closed area of 15 x 59 = 885
// pixels, the size of a detail a child clicks.
Bitmap page(int bits)
{
    return dessiner(730, 460, bits, [](int x, int y) {
        return x < 4 || y < 4 || x > 725 || y > 455 || contour(x, y, 500, 100, 15, 59);
    });
}
const QPoint FondPage(300, 200), DetailPage(505, 120);

// One large region holding a closed area of 200 x 220 = 44,000 pixels.
Bitmap uni(int l, int h, int bits)
{
    return dessiner(l, h, bits, [](int x, int y) { return contour(x, y, 1000, 1000, 200, 220); });
}
const QPoint CentreUni(2000, 1500), DetailUni(1100, 1100);

#if defined(ZINNA_AVEC_OPENCV)
// The picture's bytes seen as an OpenCV matrix of its own form.
cv::Mat matrice(Bitmap &image)
{
    static constexpr int types[] = {0, CV_8UC1, CV_16UC1, CV_8UC3, CV_32SC1};
    return cv::Mat(image.hauteur(), image.largeur(), types[image.octetsParPixel()], image.ligne(0),
                   size_t(image.octetsParLigne()));
}

// The paint of `rouge` as OpenCV takes it: three bytes, or one whole word.
cv::Scalar peintureOpenCv(const Bitmap &image, Couleur rouge)
{
    const uint32_t v = image.valeurDe(rouge);
    if (image.octetsParPixel() != 3)
        return cv::Scalar(double(v));
    return {double(v & 0xFF), double((v >> 8) & 0xFF), double((v >> 16) & 0xFF)};
}

// OpenCV fills 8-bit and 32-bit integer matrices only: a 16-bit picture is
// given to it as 32-bit words, twice the memory for the same fill.
int typeOpenCv(const cv::Mat &m) { return m.type() == CV_16UC1 ? CV_32SC1 : m.type(); }
#endif

void mesurer(benchmark::State &etat, const Bitmap &original, QPoint depart)
{
    const Couleur rouge = Couleur::rgb(255, 0, 0);
    Bitmap image = original;
    const size_t octets = size_t(original.octetsParLigne()) * size_t(original.hauteur());
    double tempsCopie = 0, tempsRemplissage = 0, remplis = 0;
#if defined(ZINNA_AVEC_OPENCV)
    Bitmap copieOriginal = original;
    const cv::Mat notre = matrice(image);
    cv::Mat departOpenCv, pair;
    matrice(copieOriginal).convertTo(departOpenCv, typeOpenCv(notre));
    const cv::Scalar peinture = peintureOpenCv(original, rouge);
    double tempsOpenCv = 0;
#endif
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        std::memcpy(image.ligne(0), original.ligne(0), octets);
        benchmark::ClobberMemory();
        const auto t1 = Horloge::now();
        const QRect change = remplir(image, depart, rouge);
        benchmark::DoNotOptimize(change);
        const auto t2 = Horloge::now();
        tempsCopie += std::chrono::duration<double, std::nano>(t1 - t0).count();
        tempsRemplissage += std::chrono::duration<double, std::nano>(t2 - t1).count();
        etat.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
#if defined(ZINNA_AVEC_OPENCV)
        departOpenCv.copyTo(pair);
        benchmark::ClobberMemory();
        const auto t3 = Horloge::now();
        cv::floodFill(pair, cv::Point(depart.x(), depart.y()), peinture, nullptr, cv::Scalar(), cv::Scalar(), 4);
        benchmark::ClobberMemory();
        tempsOpenCv += std::chrono::duration<double, std::nano>(Horloge::now() - t3).count();
#endif
    }
#if defined(ZINNA_AVEC_OPENCV)
    cv::Mat pairDansNotreForme;
    pair.convertTo(pairDansNotreForme, notre.type());
    if (cv::norm(pairDansNotreForme, notre, cv::NORM_INF) != 0)
        etat.SkipWithError("cv::floodFill painted other pixels");
    etat.counters["vs_opencv"] = tempsOpenCv / tempsRemplissage;
#endif
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            remplis += image.pixel(x, y) == rouge;
    const double pixels = double(original.largeur()) * original.hauteur() * double(etat.iterations());
    const double nsParPixelRempli = tempsRemplissage / (remplis * double(etat.iterations()));
    etat.counters["ns_par_pixel"] = nsParPixelRempli;
    etat.counters["ratio_memcpy"] = nsParPixelRempli / (tempsCopie / pixels);
    etat.counters["pixels_remplis"] = remplis;
}

void BM_Page(benchmark::State &e) { mesurer(e, page(int(e.range(0))), FondPage); }
void BM_DetailPage(benchmark::State &e) { mesurer(e, page(int(e.range(0))), DetailPage); }
void BM_UneRegion(benchmark::State &e) { mesurer(e, uni(4000, 3000, int(e.range(0))), CentreUni); }
void BM_DetailGrande(benchmark::State &e) { mesurer(e, uni(4000, 3000, int(e.range(0))), DetailUni); }
void BM_Labyrinthe(benchmark::State &e) { mesurer(e, labyrinthe(4001, 3001, int(e.range(0))), {1, 1}); }
void BM_Spirale(benchmark::State &e) { mesurer(e, spirale(4000, 3000, int(e.range(0))), {1, 1}); }
void BM_Bruit(benchmark::State &e) { mesurer(e, bruit(4000, 3000, int(e.range(0))), {0, 0}); }
// The same two pictures small enough to stay in the processor's caches: set
// beside the large ones, they tell the cost of the fill's own steps from the
// cost of waiting for memory.
void BM_LabyrintheEnCache(benchmark::State &e) { mesurer(e, labyrinthe(401, 301, int(e.range(0))), {1, 1}); }
void BM_BruitEnCache(benchmark::State &e) { mesurer(e, bruit(400, 300, int(e.range(0))), {0, 0}); }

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

BENCHMARK(BM_Page)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailPage)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UneRegion)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
// A round restores the whole large picture twice for a fill of a few
// microseconds: a fixed count of rounds keeps the case to seconds.
BENCHMARK(BM_DetailGrande)
    ->Arg(24)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK(BM_Spirale)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Labyrinthe)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bruit)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabyrintheEnCache)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BruitEnCache)->Arg(24)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopieAnnulation)->UseManualTime()->Unit(benchmark::kMillisecond);
