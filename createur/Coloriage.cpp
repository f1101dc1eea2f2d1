#include "createur/Coloriage.h"

#include "createur/TextesCreateur.h"
#include "createur/Trace.h"
#include "platform/valeurs/Erreur.h"

#include <QPainter>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The work is done at twice the page's size, so that the lines are placed to
// half a pixel of the page and a gap of one page pixel is two pixels wide.
constexpr int Facteur = 2;
// Wider than a thin line at the working size: closing the grey levels with
// it removes the lines and keeps the lighting and the dark areas, the
// reference each pixel is compared with.
constexpr int FenetreFond = 21;
// Bold strokes and solid shapes up to about a tenth of the page: compared
// with the paper around them, over a window that much wider, they are ink
// when clearly dark (below this share of the paper's grey) and nearly grey
// (channels apart by less than this), which a flat colour is not.
constexpr int DiviseurFenetreLarge = 8;
constexpr double SeuilEncreLarge = 0.5;
constexpr int CouleurEncreMax = 60;
// Below this difference with its surroundings a pixel is paper, however dark
// the place (noise in a shadow).
constexpr int ContrasteMin = 14;
// A step of at least this many levels in a channel is a border between two
// flat colours however small, as long as it is a thin band (narrower than
// BandeMax working pixels) with flat colour (steps up to PlatMax) close on
// both sides: noise, a texture or a gradient is a wide field of steps.
constexpr int MarcheFaible = 3;
constexpr int PlatMax = 1;
constexpr int BandeMax = 9;
constexpr int LongueurBandeMin = 60;
// Gaps in the ink up to this size (working pixels) are closed.
constexpr int FermetureTrous = 5;
// Ink this close to the picture's edge (working pixels) is carried on to it.
constexpr int MargeBord = FenetreFond;
// Ink pieces whose area is under this many times the square of their widest
// half-width are shapes, not strokes: a disc is about 3.1, a square 4, a
// stroke one and a half times as long as wide 6, the outlines of a drawing
// far more. From this half-width on (working pixels): narrower ones are lines.
constexpr double Compacite = 6;
constexpr float RayonPleinMin = 4;
// Ink where a disc this many times the strokes' usual half-width fits is a
// solid part of a piece (see partiesEpaisses).
constexpr float FacteurEpais = 2;
// A spur (see eperon): the ink a quarter of the way from its end under this
// share of its width halfway, and halfway under this share of its width three
// quarters of the way, and the spur at most this many times the ink's
// half-width where it meets the rest, which takes apexes down to about a
// quarter of a right angle.
constexpr float RetrecissementEperon = 0.8f;
constexpr double LongueurEperon = 8;

// What the "details" setting changes, from 1 (few areas) to 10 (many).
struct Sensibilite {
    double seuilEncre; // ink: darker than this fraction of the surroundings
    int seuilCouleur;  // border between flat colours: a step this high in a channel
    int tache;         // ink pieces smaller than this are specks (working pixels)
    int aireMin;       // the smallest area kept (page pixels)
};

Sensibilite sensibilite(int details)
{
    static constexpr std::array<int, DetailsMax> AiresMin = {1300, 900, 600, 400, 280, 200, 200, 200, 200, 200};
    return {0.70 + 0.02 * details, std::max(16, 100 - 10 * details), 8 * (11 - details), AiresMin[size_t(details - 1)]};
}

void verifier(const QImage &original, const ParametresPage &r)
{
    if (original.isNull() || original.width() <= 0 || original.height() <= 0)
        throw Erreur(TextesCreateur::ImageVide);
    if (r.details < DetailsMin || r.details > DetailsMax)
        throw Erreur(TextesCreateur::DetailsHorsLimites.arg(DetailsMin).arg(DetailsMax));
    if (r.epaisseur < EpaisseurMin || r.epaisseur > EpaisseurMax)
        throw Erreur(TextesCreateur::EpaisseurHorsLimites.arg(EpaisseurMin).arg(EpaisseurMax));
    if (r.largeur < 1 || r.largeur > LargeurPage)
        throw Erreur(TextesCreateur::LargeurHorsLimites.arg(LargeurPage));
}

// The picture on white, in RGB, at the working size.
cv::Mat3b aTravailler(const QImage &original, cv::Size taille)
{
    QImage rgb(original.size(), QImage::Format_RGB888);
    rgb.fill(Qt::white);
    {
        QPainter peintre(&rgb);
        peintre.drawImage(0, 0, original);
    }
    const cv::Mat3b vue(rgb.height(), rgb.width(), reinterpret_cast<cv::Vec3b *>(rgb.bits()),
                        size_t(rgb.bytesPerLine()));
    cv::Mat3b resultat;
    const bool reduire = taille.width < rgb.width();
    cv::resize(vue, resultat, taille, 0, 0, reduire ? cv::INTER_AREA : cv::INTER_CUBIC);
    return resultat;
}

// The largest channel of each pixel's spread of colour over a square of
// `cote` pixels around it.
cv::Mat1b ecart(const cv::Mat3b &couleur, int cote)
{
    cv::Mat3b marches;
    cv::morphologyEx(couleur, marches, cv::MORPH_GRADIENT, cv::getStructuringElement(cv::MORPH_RECT, {cote, cote}));
    cv::Mat1b plus(marches.size());
    for (int y = 0; y < marches.rows; ++y) {
        const cv::Vec3b *m = marches.ptr<cv::Vec3b>(y);
        uint8_t *p = plus.ptr<uint8_t>(y);
        for (int x = 0; x < marches.cols; ++x)
            p[x] = std::max({m[x][0], m[x][1], m[x][2]});
    }
    return plus;
}

// The borders between two flat colours however close (`lisse`, with its
// spread over 5 pixels `marches`): sharp steps of MarcheFaible levels and
// more (nearly as large across 3 pixels as across 5, give or take the level a
// resampled edge loses, which a gentle slope is not), in thin bands with flat
// colour beside them, running a long way (LongueurBandeMin). Noise, a texture or a gradient is a wide field of
// steps, or gives only short bits; the soft edge of a line is no sharp step
// beside the line's own.
cv::Mat1b bandesFines(const cv::Mat3b &lisse, const cv::Mat1b &marches)
{
    const cv::Mat1b proche = ecart(lisse, 3);
    cv::Mat1b nettes(lisse.size());
    for (int y = 0; y < lisse.rows; ++y)
        for (int x = 0; x < lisse.cols; ++x)
            nettes(y, x) = proche(y, x) >= MarcheFaible && 5 * (proche(y, x) + 1) >= 4 * marches(y, x) ? 255 : 0;
    const cv::Mat carre = cv::getStructuringElement(cv::MORPH_RECT, {BandeMax, BandeMax});
    cv::Mat1b faibles, plat, larges;
    cv::compare(marches, MarcheFaible, faibles, cv::CMP_GE);
    cv::compare(marches, PlatMax, plat, cv::CMP_LE);
    cv::dilate(plat, plat, carre);
    // Wide fields of steps stay through an opening; thin bands do not.
    cv::morphologyEx(faibles, larges, cv::MORPH_OPEN, carre);
    cv::dilate(larges, larges, carre);
    cv::Mat1b resultat;
    cv::bitwise_and(nettes, plat, resultat);
    resultat.setTo(0, larges);

    cv::Mat1i etiquettes;
    cv::Mat stats, centres;
    const int n = cv::connectedComponentsWithStats(resultat, etiquettes, stats, centres, 8, CV_32S);
    std::vector<uint8_t> longue(size_t(n), 0);
    for (int i = 1; i < n; ++i)
        longue[size_t(i)] =
            std::max(stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT)) >= LongueurBandeMin
                ? 255
                : 0;
    for (int y = 0; y < resultat.rows; ++y)
        for (int x = 0; x < resultat.cols; ++x)
            resultat(y, x) = longue[size_t(etiquettes(y, x))];
    return resultat;
}

// Ink: pixels clearly darker than their surroundings, and the borders between
// flat colours.
cv::Mat1b encre(const cv::Mat3b &couleur, const Sensibilite &s)
{
    cv::Mat1b gris;
    cv::cvtColor(couleur, gris, cv::COLOR_RGB2GRAY);
    cv::GaussianBlur(gris, gris, {3, 3}, 0);
    cv::Mat1b fond;
    cv::morphologyEx(gris, fond, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_RECT, {FenetreFond, FenetreFond}));
    const int large = std::max(FenetreFond, std::max(gris.cols, gris.rows) / DiviseurFenetreLarge) | 1;
    cv::Mat1b papier;
    cv::morphologyEx(gris, papier, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, {large, large}));

    cv::Mat3b lisse;
    cv::medianBlur(couleur, lisse, 5);
    cv::Mat3b marches;
    cv::morphologyEx(lisse, marches, cv::MORPH_GRADIENT, cv::getStructuringElement(cv::MORPH_RECT, {5, 5}));
    const cv::Mat1b fines = bandesFines(lisse, ecart(lisse, 5));

    cv::Mat1b sombres(gris.size());
    for (int y = 0; y < gris.rows; ++y) {
        const uint8_t *g = gris.ptr<uint8_t>(y);
        const uint8_t *f = fond.ptr<uint8_t>(y);
        const uint8_t *p = papier.ptr<uint8_t>(y);
        const cv::Vec3b *c = lisse.ptr<cv::Vec3b>(y);
        uint8_t *o = sombres.ptr<uint8_t>(y);
        for (int x = 0; x < gris.cols; ++x) {
            const bool noir =
                std::max({c[x][0], c[x][1], c[x][2]}) - std::min({c[x][0], c[x][1], c[x][2]}) < CouleurEncreMax;
            o[x] =
                (g[x] < s.seuilEncre * f[x] && f[x] - g[x] >= ContrasteMin) || (noir && g[x] < SeuilEncreLarge * p[x])
                    ? 255
                    : 0;
        }
    }
    // The steps of colour around dark ink are the ink's own edges: taken for
    // borders they would widen every line and fill the narrow white between
    // two lines (the white of an eye around its pupil).
    cv::Mat1b presDeLEncre;
    cv::dilate(sombres, presDeLEncre, cv::getStructuringElement(cv::MORPH_RECT, {5, 5}));
    cv::Mat1b resultat(gris.size());
    for (int y = 0; y < gris.rows; ++y) {
        const cv::Vec3b *m = marches.ptr<cv::Vec3b>(y);
        const uint8_t *o = sombres.ptr<uint8_t>(y), *pres = presDeLEncre.ptr<uint8_t>(y), *fi = fines.ptr<uint8_t>(y);
        uint8_t *e = resultat.ptr<uint8_t>(y);
        for (int x = 0; x < gris.cols; ++x) {
            const bool bord = (std::max({m[x][0], m[x][1], m[x][2]}) >= s.seuilCouleur && !pres[x]) || fi[x];
            e[x] = o[x] || bord ? 255 : 0;
        }
    }
    return resultat;
}

// Drops the ink pieces (eight-connected) smaller than `tache`, then closes
// small gaps.
void nettoyer(cv::Mat1b &e, int tache)
{
    cv::Mat1i etiquettes;
    cv::Mat stats, centres;
    cv::connectedComponentsWithStats(e, etiquettes, stats, centres, 8, CV_32S);
    for (int y = 0; y < e.rows; ++y) {
        const int *l = etiquettes.ptr<int>(y);
        uint8_t *p = e.ptr<uint8_t>(y);
        for (int x = 0; x < e.cols; ++x)
            if (l[x] && stats.at<int>(l[x], cv::CC_STAT_AREA) < tache)
                p[x] = 0;
    }
    cv::morphologyEx(e, e, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {FermetureTrous, FermetureTrous}));
}

// Carries the ink that comes within MargeBord of an edge straight on to it,
// so that a line running off the paper closes the areas on both its sides
// even where it fades or stops a little short of the edge.
void prolongerAuBord(cv::Mat1b &e)
{
    const int margeX = std::min(MargeBord, e.cols / 4), margeY = std::min(MargeBord, e.rows / 4);
    for (int y = 0; y < e.rows; ++y) {
        uint8_t *l = e.ptr<uint8_t>(y);
        for (int x = 0; x < margeX; ++x)
            if (l[x]) {
                std::fill(l, l + x, uint8_t(255));
                break;
            }
        for (int x = e.cols - 1; x >= e.cols - margeX; --x)
            if (l[x]) {
                std::fill(l + x + 1, l + e.cols, uint8_t(255));
                break;
            }
    }
    for (int x = 0; x < e.cols; ++x) {
        for (int y = 0; y < margeY; ++y)
            if (e(y, x)) {
                for (int v = 0; v < y; ++v)
                    e(v, x) = 255;
                break;
            }
        for (int y = e.rows - 1; y >= e.rows - margeY; --y)
            if (e(y, x)) {
                for (int v = y + 1; v < e.rows; ++v)
                    e(v, x) = 255;
                break;
            }
    }
}

// The ink pieces (eight-connected) that are solid shapes (see Compacite):
// drawn black as they are rather than thinned into lines. Taken once the
// areas too small for a child have joined the ink, so that a small eye (its
// outline, its white and its pupil) is one solid shape.
cv::Mat1b pleins(const cv::Mat1b &e)
{
    cv::Mat1i etiquettes;
    cv::Mat stats, centres;
    const int n = cv::connectedComponentsWithStats(e, etiquettes, stats, centres, 8, CV_32S);
    cv::Mat1f distances;
    cv::distanceTransform(e, distances, cv::DIST_L2, cv::DIST_MASK_5);
    std::vector<float> rayon(size_t(n), 0);
    for (int y = 0; y < e.rows; ++y) {
        const int *l = etiquettes.ptr<int>(y);
        const float *d = distances.ptr<float>(y);
        for (int x = 0; x < e.cols; ++x)
            rayon[size_t(l[x])] = std::max(rayon[size_t(l[x])], d[x]);
    }
    std::vector<uint8_t> plein(size_t(n), 0);
    for (int i = 1; i < n; ++i) {
        const double r = rayon[size_t(i)];
        plein[size_t(i)] = r >= RayonPleinMin && stats.at<int>(i, cv::CC_STAT_AREA) < Compacite * r * r ? 255 : 0;
    }
    cv::Mat1b resultat(e.size());
    for (int y = 0; y < e.rows; ++y) {
        const int *l = etiquettes.ptr<int>(y);
        uint8_t *p = resultat.ptr<uint8_t>(y);
        for (int x = 0; x < e.cols; ++x)
            p[x] = plein[size_t(l[x])];
    }
    return resultat;
}

// Every pixel's area: the white areas (four-connected) of at least `aireMin`
// pixels are numbered from 1; ink and smaller areas go to the nearest of them
// by Euclidean distance, so that the borders between areas run along the
// middle of the ink whatever its direction. 0 everywhere when there is no
// area at all. The smaller areas join the ink `e`.
cv::Mat1i partager(cv::Mat1b &e, int aireMin)
{
    cv::Mat1b blanc;
    cv::compare(e, 0, blanc, cv::CMP_EQ);
    cv::Mat1i etiquettes;
    cv::Mat stats, centres;
    const int n = cv::connectedComponentsWithStats(blanc, etiquettes, stats, centres, 4, CV_32S);
    std::vector<int> numero(size_t(n), 0);
    int gardees = 0;
    for (int i = 1; i < n; ++i)
        if (stats.at<int>(i, cv::CC_STAT_AREA) >= aireMin)
            numero[size_t(i)] = ++gardees;

    // The pixels of the areas kept are the seeds (zeros) of the distance
    // transform, which labels them one by one in the order of the rows from
    // 1; each label's area is noted in that order.
    cv::Mat1i aires(e.size());
    cv::Mat1b ailleurs(e.size());
    std::vector<int> aireDuGerme{0};
    for (int y = 0; y < e.rows; ++y) {
        const int *l = etiquettes.ptr<int>(y);
        int *a = aires.ptr<int>(y);
        uint8_t *hors = ailleurs.ptr<uint8_t>(y), *encre = e.ptr<uint8_t>(y);
        for (int x = 0; x < e.cols; ++x) {
            a[x] = numero[size_t(l[x])];
            hors[x] = a[x] ? 0 : 255;
            if (a[x])
                aireDuGerme.push_back(a[x]);
            else
                encre[x] = 255;
        }
    }
    if (gardees == 0)
        return aires;
    cv::Mat1f distances;
    cv::Mat1i germes;
    cv::distanceTransform(ailleurs, distances, germes, cv::DIST_L2, cv::DIST_MASK_5, cv::DIST_LABEL_PIXEL);
    for (int y = 0; y < e.rows; ++y) {
        const int *g = germes.ptr<int>(y);
        const uint8_t *hors = ailleurs.ptr<uint8_t>(y);
        int *a = aires.ptr<int>(y);
        for (int x = 0; x < e.cols; ++x)
            if (hors[x])
                a[x] = aireDuGerme[size_t(g[x])];
    }
    return aires;
}

// The parts of the ink `e` far thicker than its strokes, which thinning would
// take away (a solid nose where the strokes of a mouth meet, a pupil that
// touches the eye's outline): where a disc FacteurEpais times the strokes'
// usual half-width fits, that is the median of the ink's half-width along the
// thinned lines `lignes`. Two strokes meeting, even at a sharp angle, hold no
// disc that wide.
cv::Mat1b partiesEpaisses(const cv::Mat1b &e, const cv::Mat1b &lignes)
{
    cv::Mat1f rayons;
    cv::distanceTransform(e, rayons, cv::DIST_L2, cv::DIST_MASK_5);
    std::vector<float> demiLargeurs;
    for (int y = 0; y < lignes.rows; ++y)
        for (int x = 0; x < lignes.cols; ++x)
            if (lignes(y, x) && rayons(y, x) > 0)
                demiLargeurs.push_back(rayons(y, x));
    cv::Mat1b resultat(e.size(), uint8_t(0));
    if (demiLargeurs.empty())
        return resultat;
    const auto milieu = demiLargeurs.begin() + std::ptrdiff_t(demiLargeurs.size() / 2);
    std::nth_element(demiLargeurs.begin(), milieu, demiLargeurs.end());
    const float rayon = std::max(RayonPleinMin, FacteurEpais * *milieu);
    const int cote = 2 * int(std::ceil(rayon)) + 1;
    cv::Mat1b coeurs;
    cv::compare(rayons, rayon, coeurs, cv::CMP_GE);
    cv::dilate(coeurs, resultat, cv::getStructuringElement(cv::MORPH_ELLIPSE, {cote, cote}));
    cv::bitwise_and(resultat, e, resultat);
    return resultat;
}

// The borders between areas, one pixel thin: a pixel whose right or lower
// neighbour is in another area. Removing them leaves every area apart from
// its neighbours under four-connectivity.
cv::Mat1b bords(const cv::Mat1i &aires)
{
    cv::Mat1b resultat(aires.size(), uint8_t(0));
    for (int y = 0; y < aires.rows; ++y) {
        const int *a = aires.ptr<int>(y);
        const int *dessous = y + 1 < aires.rows ? aires.ptr<int>(y + 1) : a;
        uint8_t *b = resultat.ptr<uint8_t>(y);
        for (int x = 0; x < aires.cols; ++x)
            b[x] = (x + 1 < aires.cols && a[x + 1] != a[x]) || dessous[x] != a[x] ? 255 : 0;
    }
    return resultat;
}

// Thins the ink to lines one pixel wide along its middle (Zhang and Suen's
// two sub-steps, repeated until nothing changes), so that strokes that close
// no area (whiskers, rays, a stem) are drawn again at the chosen width too.
cv::Mat1b amincir(cv::Mat1b e)
{
    e /= 255;
    std::vector<cv::Point> effaces;
    for (bool change = true; change;) {
        change = false;
        for (int etape = 0; etape < 2; ++etape) {
            effaces.clear();
            for (int y = 1; y + 1 < e.rows; ++y) {
                const uint8_t *h = e.ptr<uint8_t>(y - 1), *m = e.ptr<uint8_t>(y), *b = e.ptr<uint8_t>(y + 1);
                for (int x = 1; x + 1 < e.cols; ++x) {
                    if (!m[x])
                        continue;
                    // The eight neighbours clockwise from the one above.
                    const int v[8] = {h[x], h[x + 1], m[x + 1], b[x + 1], b[x], b[x - 1], m[x - 1], h[x - 1]};
                    int voisins = 0, passages = 0;
                    for (int k = 0; k < 8; ++k) {
                        voisins += v[k];
                        passages += !v[k] && v[(k + 1) % 8];
                    }
                    const bool bord = etape == 0 ? !(v[0] && v[2] && v[4]) && !(v[2] && v[4] && v[6])
                                                 : !(v[0] && v[2] && v[6]) && !(v[0] && v[4] && v[6]);
                    if (voisins >= 2 && voisins <= 6 && passages == 1 && bord)
                        effaces.push_back({x, y});
                }
            }
            for (const cv::Point p : effaces)
                e(p) = 0;
            change = change || !effaces.empty();
        }
    }
    e.setTo(255, e);
    return e;
}

// The eight neighbours of (x, y) in `e` (0 or 1, one pixel in from the
// edges), clockwise from the one above.
std::array<int, 8> voisinsDe(const cv::Mat1b &e, int x, int y)
{
    return {e(y - 1, x), e(y - 1, x + 1), e(y, x + 1), e(y + 1, x + 1),
            e(y + 1, x), e(y + 1, x - 1), e(y, x - 1), e(y - 1, x - 1)};
}

// How many separate runs of line pixels surround a pixel: 1 at the end of a
// line, 2 along it, 3 or more where lines meet.
int branches(const std::array<int, 8> &v)
{
    int n = 0;
    for (int k = 0; k < 8; ++k)
        n += !v[k] && v[(k + 1) % 8];
    return n;
}

// Whether a branch of line, from its free end to where it meets another
// line, is a spur thinning left in a pointed corner of the ink (a triangle's
// apex) rather than a stroke of its own: the ink around it narrows steadily
// to its end, and it is not much longer than the ink is wide where it meets
// the rest. A whisker keeps its width, or is far longer than wide.
bool eperon(const std::vector<cv::Point> &chemin, const cv::Mat1f &rayons)
{
    const size_t n = chemin.size();
    if (n < 4)
        return true;
    const float pres = rayons(chemin[n / 4]), milieu = rayons(chemin[n / 2]), loin = rayons(chemin[3 * n / 4]),
                base = rayons(chemin.back());
    return pres < RetrecissementEperon * milieu && milieu < RetrecissementEperon * loin
           && double(n) <= LongueurEperon * base;
}

// Removes from the one-pixel lines `e` (0 or 255) the lone pixels, the lone
// bits shorter than `longueur` pixels and the branches that are shorter, or
// are spurs (eperon; `rayons` is the distance of each pixel of the ink thinned to
// `e` to the paper). Each branch is followed from its free end until it meets
// another line (where the pixels not yet followed around it form two runs
// or more); the meeting pixel stays.
void elaguer(cv::Mat1b &e, const cv::Mat1f &rayons, int longueur)
{
    static constexpr int Dx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int Dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    cv::Mat1b un = e.clone();
    un /= 255;
    const auto interieur = [&un](cv::Point p) {
        return p.x >= 1 && p.y >= 1 && p.x + 1 < un.cols && p.y + 1 < un.rows;
    };
    std::vector<cv::Point> bouts;
    for (int y = 1; y + 1 < un.rows; ++y)
        for (int x = 1; x + 1 < un.cols; ++x) {
            if (!un(y, x))
                continue;
            const std::array<int, 8> v = voisinsDe(un, x, y);
            if (std::count(v.begin(), v.end(), 1) == 0)
                un(y, x) = 0; // what a speck thins to: a line of no length
            else if (branches(v) == 1)
                bouts.push_back({x, y});
        }
    cv::Mat1b suivi(un.size(), uint8_t(0));
    std::vector<cv::Point> chemin;
    for (const cv::Point bout : bouts) {
        if (!un(bout))
            continue;
        chemin.assign(1, bout);
        suivi(bout) = 1;
        bool rejoint = false, auBord = false;
        for (cv::Point p = bout;;) {
            if (!interieur(p)) {
                auBord = true;
                break;
            }
            std::array<int, 8> v = voisinsDe(un, p.x, p.y);
            for (size_t k = 0; k < 8; ++k)
                v[k] = v[k] && !suivi(p.y + Dy[k], p.x + Dx[k]);
            const int suites = branches(v) + (std::count(v.begin(), v.end(), 1) == 8);
            if (suites == 0)
                break; // a lone bit of line, followed whole
            if (suites >= 2) {
                rejoint = true;
                break;
            }
            int suite = -1;
            for (int k = 0; k < 8 && suite < 0; k += 2) // straight before diagonal
                suite = v[size_t(k)] ? k : -1;
            for (int k = 1; k < 8 && suite < 0; k += 2)
                suite = v[size_t(k)] ? k : -1;
            p += cv::Point(Dx[suite], Dy[suite]);
            suivi(p) = 1;
            chemin.push_back(p);
        }
        // Marks of this walk only: another end may come along the same line.
        for (const cv::Point c : chemin)
            suivi(c) = 0;
        if (rejoint)
            chemin.pop_back(); // where it meets the rest
        const bool garder = auBord || (int(chemin.size()) >= longueur && !(rejoint && eperon(chemin, rayons)));
        if (!garder)
            for (const cv::Point c : chemin)
                un(c) = 0;
    }
    e = un * 255;
}

// The traced outlines drawn at the page's size, then made pure black and
// white: every pixel the drawing touched is black, so that no grey edge lets
// a fill through.
QImage dessinerPage(const QPainterPath &traits, QSize taille)
{
    QImage page(taille, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter peintre(&page);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.scale(1.0 / Facteur, 1.0 / Facteur);
        peintre.fillPath(traits, Qt::black);
    }
    for (int y = 0; y < page.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x)
            ligne[x] = (ligne[x] & 0xFFFFFFu) == 0xFFFFFFu ? 0xFFFFFFFFu : 0xFF000000u;
    }
    return page;
}

// Areas of the page below AireMinimale (where a line pinched an area) join
// the outlines; returns the count of areas left.
int finirPage(QImage &page)
{
    const cv::Mat4b vue(page.height(), page.width(), reinterpret_cast<cv::Vec4b *>(page.bits()),
                        size_t(page.bytesPerLine()));
    cv::Mat1b blanc;
    cv::extractChannel(vue, blanc, 0);
    cv::Mat1i etiquettes;
    cv::Mat stats, centres;
    const int n = cv::connectedComponentsWithStats(blanc, etiquettes, stats, centres, 4, CV_32S);
    int zones = 0;
    std::vector<bool> petite(size_t(n), false);
    for (int i = 1; i < n; ++i) {
        petite[size_t(i)] = stats.at<int>(i, cv::CC_STAT_AREA) < AireMinimale;
        zones += petite[size_t(i)] ? 0 : 1;
    }
    for (int y = 0; y < page.height(); ++y) {
        const int *l = etiquettes.ptr<int>(y);
        auto *ligne = reinterpret_cast<QRgb *>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (petite[size_t(l[x])])
                ligne[x] = 0xFF000000u;
    }
    return zones;
}

// Above this share of black the page is no colouring page: a picture of
// noise, or one too small for any area to stay.
constexpr double EncreMax = 0.5;

// The pieces of outline (eight-connected) no longer than `longueur` pixels
// either way: the bits a photo's textures and soft shading leave.
int miettes(const QImage &page, int longueur)
{
    const cv::Mat4b vue(page.height(), page.width(),
                        const_cast<cv::Vec4b *>(reinterpret_cast<const cv::Vec4b *>(page.constBits())),
                        size_t(page.bytesPerLine()));
    cv::Mat1b noir;
    cv::extractChannel(vue, noir, 0);
    noir = 255 - noir;
    cv::Mat1i etiquettes;
    cv::Mat stats, centres;
    const int n = cv::connectedComponentsWithStats(noir, etiquettes, stats, centres, 8, CV_32S);
    int resultat = 0;
    for (int i = 1; i < n; ++i)
        resultat += std::max(stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT)) <= longueur;
    return resultat;
}

// A page of drawn outlines has a few short pieces (an eye, a dot); a photo's
// textures and soft shading give hundreds.
constexpr int LongueurMiette = 15;
constexpr int MiettesMax = 40;

// Why a page is no page a child can colour: no area at all or mostly ink, a
// single area, where no line closes anything, or outlines in crumbs (more
// than MiettesMax pieces no longer than LongueurMiette), as a photo gives.
// An empty text for a good page.
QString defautDePage(const Coloriage &c)
{
    int64_t noirs = 0;
    for (int y = 0; y < c.page.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(c.page.constScanLine(y));
        noirs += std::count(ligne, ligne + c.page.width(), 0xFF000000u);
    }
    if (c.zones == 0 || double(noirs) > EncreMax * double(c.page.width()) * c.page.height())
        return TextesCreateur::TropDEncre;
    if (c.zones == 1)
        return TextesCreateur::AucunTrait;
    if (const int bouts = miettes(c.page, LongueurMiette); bouts > MiettesMax)
        return TextesCreateur::EnMiettes.arg(bouts);
    return {};
}

// The page of a picture, whatever it gives (see creerColoriage).
Coloriage construire(const QImage &original, const ParametresPage &parametres, const Progression &avancer)
{
    const Sensibilite s = sensibilite(parametres.details);
    const QSize taille = taillePage(original.size(), parametres.largeur);

    avancer(0);
    cv::Mat1b e = encre(aTravailler(original, {taille.width() * Facteur, taille.height() * Facteur}), s);
    avancer(30);
    nettoyer(e, s.tache);
    const cv::Mat1b encreTrouvee = e.clone();
    prolongerAuBord(e);
    avancer(45);
    const cv::Mat1i aires = partager(e, s.aireMin * Facteur * Facteur);
    const cv::Mat1b formes = pleins(e);
    avancer(55);
    cv::Mat1b traits;
    const cv::Mat1b traces(e - formes);
    cv::Mat1f rayons;
    cv::distanceTransform(traces, rayons, cv::DIST_L2, cv::DIST_MASK_5);
    cv::Mat1b lignes = amincir(traces.clone());
    const cv::Mat1b epais = partiesEpaisses(encreTrouvee, lignes);
    elaguer(lignes, rayons, parametres.epaisseur * Facteur);
    cv::bitwise_or(bords(aires), lignes, traits);
    avancer(70);

    // The lines widened to the chosen width (in working pixels, a little
    // under twice it: drawing them again blackens the pixels they touch).
    const int diametre = parametres.epaisseur * Facteur - 1;
    cv::dilate(traits, traits, cv::getStructuringElement(cv::MORPH_ELLIPSE, {diametre, diametre}));
    cv::bitwise_or(traits, formes, traits);
    cv::bitwise_or(traits, epais, traits);
    avancer(75);

    Coloriage resultat;
    resultat.page = dessinerPage(tracer(traits), taille);
    avancer(90);
    resultat.zones = finirPage(resultat.page);
    return resultat;
}

} // namespace

QSize taillePage(QSize original, int largeurMax)
{
    if (original.isEmpty())
        return {};
    const double echelle = std::min(double(largeurMax) / original.width(), double(HauteurPage) / original.height());
    const auto cote = [echelle](int n, int max) { return std::clamp(int(std::lround(n * echelle)), 1, max); };
    return {cote(original.width(), largeurMax), cote(original.height(), HauteurPage)};
}

Coloriage creerColoriage(const QImage &original, const ParametresPage &parametres, const Progression &progression)
{
    const Progression avancer = [&progression](int pourcent) {
        if (progression)
            progression(pourcent);
    };
    verifier(original, parametres);
    const Coloriage resultat = construire(original, parametres, avancer);
    const QString defaut = defautDePage(resultat);
    // No line at the usual details, and crumbs at the most: a photo, whose
    // soft shading has no outline at all. More details would only lead the
    // parent to the crumbs.
    if (defaut == TextesCreateur::AucunTrait && parametres.details < DetailsMax) {
        ParametresPage plus = parametres;
        plus.details = DetailsMax;
        if (defautDePage(construire(original, plus, [](int) {})).startsWith(TextesCreateur::PasUnBonColoriage))
            throw Erreur(TextesCreateur::SansContours);
    }
    if (!defaut.isEmpty())
        throw Erreur(defaut);
    avancer(100);
    return resultat;
}
