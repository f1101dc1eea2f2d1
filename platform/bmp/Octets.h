#pragma once
// Little-endian fields of the bitmap files. Readers check the bounds before
// calling these.
#include <cstdint>
#include <vector>

inline uint16_t lireU16(const uint8_t *p) { return uint16_t(p[0] | (p[1] << 8)); }

inline uint32_t lireU32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void ajouterU16(std::vector<uint8_t> &sortie, uint32_t v)
{
    sortie.push_back(uint8_t(v));
    sortie.push_back(uint8_t(v >> 8));
}

inline void ajouterU32(std::vector<uint8_t> &sortie, uint32_t v)
{
    ajouterU16(sortie, v);
    ajouterU16(sortie, v >> 16);
}
