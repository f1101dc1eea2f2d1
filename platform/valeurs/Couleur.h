#pragma once
// The program's colour word: 0x00BBGGRR, red in the low byte, top byte 0.
// Qt speaks 0xAARRGGBB; conversions happen only here, explicitly, so red and
// blue are never swapped by accident.
#include <cstdint>

struct Couleur {
    uint32_t valeur = 0;

    static constexpr Couleur rgb(uint8_t r, uint8_t g, uint8_t b)
    {
        return Couleur{uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16)};
    }
    static constexpr Couleur depuisQRgb(uint32_t argb)
    {
        return rgb(uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb));
    }

    constexpr uint8_t rouge() const { return uint8_t(valeur); }
    constexpr uint8_t vert() const { return uint8_t(valeur >> 8); }
    constexpr uint8_t bleu() const { return uint8_t(valeur >> 16); }
    constexpr uint32_t versQRgb() const
    {
        return 0xFF000000u | (uint32_t(rouge()) << 16) | (uint32_t(vert()) << 8) | bleu();
    }

    friend constexpr bool operator==(Couleur, Couleur) = default;
};

inline constexpr Couleur Noir = Couleur::rgb(0, 0, 0);
inline constexpr Couleur Blanc = Couleur::rgb(255, 255, 255);
// Painted in place of black in .vlx drawings, whose pure black lines are protected.
inline constexpr Couleur PresqueNoir = Couleur::rgb(1, 1, 1);
