/*
 * Finds points to stop at in the colour areas of a picture, and moves a cursor through such stops
 * and the palette and button stops. The search labels connected areas on a thinned grid, measures
 * how deep each pixel lies inside its area, and keeps the deepest point of the areas that are deep
 * enough, in reading order. The cursor knows areas only by number: fixerZones sets how many there
 * are, avancer steps to the next stop, and choisir acts on the current one, entering or leaving
 * the inner rounds.
 */
#include "clavier/Balayage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace {

// The pixels looked at: every `pas`-th of every `pas`-th row.
struct Grille {
    int pas = 1;
    int largeur = 0;
    int hauteur = 0;
};

// The step is the square root of the excess, rounded up: a picture of four times PixelsBalayesMax
// gives a step of 2. The sizes round up too, so 5 columns at step 2 give 3 (0, 2 and 4), and the
// last one still lies inside the picture.
Grille grilleDe(const Bitmap &image)
{
    Grille g;
    const int64_t pixels = int64_t(image.largeur()) * image.hauteur();
    if (pixels > PixelsBalayesMax)
        g.pas = int(std::ceil(std::sqrt(double(pixels) / double(PixelsBalayesMax))));
    g.largeur = (image.largeur() + g.pas - 1) / g.pas;
    g.hauteur = (image.hauteur() + g.pas - 1) / g.pas;
    return g;
}

// Follows the links to the entry that points to itself, shortening the path on the way. It must
// not be called on an entry of -1.
int racine(std::vector<int32_t> &parent, int32_t i)
{
    while (parent[size_t(i)] != i) {
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}

// Depth is in grid steps. The member functions below see Balayage's own Arret instead of this one.
struct Arret {
    QPoint point;
    int profondeur;
};

} // namespace

std::vector<QPoint> arretsDesZones(const Bitmap &image, bool noirProtege)
{
    if (image.vide())
        return {};
    const Grille g = grilleDe(image);
    const size_t n = size_t(g.largeur) * size_t(g.hauteur);
    const auto pixel = [&](int x, int y) { return QPoint(x * g.pas, y * g.pas); };

    // Areas: each pixel joined with its left and upper neighbour of the same
    // stored value; a protected outline pixel belongs to none (-1).
    std::vector<uint32_t> valeurs(n);
    std::vector<int32_t> zone(n);
    for (int y = 0; y < g.hauteur; ++y)
        for (int x = 0; x < g.largeur; ++x) {
            const size_t i = size_t(y) * size_t(g.largeur) + size_t(x);
            const QPoint p = pixel(x, y);
            valeurs[i] = image.valeur(p.x(), p.y());
            // The outline test compares colours while joining compares stored values, so two
            // values of the same colour form separate areas.
            const bool protege = noirProtege && image.couleurDe(valeurs[i]) == Noir;
            zone[i] = protege ? -1 : int32_t(i);
            if (protege)
                continue;
            if (x > 0 && zone[i - 1] >= 0 && valeurs[i - 1] == valeurs[i])
                zone[i] = racine(zone, int32_t(i - 1));
            if (y > 0 && zone[i - size_t(g.largeur)] >= 0 && valeurs[i - size_t(g.largeur)] == valeurs[i]) {
                // The left and upper areas may have met only here, as at the bottom of a U, so
                // their roots are joined. The smaller index wins: links never point forward, and
                // the root is the area's first pixel in reading order.
                const int32_t a = racine(zone, int32_t(i - size_t(g.largeur))), b = racine(zone, zone[i]);
                zone[size_t(std::max(a, b))] = std::min(a, b);
                zone[i] = std::min(a, b);
            }
        }
    // Later steps compare labels directly, so each pixel must hold its final root, not a link on
    // the way to it.
    for (size_t i = 0; i < n; ++i)
        if (zone[i] >= 0)
            zone[i] = racine(zone, int32_t(i));

    // Depth: steps left, right, up and down to the nearest pixel of another
    // area or off the picture, in two sweeps (down then up the picture).
    valeurs = {};
    std::vector<int32_t> profondeur(n);
    const auto meme = [&](size_t i, int x, int y) {
        return x >= 0 && y >= 0 && x < g.largeur && y < g.hauteur
               && zone[size_t(y) * size_t(g.largeur) + size_t(x)] == zone[i];
    };
    constexpr int32_t Loin = std::numeric_limits<int32_t>::max() / 2;
    for (int y = 0; y < g.hauteur; ++y)
        for (int x = 0; x < g.largeur; ++x) {
            const size_t i = size_t(y) * size_t(g.largeur) + size_t(x);
            const bool bord =
                zone[i] < 0 || !meme(i, x - 1, y) || !meme(i, x + 1, y) || !meme(i, x, y - 1) || !meme(i, x, y + 1);
            int32_t d = bord ? 1 : Loin;
            // The neighbour's area need not be checked: beside another area the depth is already
            // 1, and no neighbour can lower that. In the middle row of a 5 x 5 area this sweep
            // gives 1 2 3 3 1, and the second corrects it to 1 2 3 2 1.
            if (x > 0)
                d = std::min(d, profondeur[i - 1] + 1);
            if (y > 0)
                d = std::min(d, profondeur[i - size_t(g.largeur)] + 1);
            profondeur[i] = zone[i] < 0 ? 0 : d;
        }
    for (int y = g.hauteur - 1; y >= 0; --y)
        for (int x = g.largeur - 1; x >= 0; --x) {
            const size_t i = size_t(y) * size_t(g.largeur) + size_t(x);
            if (x + 1 < g.largeur)
                profondeur[i] = std::min(profondeur[i], profondeur[i + 1] + 1);
            if (y + 1 < g.hauteur)
                profondeur[i] = std::min(profondeur[i], profondeur[i + size_t(g.largeur)] + 1);
        }

    // The deepest pixel of each area, the first in reading order among equals.
    std::unordered_map<int32_t, Arret> plusProfond;
    for (int y = 0; y < g.hauteur; ++y)
        for (int x = 0; x < g.largeur; ++x) {
            const size_t i = size_t(y) * size_t(g.largeur) + size_t(x);
            if (zone[i] < 0)
                continue;
            auto [place, nouveau] = plusProfond.try_emplace(zone[i], Arret{pixel(x, y), profondeur[i]});
            if (!nouveau && profondeur[i] > place->second.profondeur)
                place->second = {pixel(x, y), profondeur[i]};
        }
    std::vector<Arret> arrets;
    // Multiplying by the step turns grid depth into picture pixels: depth 3 at step 2 counts as 6.
    for (const auto &[_, arret] : plusProfond)
        if (int64_t(arret.profondeur) * g.pas >= ProfondeurZoneMin)
            arrets.push_back(arret);
    if (arrets.size() > size_t(ArretsZonesMax)) {
        std::nth_element(arrets.begin(), arrets.begin() + ArretsZonesMax, arrets.end(),
                         [](const Arret &a, const Arret &b) { return a.profondeur > b.profondeur; });
        arrets.resize(size_t(ArretsZonesMax));
    }
    // Points in the same band of rows go left to right. With bands of 100 rows, (50, 80) comes
    // before (300, 20), and (10, 120) after both. Distinct points never tie, so the map's
    // iteration order does not show in the result.
    const auto rang = [](const Arret &a) { return std::tuple(a.point.y() / BandeLecture, a.point.x(), a.point.y()); };
    std::sort(arrets.begin(), arrets.end(), [&](const Arret &a, const Arret &b) { return rang(a) < rang(b); });
    std::vector<QPoint> points;
    points.reserve(arrets.size());
    for (const Arret &a : arrets)
        points.push_back(a.point);
    return points;
}

void Balayage::premierArret()
{
    arret_ = zones_ > 0 ? Arret{Arret::Zone, 0} : Arret{Arret::Palette, 0};
    tours_ = 0;
}

// Without a restart the cursor keeps its place where it can: on area 7, a new count of 5 moves it
// to area 4. A cursor on the palette, the buttons or an inner round is left alone.
void Balayage::fixerZones(int nombre, bool recommencer)
{
    zones_ = std::max(0, nombre);
    if (recommencer)
        premierArret();
    else if (arret_.genre == Arret::Zone && zones_ == 0)
        arret_ = {Arret::Palette, 0};
    else if (arret_.genre == Arret::Zone)
        arret_.index = std::min(arret_.index, zones_ - 1);
}

// A swatch or button round: the next item, or after the last one another
// turn, until ToursSansChoix turns have passed; then the stop `apres` of the
// main round.
void Balayage::sousTour(Arret::Genre genre, int nombre, Arret::Genre apres)
{
    if (arret_.index + 1 < nombre)
        ++arret_.index;
    else
        finDeTour(genre, apres);
}

// With ToursSansChoix at 2, the first end of turn goes back to item 0 and the second leaves the
// round. Going back to the areas passes through premierArret, since there may be none.
void Balayage::finDeTour(Arret::Genre genre, Arret::Genre apres)
{
    if (++tours_ < ToursSansChoix) {
        arret_ = {genre, 0};
        return;
    }
    if (apres == Arret::Zone)
        premierArret();
    else
        arret_ = {apres, 0};
}

void Balayage::avancer()
{
    switch (arret_.genre) {
    case Arret::Zone:
        if (arret_.index + 1 < zones_)
            ++arret_.index;
        else
            arret_ = {Arret::Palette, 0};
        break;
    case Arret::Palette: arret_ = {Arret::Boutons, 0}; break;
    case Arret::Boutons: premierArret(); break;
    case Arret::Pastille:
        if (arret_.index + 1 < pastilles_)
            ++arret_.index;
        else
            arret_ = {Arret::Fleche, 1};
        break;
    // Arrow 1 comes before arrow 0, and the swatch turn ends only after both.
    case Arret::Fleche:
        if (arret_.index == 1)
            arret_ = {Arret::Fleche, 0};
        else
            finDeTour(Arret::Pastille, Arret::Boutons);
        break;
    case Arret::Bouton: sousTour(Arret::Bouton, boutons_, Arret::Zone); break;
    }
}

Balayage::Choix Balayage::choisir()
{
    // Copied first, because premierArret overwrites the stop whose index is returned.
    const Arret ici = arret_;
    switch (ici.genre) {
    // The cursor stays on the area, so choosing again returns the same one.
    case Arret::Zone: return {Choix::Remplir, ici.index};
    case Arret::Palette:
    case Arret::Boutons:
        arret_ = {ici.genre == Arret::Palette ? Arret::Pastille : Arret::Bouton, 0};
        tours_ = 0;
        return {};
    case Arret::Pastille: premierArret(); return {Choix::Prendre, ici.index};
    case Arret::Fleche:
        // Scrolling stays in the swatch round, back at its first swatch and with the turn count
        // cleared, so the user gets the full number of turns again.
        arret_ = {Arret::Pastille, 0};
        tours_ = 0;
        return {Choix::Defiler, ici.index == 1 ? 1 : -1};
    case Arret::Bouton: premierArret(); return {Choix::Presser, ici.index};
    }
    return {};
}
