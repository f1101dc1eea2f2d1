#pragma once
// The one way the program writes a file. The bytes go into a new file beside
// the target, forced to the disk and renamed over it, so that a failure or a
// crash leaves the previous file or the new one, whole. Plain C++ without Qt:
// the thumbnailer writes through it too. The writers of pictures, texts and
// recovery copies only encode their bytes and hand them over here.
//
// What stands under the name is looked at first. A folder, a device, a named
// pipe or a socket is never replaced: the name is refused, so that even root
// cannot turn /dev/full into a drawing. Then each mode adds its rules:
//
// | mode    | for                               | new file's mode            | link at the name          | forced to
// the disk |
// |---------|-----------------------------------|----------------------------|---------------------------|--------------------|
// | Partage | a child's drawing, a palette      | umask's, see below         | followed if the user's    | file | |
// Prive   | the state and cache folders' files| 0600                       | replaced                  | file and
// folder    | | Neuf    | an output file (the thumbnailer's)| umask's                    | replaced                  |
// no                 |
//
// Partage, a folder a class may share. A new file renamed over the old one
// would hand it to whoever wrote last, and is refused outright over another's
// file in a folder where only owners may rename (mode 1770), so:
// - a symbolic link of another user is refused: one planted in a shared folder
//   would send the write into a file of their choosing, such as a classmate's
//   private drawing; the user's own link is followed;
// - a file marked read-only (no write bit for its owner) is refused, even to
//   those the system would let rename over it (the folder's owner, root);
// - the user's own file is replaced with its group and mode kept;
// - another user's file, one whose group the new file cannot take, or one in
//   a folder where no file can be made is written over in place: the space
//   the longer new bytes need is reserved before any old byte changes, so a
//   full disk stops the write with the file as it was, but a crash or an
//   input/output error half-way leaves it damaged;
// - a new file in a folder a class shares (writable by its group, not by
//   everyone) takes the folder's group and its group's read and write
//   permissions, whatever the umask, so that the rest of the class may write
//   it too.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

enum class ModeEcriture { Partage, Prive, Neuf };

// Where a write failed, and the system's error number (errno) that says why.
struct EchecEcriture {
    enum Etape {
        Creation, // refused, or the file could not be made or opened; nothing changed
        Ecriture, // the bytes could not all be written; the previous file stays
    } etape;
    int numero;
};

// The user's text for a failure: each writer keeps the messages its users
// know, given the name as the caller wrote it.
using MessageEchec = std::string (*)(const EchecEcriture &echec, const std::string &nom);

// The picture writers' messages: "Impossible de créer le fichier <nom>", and
// "Erreur d'écriture dans le flux" once the file was made.
std::string messageEchecImage(const EchecEcriture &echec, const std::string &nom);

// Writes the bytes of `morceaux`, end to end, as the file `nom` (a name in the
// system's encoding). Throws Erreur with `message` of the failure.
void ecrireFichier(const std::string &nom, std::initializer_list<std::span<const uint8_t>> morceaux, ModeEcriture mode,
                   MessageEchec message = messageEchecImage);

// Makes the folder `chemin` and any missing parent. Each folder made inside a
// folder a class shares takes its group, its group's permissions and the
// set-group-ID bit, so that what is made later inside is the class's too.
// False when the folder is not there at the end.
bool creerDossiers(const std::string &chemin);
