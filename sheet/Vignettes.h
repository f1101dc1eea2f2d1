#pragma once
// Small pictures of picture files, for the open dialog's icon view.
#include <QImage>
#include <QString>

// The picture in file `nom`, read by the program's own loader and scaled to
// fit a square of `cote` pixels (never enlarged), ready to be drawn as an
// icon. A null image when the file is missing, of a kind the program does not
// open, or cannot be read: a damaged file gets a plain icon, never an error.
// `pixelsParPouce` turns a Windows metafile's size into pixels, as when the
// file is opened. Touches no window or screen, so it may run on any thread.
QImage vignette(const QString &nom, int cote, double pixelsParPouce);
