#pragma once
// Whole files read into memory, and the names a save writes to: what every
// reader and writer of the program shares about files on the disk.
#include "platform/FichiersBruts.h"
#include "platform/Tampon.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// Reads a whole file. A file that cannot be opened, or is larger than
// TailleFichierMax, raises "Impossible d'ouvrir le fichier <name>".
Octets lireFichierEntier(const QString &nom);

// True when a regular file (or a link to one) of that name exists; folders
// and empty names count as missing.
bool fichierExiste(const QString &nom);

// The existing file that the user knows by this name: `nom` itself when it
// exists, else a file of the same folder whose name differs from it only in
// letter case (the first in name order); empty when there is none. Two such
// files are one drawing to a child, so the program writes over the one there
// is rather than adding a look-alike beside it.
QString fichierSansCasse(const QString &nom);

// A name for a new file beside the others: `nom` itself when nothing of that
// name is there (letter case ignored), else the name part followed by " (2)",
// " (3)" ... before the extension ("chat.vlx", "chat (2).vlx").
QString nomLibre(const QString &nom);

// The file a save writes when the user chose `choisi` in a save dialog, which
// asked before replacing that very name, and the program made it `nom` (an
// extension forced). Any other existing file the name stands for (`nom`
// itself, or one differing only in letter case) is asked about through
// `remplacer` and is the one written; nothing when that is refused.
std::optional<QString> fichierAEcrire(const QString &choisi, const QString &nom,
                                      const std::function<bool(const QString &)> &remplacer);

// A file a class may share, as a writer finds it before writing over it. In a
// folder a class shares, the replacement through a new file renamed over the
// old one would hand the file to whoever wrote last (their user and group,
// not the class's), and is refused outright over another's file in a folder
// where only owners may rename (mode 1770): such a file is written over in
// place instead.
struct CibleEcriture {
    QString chemin;        // the name given, or the file the user's own link leads to
    bool refusee = false;  // a symbolic link of another user's, or a file marked read-only
    bool surPlace = false; // another user's file, or one in a folder where no file can be made
    bool existe = false;
    // What is kept of the file found: where it is (so that a file swapped in
    // meanwhile is not written), its group and its mode.
    uint64_t appareil = 0;
    uint64_t inode = 0;
    uint32_t groupe = 0;
    uint32_t mode = 0;
};

// Looks at `nom` without following a link that is not the user's own: one
// another user planted in a shared folder would send the write into a file of
// their choosing, such as a classmate's private drawing. A file marked
// read-only is refused even to a user whom the system would let rename over
// it (the owner of the folder, root).
CibleEcriture cibleEcriture(const QString &nom);

// Gives the new file (open as `descripteur`) that replaces the user's own
// file the group and mode of the one it replaces, so that a file of the
// class's group stays the class's. False when that cannot be done (the user
// is not of that group): the file is then written in place.
bool garderProprietaire(int descripteur, const CibleEcriture &cible);

enum class ResultatSurPlace { Ecrit, NonOuvert, Interrompu };

// Writes `octets` over the file of `cible`, keeping its owner, group and mode;
// a link, or another file than the one examined, is not opened. The space
// the longer new bytes need is reserved before any old byte changes, so a
// full disk stops the write with the file as it was; the bytes are forced to
// the disk before returning. This is weaker than a replacement through a new
// file: a crash or an input/output error during the write itself leaves a
// damaged file, not the previous one. On failure errno tells why.
ResultatSurPlace reecrireSurPlace(const CibleEcriture &cible, std::span<const uint8_t> octets);
