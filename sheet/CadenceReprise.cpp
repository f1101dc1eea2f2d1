#include "sheet/CadenceReprise.h"

#include <algorithm>

CadenceReprise::Horloge CadenceReprise::horlogeSysteme()
{
    return [] { return std::chrono::duration_cast<Instant>(std::chrono::steady_clock::now().time_since_epoch()); };
}

CadenceReprise::CadenceReprise(std::chrono::milliseconds delai, Horloge horloge)
    : delai_(delai), horloge_(std::move(horloge))
{}

// Due at the first change, or `delai` after the last copy if that is later:
// never later than `delai` after the first change, since that change came
// after the last copy.
std::chrono::milliseconds CadenceReprise::changement()
{
    const Instant maintenant = horloge_();
    if (!premierChangement_)
        premierChangement_ = maintenant;
    const Instant echeance =
        derniereCopie_ ? std::max(*premierChangement_, *derniereCopie_ + delai_) : *premierChangement_;
    return std::max(echeance - maintenant, std::chrono::milliseconds(0));
}

void CadenceReprise::copiePrise()
{
    derniereCopie_ = horloge_();
    premierChangement_.reset();
}
