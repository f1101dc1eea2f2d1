#pragma once
// The metafile reader and player: Windows metafiles in their placeable form
// and enhanced metafiles, played onto a white 24-bit picture. Whatever the
// metafile does not paint stays white.
#include "platform/valeurs/Bitmap.h"

#include <QImage>

#include <cstdint>
#include <span>

// Placeable Windows metafile; picture size = bounding box / units per inch x pixelsParPouce.
Bitmap lireWmf(std::span<const uint8_t> octets, double pixelsParPouce);
// Enhanced metafile; picture size = header frame (0.01 mm) in pixels of the reference device the header records.
Bitmap lireEmf(std::span<const uint8_t> octets);
// The same pictures played straight at a small size, fitted into a square of
// `cote` pixels (never enlarged), as 32-bit Qt images: for small pictures of
// the files, at the cost of the small picture only.
QImage lireWmfReduit(std::span<const uint8_t> octets, double pixelsParPouce, int cote);
QImage lireEmfReduit(std::span<const uint8_t> octets, int cote);
// All throw Erreur("MetaFichier incorrect") for a file they refuse: another
// kind of file, a damaged header, a picture too large. A record stream
// damaged further on gives the picture drawn up to the damage.
