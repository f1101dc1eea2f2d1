#pragma once
// When the recovery copy of a changed sheet is taken: at most `delai` after
// the first change that no copy holds yet, whatever follows, and never two
// copies less than `delai` apart. A child who colours without a pause gets a
// copy every `delai`, so that nothing older than `delai` is ever lost; a
// change after a pause is copied at once, as no copy was taken for a while.
// The clock is given, so that the rule can be followed on a clock of one's
// own.
#include <chrono>
#include <functional>
#include <optional>

class CadenceReprise {
public:
    using Instant = std::chrono::milliseconds; // on a clock that never goes back
    using Horloge = std::function<Instant()>;

    // The steady clock of the system.
    static Horloge horlogeSysteme();

    CadenceReprise(std::chrono::milliseconds delai, Horloge horloge);

    // The sheet changed. Returns how long from now the copy that will hold
    // this change is due (zero: now); a change made while a copy is already
    // due does not move it.
    std::chrono::milliseconds changement();
    // Whether some change is held by no copy yet.
    bool enAttente() const { return premierChangement_.has_value(); }
    // A copy of the sheet as it is now was taken: it holds every change.
    void copiePrise();
    // The changes are dealt with (written or dropped): no copy is due. The
    // spacing of copies still counts from the last one taken.
    void oublier() { premierChangement_.reset(); }

private:
    std::chrono::milliseconds delai_;
    Horloge horloge_;
    std::optional<Instant> premierChangement_; // the first change no copy holds
    std::optional<Instant> derniereCopie_;
};
