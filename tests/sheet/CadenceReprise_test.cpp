// The timing of the recovery copies, followed on a clock of the test's own:
// the copy is taken when the delay it gives runs out, as the main window's
// timer takes it, and every change must be in a copy within the delay.
#include "sheet/CadenceReprise.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr milliseconds Delai = 2000ms;

struct Prise {
    milliseconds temps;
    size_t tenus; // how many of the changes the copy holds
};

// Runs the changes made at `changements` (in order) and gives the copies
// taken: one timer, started by a change when none runs; a timer that runs
// out at the time of a change fires before it.
std::vector<Prise> copies(const std::vector<milliseconds> &changements)
{
    milliseconds maintenant{0};
    CadenceReprise cadence(Delai, [&] { return maintenant; });
    std::optional<milliseconds> minuterie;
    std::vector<Prise> prises;
    size_t faits = 0;
    const auto avancerJusqua = [&](milliseconds t) {
        if (minuterie && *minuterie <= t) {
            maintenant = *minuterie;
            minuterie.reset();
            cadence.copiePrise();
            prises.push_back({maintenant, faits});
        }
        maintenant = t;
    };
    for (const milliseconds t : changements) {
        avancerJusqua(t);
        const milliseconds attente = cadence.changement();
        ++faits;
        if (!minuterie)
            minuterie = maintenant + attente;
    }
    avancerJusqua(changements.back() + 10 * Delai);
    EXPECT_FALSE(cadence.enAttente());
    return prises;
}

// Every change is held by a copy taken at most Delai after it.
void chaqueChangementCopie(const std::vector<milliseconds> &changements, const std::vector<Prise> &prises)
{
    for (size_t i = 0; i < changements.size(); ++i) {
        const auto suivante = std::find_if(prises.begin(), prises.end(), [&](const Prise &p) { return p.tenus > i; });
        ASSERT_NE(suivante, prises.end()) << "change at " << changements[i].count() << " ms never copied";
        EXPECT_LE(suivante->temps - changements[i], Delai) << "change at " << changements[i].count() << " ms";
    }
}

} // namespace

TEST(CadenceReprise, aChildColouringWithoutAPauseGetsACopyEveryDelay)
{
    std::vector<milliseconds> changements;
    for (milliseconds t = 0ms; t <= 10s; t += 500ms)
        changements.push_back(t);
    const std::vector<Prise> prises = copies(changements);
    chaqueChangementCopie(changements, prises);
    ASSERT_GE(prises.size(), 5u);
    for (size_t i = 1; i < prises.size(); ++i) {
        EXPECT_LE(prises[i].temps - prises[i - 1].temps, Delai) << "copy " << i;
        EXPECT_GE(prises[i].temps - prises[i - 1].temps, Delai) << "copy " << i << ": no more than one copy per delay";
    }
}

TEST(CadenceReprise, changesAfterPausesAreEachCopiedWithinTheDelay)
{
    struct Cas {
        const char *nom;
        std::vector<milliseconds> changements;
        size_t prises;
    };
    const Cas cas[] = {
        {"one change: one copy", {3s}, 1},
        {"two changes close together: one copy", {0ms, 300ms}, 2},
        {"a pause longer than the delay between two changes", {0ms, 5s}, 2},
        {"a change just after a copy waits for the spacing", {0ms, 100ms, 2100ms, 2200ms}, 3},
        {"a child clicking every second", {0s, 1s, 2s, 3s, 4s, 5s, 6s}, 5},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<Prise> prises = copies(c.changements);
        chaqueChangementCopie(c.changements, prises);
        EXPECT_EQ(prises.size(), c.prises);
    }
}

TEST(CadenceReprise, changesDealtWithNeedNoCopy)
{
    milliseconds maintenant{0};
    CadenceReprise cadence(Delai, [&] { return maintenant; });
    cadence.changement();
    cadence.oublier();
    EXPECT_FALSE(cadence.enAttente());
    maintenant = 500ms;
    EXPECT_EQ(cadence.changement(), 0ms) << "no copy was taken yet: the next change is copied at once";
}
