#pragma once
// HEIC and HEIF photos, the default of many phones, read with libheif.
#include <QByteArray>
#include <QImage>

// The photo of a HEIF file's bytes, turned upright as the file says (its
// rotation and mirroring), in 24-bit colour. A null image when the bytes are
// no photo libheif can decode; `tropGrande` is set when the photo has more
// pixels than the program accepts (checked before it is decoded).
QImage lireHeif(const QByteArray &octets, bool &tropGrande);
