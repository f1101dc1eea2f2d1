#pragma once
// The desktop's thumbnail cache, shared by the file managers and image
// viewers of the session: PNG pictures under $XDG_CACHE_HOME/thumbnails
// (~/.cache/thumbnails), of at most 128 pixels in normal/ and 256 in large/,
// each named by the MD5 of its file's URI in hex. A picture carries its
// file's URI, modification time in whole seconds and size in bytes as PNG
// text ("Thumb::URI", "Thumb::MTime", "Thumb::Size"); it stands for the file
// only while they still match, so a changed file gets a new one. The folders
// are the owner's alone (0700) and so is every picture (0600).
// A file a program could not make a picture of is noted under
// fail/<program>-<version>/ by the same name, as a 1 x 1 PNG with the file's
// URI and time: that program does not try it again until the file changes.
#include "platform/codecs/png/EcriturePng.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QString>

// The PNG file of a Qt image, as ecrirePng: with its alpha when it has one.
QByteArray ecrirePng(const QImage &image, const std::vector<TextePng> &textes = {});

// The largest side of the pictures of each folder.
inline constexpr int CoteVignetteNormale = 128;
inline constexpr int CoteVignetteGrande = 256;

// The file's URI as the cache names it: "file://" and the absolute path in
// UTF-8, percent-encoded but for letters, digits and -._~!$&'()*+,/:=@.
QByteArray uriDe(const QString &chemin);
// Where the picture of `chemin` of at most `cote` pixels is kept: normal/ up
// to 128, large/ above.
QString cheminEnCache(const QString &chemin, int cote);

// The cached picture of `fichier` fitted into `cote` pixels: from normal/
// when it is large enough, else from large/, scaled down. A null image when
// there is none that still matches the file, or it cannot be read.
QImage lireVignetteEnCache(const QFileInfo &fichier, int cote);
// Keeps `image` (scaled down to 256 pixels when larger) as the picture of `fichier`, replacing
// any earlier one atomically, creating the folders as needed. Input/output
// failures raise the error of the program's file writer.
void ecrireVignetteEnCache(const QFileInfo &fichier, const QImage &image);
// Whether this version of the program already failed to make a picture of
// `fichier` as it is now.
bool echecEnCache(const QFileInfo &fichier);
// Notes that no picture of `fichier` could be made, so that the next opening
// does not read it again. Failures to write raise as ecrireVignetteEnCache.
void noterEchecEnCache(const QFileInfo &fichier);
// Removes the cached pictures of `chemin` and its failure, after the program
// changed it.
void oublierVignettes(const QString &chemin);
