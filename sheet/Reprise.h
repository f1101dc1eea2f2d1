#pragma once
// The recovery copies: the sheet as it was a moment ago, kept in the user's
// state folder while a picture has changes that are not in its file, so that
// a crash, a kill or a power cut loses at most the last moments of colouring.
// One copy per picture, named after the picture's path; the next start
// resumes the newest one.
//
// A recovery file, little-endian:
//   offset  size  field
//        0     8  "ZINNAREP"
//        8     4  version, 2
//       12     4  flags: bit 0, the picture is a .vlx drawing
//       16     8  the picture file's size in bytes when it was loaded, -1 when it had none
//       24     8  its modification time then, in nanoseconds since 1970
//       32     8  its inode then
//       40     4  P, length of the picture file's path in UTF-8 bytes (1 to CheminRepriseMax)
//       44     8  B, length of the bitmap file that follows the path (at most TailleFichierMax)
//       52     P  the path
//   52 + P     B  the sheet, as the bitmap writer writes it
//   52+P+B    32  SHA-256 of all the bytes before it
// Version 1 files, written by earlier versions of the program, have no inode
// and the time in milliseconds: their picture file never looks unchanged, so
// that their colouring is resumed into a file of its own.
// A file that is shorter or longer, has another signature, version or
// checksum, or whose bitmap does not read, is damaged: it is set aside under
// a name ending in ".endommagee" and never read again.
#include "platform/valeurs/Bitmap.h"

#include <QString>
#include <cstdint>
#include <optional>

inline constexpr int CheminRepriseMax = 4096;

// The picture file a copy belongs to, as it was when the picture was loaded.
struct SourceReprise {
    QString chemin;           // absolute
    int64_t taille = -1;      // -1: no such file
    int64_t modification = 0; // nanoseconds since 1970
    uint64_t inode = 0;
    bool vlx = false;

    bool operator==(const SourceReprise &) const = default;
};

// The picture file as it is now: its identity (size, modification time,
// inode), which a rewrite by anyone changes.
SourceReprise decrireSource(const QString &chemin);
// Whether the picture file is still the one `source` describes.
bool sourceInchangee(const SourceReprise &source);
// Whether someone wrote the picture file since `source` was taken: it is
// there and no longer the same. A file gone is not: writing it again
// loses nobody's work.
bool sourceReecrite(const SourceReprise &source);

struct Reprise {
    SourceReprise source;
    Bitmap image;
};

class MagasinReprise {
public:
    // `dossier` is made (mode 0700, refusing a link or another user's folder)
    // at the first write.
    explicit MagasinReprise(QString dossier) : dossier_(std::move(dossier)) {}
    const QString &dossier() const { return dossier_; }

    // Writes the copy of `source`'s picture, replacing the previous one
    // atomically. Throws Erreur when the folder is refused or the file cannot
    // be written.
    void ecrire(const SourceReprise &source, const Bitmap &image) const;
    // The newest readable copy; damaged files met on the way are set aside.
    // Never throws.
    std::optional<Reprise> plusRecente() const;
    // The copy of the picture `chemin`, if there is a readable one; a damaged
    // one is set aside. Never throws.
    std::optional<Reprise> lire(const QString &chemin) const;
    // Removes the temporary files that the writes of programs no longer
    // running left behind (a kill in the middle of a write); those of a
    // program still running are its writes under way.
    void nettoyerTemporaires() const;
    // Removes the copy of the picture `chemin`, if there is one.
    void effacer(const QString &chemin) const;
    // The file holding the copy of the picture `chemin`.
    QString fichier(const QString &chemin) const;

private:
    QString dossier_;
};

// The file one reads a copy from; throws Erreur when it is damaged, gives
// nothing when there is no such file.
std::optional<Reprise> lireReprise(const QString &fichier);

// A name for a recovered picture beside `chemin`, taken by no file:
// "canard (récupéré).vlx", then "canard (récupéré 2).vlx" ...
QString nomRecupere(const QString &chemin);
