#pragma once
// PNG pictures written by libpng straight from a Qt image: the thumbnails of
// the desktop's cache and of the thumbnailer. Qt's own writer first looks
// through every image plugin installed, which costs a short-lived thumbnailer
// more than the picture itself.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

// A key and its text, written as a PNG text chunk (Latin-1).
using TextePng = std::pair<QByteArray, QString>;

// The PNG file of `image`: 8-bit RGB, or RGBA when the image has an alpha
// channel, with `textes` before the pixels. Empty for a null image; when
// libpng fails (no memory left), Erreur("Erreur d'écriture dans le flux"),
// so that no empty file is kept as a picture.
QByteArray ecrirePng(const QImage &image, const std::vector<TextePng> &textes = {});
