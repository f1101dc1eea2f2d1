#pragma once
// Little-endian numbers written into the bytes of a test file, independently
// of the program's own writers: a reader's test then does not lean on the code
// it checks. Values are cut to their low 16 or 32 bits, so negative ones come
// out in two's complement.
#include <cstddef>
#include <cstdint>
#include <vector>

inline void ajouter16(std::vector<uint8_t> &octets, int64_t v)
{
    octets.push_back(uint8_t(v));
    octets.push_back(uint8_t(v >> 8));
}

inline void ajouter32(std::vector<uint8_t> &octets, int64_t v)
{
    for (int i = 0; i < 4; ++i)
        octets.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}

// Overwrites the four bytes at `position`.
inline void poser32(std::vector<uint8_t> &octets, size_t position, int64_t v)
{
    for (size_t i = 0; i < 4; ++i)
        octets[position + i] = uint8_t(uint64_t(v) >> (8 * i));
}
