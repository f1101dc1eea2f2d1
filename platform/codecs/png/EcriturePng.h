#pragma once
// PNG pictures written by libpng: the thumbnails of the desktop's cache and
// of the thumbnailer. Plain C++ without Qt, so that the thumbnailer starts
// without loading it; Qt's own writer would also first look through every
// image plugin installed, which costs a short-lived thumbnailer more than the
// picture itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Rows of 32-bit pixels: blue, green, red and a fourth byte in memory order,
// as a 32-bit bitmap and Qt's 32-bit images on this machine hold them.
struct PixelsPng {
    int largeur = 0;
    int hauteur = 0;
    const uint8_t *premiereLigne = nullptr;
    ptrdiff_t octetsParLigne = 0;
    bool alpha = false; // the fourth byte is the opacity, else it is left out
};

// A key and its text (Latin-1), written as a PNG text chunk.
using TextePng = std::pair<std::string, std::string>;

// The PNG file of `pixels`: 8-bit RGB, or RGBA with an alpha, with `textes`
// before the pixels. Empty for an empty picture; when libpng fails (no memory
// left), Erreur("Erreur d'écriture dans le flux"), so that no empty file is
// kept as a picture.
std::vector<uint8_t> ecrirePng(const PixelsPng &pixels, const std::vector<TextePng> &textes = {});
