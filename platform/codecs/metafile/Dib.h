#pragma once
// The device-independent bitmaps that metafile records carry: an information
// header with its colour table, and the pixels, each at its own offset in the
// record.
#include <QImage>
#include <cstdint>
#include <span>

// The bitmap as a Qt image, or a null image when it is damaged or too large.
QImage imageDib(std::span<const uint8_t> entete, std::span<const uint8_t> pixels);
// A packed bitmap: the header, its colour table, then the pixels.
QImage imageDibCompacte(std::span<const uint8_t> octets);
// The same from a record: offsets and sizes of the header and of the pixels,
// counted from the start of the record.
QImage imageDib(std::span<const uint8_t> enregistrement, uint32_t debutEntete, uint32_t tailleEntete,
                uint32_t debutPixels, uint32_t taillePixels);
