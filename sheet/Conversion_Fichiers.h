#pragma once
// The picture loader: a file of any kind the program opens becomes the bitmap
// the sheet holds.
#include "platform/valeurs/Bitmap.h"

#include <QString>
#include <optional>

// The kind of a picture file, by the one rule of platform/fichiers/TypeFichier.h:
// the last three characters of the whole name in upper case (not the text
// after the last dot: "dessinbmp" is a BMP), and JPG for any name ending in
// "JPEG".
QString typeFichier(const QString &nom);
// Whether the program opens pictures of that name's kind (BMP, VLX, ICO, JPG,
// WMF, EMF).
bool typeAccepte(const QString &nom);

// The one way a picture file reaches the sheet. Returns nothing when no file
// of that name exists (folders and empty names count as missing). Any other
// kind than BMP, VLX, ICO, JPG, WMF and EMF raises the assertion error.
// BMP pictures keep their own form; all others come out as 24-bit pictures.
// Errors of the bitmap, JPEG and metafile readers go to the caller; VLX and
// ICO pictures never fail: what could be read is returned.
std::optional<Bitmap> ConvertirFichier(const QString &nom);
// The same with the resolution for metafiles given, for callers away from the
// screen (a worker thread).
std::optional<Bitmap> ConvertirFichier(const QString &nom, double pixelsParPouce);

// The picture in the form every .vlx drawing has on the sheet: 24 bits per
// pixel, each pixel keeping its colour. The .vlx rules (black protected,
// RGB(1, 1, 1) painted in its place, the reset to white) rely on that form.
Bitmap formeVlx(const Bitmap &image);

// Dots per inch at which a Windows metafile's size is turned into pixels: the
// primary screen's logical resolution, 96 without a screen.
double pixelsParPouceEcran();
