#pragma once
// Little-endian fields written into a bitmap file being built: by the bitmap
// writer, and by the readers that put a file header in front of the bitmap
// of an icon or of a metafile record. Reading goes through LecteurOctets.
#include <cstddef>
#include <cstdint>
#include <vector>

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

// Overwrites the four bytes at `position`, which the caller has made room for.
inline void poserU32(std::vector<uint8_t> &sortie, size_t position, uint32_t v)
{
    for (size_t i = 0; i < 4; ++i)
        sortie[position + i] = uint8_t(v >> (8 * i));
}
