/*
 * Steps the seed, then scales it by a 64-bit product, without division.
 */
#include "platform/systeme/Hasard.h"

namespace {
constexpr uint32_t Multiplicateur = 134775813u; // 0x08088405
}

int Hasard::tirer(int n)
{
    graine_ = graine_ * Multiplicateur + 1u;
    return int((uint64_t(graine_) * uint64_t(uint32_t(n))) >> 32);
}
