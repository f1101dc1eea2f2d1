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
//        8     4  version, 1
//       12     4  flags: bit 0, the picture is a .vlx drawing
//       16     8  the picture file's size in bytes when it was loaded, -1 when it had none
//       24     8  its modification time then, in milliseconds since 1970
//       32     4  P, length of the picture file's path in UTF-8 bytes (1 to CheminRepriseMax)
//       36     8  B, length of the bitmap file that follows the path (at most TailleFichierMax)
//       44     P  the path
//   44 + P     B  the sheet, as the bitmap writer writes it
//   44+P+B    32  SHA-256 of all the bytes before it
// A file that is shorter or longer, has another signature, version or
// checksum, or whose bitmap does not read, is damaged: it is set aside under
// a name ending in ".endommagee" and never read again.
#include "platform/Bitmap.h"

#include <QString>
#include <cstdint>
#include <optional>

inline constexpr int CheminRepriseMax = 4096;

// The picture file a copy belongs to, as it was when the picture was loaded.
struct SourceReprise {
    QString chemin;              // absolute
    int64_t taille = -1;         // -1: no such file
    int64_t modification = 0;    // milliseconds since 1970
    bool vlx = false;

    bool operator==(const SourceReprise &) const = default;
};

// The picture file as it is now.
SourceReprise decrireSource(const QString &chemin);
// Whether the picture file is still the one the copy was taken from.
bool sourceInchangee(const SourceReprise &source);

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
