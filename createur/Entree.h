#pragma once
// Every picture a parent may bring, read into one Qt image.
#include <QImage>
#include <QString>
#include <QStringList>

// The extensions of the files read, in lower case.
inline const QStringList ExtensionsLues = {
    QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("bmp"),
    QStringLiteral("gif"),  QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("webp"),
    QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("svg"),  QStringLiteral("svgz"),
    QStringLiteral("pdf"),  QStringLiteral("vlx"),  QStringLiteral("ico"),  QStringLiteral("wmf"),
    QStringLiteral("emf"),
};

// Reads the picture of a file, chosen by its extension, then by its contents:
//   .vlx, .ico, .wmf, .emf  the program's own loader (metafiles at 96 dpi);
//   .svg, .svgz             drawn at twice the largest page's size, with
//                           nothing outside the file (see DessinSvg.h);
//   .pdf                    the first page, drawn at 150 dpi;
//   .heic, .heif            libheif, the photo turned upright;
//   anything else           Qt's image plugins (PNG, JPEG, BMP, GIF, TIFF,
//                           WebP ...), a phone's rotation applied, decoded
//                           no larger than twice the largest page.
// A missing file, an unknown kind or a damaged file raise the program's error
// with a French text naming the file; nothing is returned half read.
QImage lireImage(const QString &nom);
