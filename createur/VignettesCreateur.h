#pragma once
// The small pictures of the tool's open dialog: every kind of picture a
// parent brings, not only those the children's program opens.
#include <QImage>
#include <QString>

// The picture in file `nom` fitted into a square of `cote` pixels (never
// enlarged), upright as a photo viewer shows it. The kinds the children's
// program opens are made as its dialog makes them (vignetteEnCache, kept in
// the desktop's thumbnail cache); the others (PNG, GIF, TIFF, WebP, SVG, PDF,
// HEIC ...) are made here and kept nowhere but in the dialog's session, so
// the shared cache never holds a picture another program would show another
// way. PNG, GIF, TIFF and WebP are decoded at the small size where their
// reader can; an SVG is drawn with nothing outside the file, a PDF's first
// page at the small size. A null image when the file cannot be read. Touches
// no window or screen, so it may run on any thread.
QImage vignetteCreateur(const QString &nom, int cote, double pixelsParPouce);

// Whether the dialog shows a small picture for file `nom`, by its extension.
bool vignetteCreateurPossible(const QString &nom);
