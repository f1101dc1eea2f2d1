#pragma once
// The program's pseudo-random generator: a linear congruential generator on
// a 32-bit seed that starts at 0 and is never taken from the clock, so the
// shuffles of a run are the same in every run.
#include <cstdint>

class Hasard {
public:
    // A whole number from 0 to n - 1, for n >= 1: the seed steps to
    // seed x 134775813 + 1 (mod 2^32), and the result is the upper 32 bits of
    // the 64-bit product seed x n.
    int tirer(int n);

    uint32_t graine() const { return graine_; }

private:
    uint32_t graine_ = 0;
};
