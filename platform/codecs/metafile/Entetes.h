#pragma once
// The headers of the two metafile formats, read and checked before anything
// is drawn. Each check failure throws Erreur("MetaFichier incorrect").
//
// Placeable Windows metafile, little-endian:
//   placeable header (22 bytes): key u32 0x9AC6CDD7, handle u16 (0), bounding
//     box left, top, right, bottom (i16, in the metafile's logical units),
//     units per inch u16, reserved u32, checksum u16 (the exclusive or of the
//     ten 16-bit words before it);
//   metafile header (18 bytes): type u16 (1 in memory, 2 on disk), header size
//     u16 in words (9), version u16, file size u32 in words, number of objects
//     u16, largest record u32 in words, unused u16;
//   records: size u32 in words (header included), function u16, parameters.
// Enhanced metafile: a header record (type 1) of at least 88 bytes: type u32,
//   size u32, bounds (4 x i32, pixels), frame (4 x i32, 0.01 mm), signature
//   " EMF" (0x464D4520), version u32, file size u32, number of records u32,
//   number of handles u16, reserved u16, description length u32 and offset
//   u32, palette entries u32, reference device size in pixels (2 x i32) and in
//   millimetres (2 x i32); then records: type u32, size u32 in bytes
//   (a multiple of 4, header included), parameters.
#include <QRect>
#include <QSize>
#include <QTransform>
#include <cstddef>
#include <cstdint>
#include <span>

struct EnteteWmf {
    QRect boite; // left, top, right, bottom as stored
    int unitesParPouce = 0;
    size_t tailleTableObjets = 0;
    size_t debutEnregistrements = 0;
};

struct EnteteEmf {
    QRect cadre; // 0.01 mm, left, top, right, bottom as stored
    QSize appareilPixels;
    QSize appareilMm;
    size_t tailleTableObjets = 0;
    size_t fin = 0; // end of the records in the file
    size_t debutEnregistrements = 0;
};

EnteteWmf lireEnteteWmf(std::span<const uint8_t> octets);
EnteteEmf lireEnteteEmf(std::span<const uint8_t> octets);

// The picture sizes, checked against the largest picture the program takes.
QSize tailleWmf(const EnteteWmf &entete, double pixelsParPouce);
QSize tailleEmf(const EnteteEmf &entete);
// From the reference device's pixels to the picture's pixels.
QTransform baseEmf(const EnteteEmf &entete, QSize taille);
