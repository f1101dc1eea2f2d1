/*
 * Keeps the sheet's changes as steps on two stacks, one of steps done and one of steps undone.
 * Recording compares the two pictures, stores their difference as runs of pixels or as two whole
 * pictures, and empties the undone stack. Undo paints the "before" side of the last step and moves
 * it to the other stack; redo paints the "after" side and moves it back. Steps must be applied in
 * stack order, since each one describes only the pixels that differ from its neighbour state.
 */
#include "sheet/Annulations.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

bool memeForme(const Bitmap &a, const Bitmap &b)
{
    // The palette and the masks count too: with either changed, equal stored values could mean
    // different colours, and comparing bytes would miss the change.
    const FormatPixel &fa = a.format(), &fb = b.format();
    return a.largeur() == b.largeur() && a.hauteur() == b.hauteur() && fa.bitsParPixel == fb.bitsParPixel
           && fa.tableCouleurs == fb.tableCouleurs && fa.masquesEffectifs() == fb.masquesEffectifs();
}

// Paints n pixels of one stored value from x along a row, 48 bytes of whole
// pixels at a time.
void peindre(uint8_t *ligne, int octets, int x, int n, uint32_t valeur)
{
    const std::array<uint8_t, 48> motif = motifPixels(valeur, octets);
    // 48 is a multiple of 1, 2, 3 and 4, so the pattern holds whole pixels at each of these sizes:
    // 16 of them at 3 bytes.
    const int parMotif = 48 / octets;
    uint8_t *p = ligne + size_t(octets) * size_t(x);
    for (; n >= parMotif; n -= parMotif, p += 48)
        std::memcpy(p, motif.data(), 48);
    // Fewer than parMotif pixels remain. For 35 pixels of 3 bytes, two full patterns cover 32 and
    // these last 9 bytes cover 3.
    std::memcpy(p, motif.data(), size_t(n) * size_t(octets));
}

} // namespace

void Annulations::fixerCapacite(int capacite)
{
    // A capacity of 0 becomes 1 and 5000 becomes 1000. The front of the deque holds the oldest
    // step, so trimming there keeps the latest ones.
    capacite_ = std::clamp(capacite, 1, CapaciteMax);
    while (faites_.size() > size_t(capacite_))
        faites_.pop_front();
    if (capacite_ == 1)
        defaites_.clear();
}

Annulations::Etape Annulations::difference(const Bitmap &avant, const Bitmap &apres, QRect zone)
{
    Etape etape;
    if (!memeForme(avant, apres)) {
        etape.imageAvant = avant;
        etape.imageApres = apres;
        return etape;
    }
    // Clipping keeps the reads below inside both pictures; an empty intersection gives no rows and
    // so an empty step.
    zone &= QRect(0, 0, avant.largeur(), avant.hauteur());
    const int octets = avant.octetsParPixel(), parMotif = 48 / octets;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const uint8_t *a = avant.ligne(y), *b = apres.ligne(y);
        const auto pixels = [&](int x) { return std::pair(a + octets * x, b + octets * x); };
        for (int x = zone.left(); x <= zone.right();) {
            // Unchanged pixels are passed 48 bytes at a time.
            if (x + parMotif - 1 <= zone.right() && std::memcmp(pixels(x).first, pixels(x).second, 48) == 0) {
                x += parMotif;
                continue;
            }
            const uint32_t va = lireValeurPixel(pixels(x).first, octets);
            const uint32_t vb = lireValeurPixel(pixels(x).second, octets);
            if (va == vb) {
                ++x;
                continue;
            }
            // A run goes on while both pictures repeat its two values, checked
            // 48 bytes at a time against a pattern of each.
            const std::array<uint8_t, 48> motifA = motifPixels(va, octets), motifB = motifPixels(vb, octets);
            // Example at 3 bytes per pixel, with pixels 20 to 54 changed from one colour to
            // another: 0 to 15 are skipped together, 16 to 19 singly, then fin goes 21, 37, 53 by
            // patterns and 55 by single pixels, giving a run of 35 from x = 20.
            int fin = x + 1;
            while (fin + parMotif - 1 <= zone.right() && std::memcmp(pixels(fin).first, motifA.data(), 48) == 0
                   && std::memcmp(pixels(fin).second, motifB.data(), 48) == 0)
                fin += parMotif;
            while (fin <= zone.right() && lireValeurPixel(pixels(fin).first, octets) == va
                   && lireValeurPixel(pixels(fin).second, octets) == vb)
                ++fin;
            etape.traits.push_back({y, x, fin - x, avant.couleurDe(va), apres.couleurDe(vb)});
            x = fin;
        }
    }
    return etape;
}

void Annulations::appliquer(const Etape &etape, Bitmap &feuille, bool versAvant)
{
    // difference() sets both pictures or neither, so testing one is enough.
    if (etape.imageAvant) {
        feuille = versAvant ? *etape.imageAvant : *etape.imageApres;
        return;
    }
    const int octets = feuille.octetsParPixel();
    for (const Trait &t : etape.traits) {
        // A step never outlives its picture; the check keeps a misuse in bounds.
        if (t.y < 0 || t.y >= feuille.hauteur() || t.x < 0 || t.n < 0 || t.x + t.n > feuille.largeur())
            continue;
        // The colour is turned into a stored value of the sheet's present form, which may differ
        // from the form it had when the step was recorded.
        peindre(feuille.ligne(t.y), octets, t.x, t.n, feuille.valeurDe(versAvant ? t.avant : t.apres));
    }
}

void Annulations::enregistrer(const Bitmap &avant, const Bitmap &apres, QRect zone)
{
    Etape etape = difference(avant, apres, zone);
    // With one step, an unchanged picture still clears the old step, so undo cannot reach past the
    // latest change.
    if (etape.vide()) {
        if (capacite_ == 1)
            vider();
        return;
    }
    defaites_.clear();
    faites_.push_back(std::move(etape));
    if (faites_.size() > size_t(capacite_))
        faites_.pop_front();
}

void Annulations::commencer(const Bitmap &avant, const Bitmap &apres)
{
    vider();
    enregistrer(avant, apres, QRect(0, 0, apres.largeur(), apres.hauteur()));
}

void Annulations::vider()
{
    faites_.clear();
    defaites_.clear();
}

bool Annulations::annuler(Bitmap &feuille)
{
    if (faites_.empty())
        return false;
    appliquer(faites_.back(), feuille, true);
    // With a capacity of 1 the step is dropped once undone, so a second undo finds nothing and
    // leaves the picture as it is.
    if (capacite_ > 1)
        defaites_.push_back(std::move(faites_.back()));
    faites_.pop_back();
    return true;
}

bool Annulations::refaire(Bitmap &feuille)
{
    if (defaites_.empty())
        return false;
    appliquer(defaites_.back(), feuille, false);
    faites_.push_back(std::move(defaites_.back()));
    defaites_.pop_back();
    return true;
}

size_t Annulations::octets() const
{
    auto taille = [](const Etape &e) {
        // Counts the space the vector has reserved, not just the runs in use.
        size_t n = e.traits.capacity() * sizeof(Trait);
        for (const std::optional<Bitmap> *image : {&e.imageAvant, &e.imageApres})
            if (*image)
                n += size_t((*image)->octetsParLigne()) * size_t((*image)->hauteur());
        return n;
    };
    size_t n = 0;
    for (const Etape &e : faites_)
        n += taille(e);
    for (const Etape &e : defaites_)
        n += taille(e);
    return n;
}
