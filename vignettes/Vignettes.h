#pragma once
// Small pictures of picture files: the open dialog's icons and the desktop's
// thumbnails.
#include <QImage>
#include <QString>

// The picture in file `nom` fitted into a square of `cote` pixels (never
// enlarged), made at the cost of the small picture rather than the photo: a
// JPEG or a bitmap as the thumbnailer makes it (reduireFichier), a metafile
// played straight at the small size, an icon read and averaged down. A null image when the file is
// missing, of a kind the program does not open, or cannot be read: a damaged
// file gets a plain icon, never an error. `pixelsParPouce` turns a Windows
// metafile's size into pixels, as when the file is opened. Touches no window
// or screen, so it may run on any thread.
QImage vignette(const QString &nom, int cote, double pixelsParPouce);

// The small picture of `nom` from the desktop's thumbnail cache when it has
// one that still matches the file; else made by vignette() and kept there for
// the next time and for the file managers. A file of an accepted kind that
// gives no picture is noted as a failure there and not read again until it
// changes. A cache that cannot be written (a read-only home) only costs the
// next time.
QImage vignetteEnCache(const QString &nom, int cote, double pixelsParPouce);
