#pragma once
// The undo steps of the sheet: each change (a fill, a restore, a colour
// replacement) is one step, and the undo command takes the last step back,
// then the one before, up to `capacite` steps; the steps undone can be done
// again until the next change.
//
// A step keeps only the pixels the change touched, as runs along a row over
// which the colour before and the colour after are each one colour: a fill
// costs one run per row of its area, whatever the picture's size. Colours are
// kept as colours, not as stored values, so a step still applies after the
// picture took a wider form to hold a new colour. A change that also changed
// the picture's size or form keeps the two whole pictures.
//
// With one step the undo is the plain undo copy: undoing twice gives the same
// picture as undoing once, nothing is done again, and every change, even one
// that changed no pixel, replaces the step. With more, a change that changed
// no pixel is no step.
#include "platform/valeurs/Bitmap.h"

#include <QRect>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

class Annulations {
public:
    // The most steps kept, whatever an adult asks.
    static constexpr int CapaciteMax = 1000;

    explicit Annulations(int capacite = 1) { fixerCapacite(capacite); }

    // Between 1 and CapaciteMax; the oldest steps beyond it are dropped.
    void fixerCapacite(int capacite);
    int capacite() const { return capacite_; }

    // The sheet went from `avant` to `apres`; pixels outside `zone` are the
    // same in both (a zone that does not fit the pictures is clipped to them,
    // except when their sizes differ, then the whole pictures are kept).
    // Drops the steps that could be done again.
    void enregistrer(const Bitmap &avant, const Bitmap &apres, QRect zone);
    // A new picture on the sheet: no step, except, where `avant` (what the
    // undo should give, as the file reads) differs from the sheet `apres`
    // (a recovered colouring), the one step between them.
    void commencer(const Bitmap &avant, const Bitmap &apres);
    void vider();

    // Take back the last step on `feuille`, or do again the last step undone;
    // false (and the picture untouched) when there is none.
    bool annuler(Bitmap &feuille);
    bool refaire(Bitmap &feuille);

    int annulables() const { return int(faites_.size()); }
    int refaisables() const { return int(defaites_.size()); }
    // The memory the steps hold, in bytes.
    size_t octets() const;

    // A run of `n` pixels from (x, y) along the row.
    struct Trait {
        int32_t y, x, n;
        Couleur avant, apres;
    };

private:
    struct Etape {
        std::vector<Trait> traits;
        std::optional<Bitmap> imageAvant, imageApres; // both, for a change of size or form
        bool vide() const { return traits.empty() && !imageAvant; }
    };
    static Etape difference(const Bitmap &avant, const Bitmap &apres, QRect zone);
    static void appliquer(const Etape &etape, Bitmap &feuille, bool versAvant);

    int capacite_ = 1;
    std::deque<Etape> faites_;
    std::vector<Etape> defaites_;
};
