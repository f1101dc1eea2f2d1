#pragma once
// A folder only its owner may enter, and the files the program keeps there so
// that they outlive a crash or a power cut. Another user of the computer must
// not be able to slip a file of theirs, or a symbolic link to one, into what
// the program reads back or writes over: the folder and each file are taken
// only when they are what they claim, a real folder or file of the user who
// runs the program.
#include "platform/valeurs/Tampon.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

// Makes `dossier` exist with mode 0700 (its parents are made as usual when
// missing). A folder that is a symbolic link, is not a folder or belongs to
// another user is refused: Erreur("Impossible de créer le fichier <dossier>").
// An own folder open to others is closed to them.
void preparerDossierPrive(const QString &dossier);

// Replaces the file `nom` by the bytes of `morceaux`, end to end, so that a
// crash at any moment leaves the previous file or the new one, whole: a new
// file of mode 0600 beside it, forced to the disk, renamed over `nom`, and
// the folder forced to the disk so that the rename itself is kept. Throws
// Erreur("Impossible de créer le fichier <nom>") or
// Erreur("Erreur d'écriture dans le flux").
void ecrireFichierDurable(const QString &nom, std::initializer_list<std::span<const uint8_t>> morceaux);

// The bytes of a file of the user's own, or nothing when there is no such
// file. A symbolic link, anything but a plain file, a file of another user or
// one larger than tailleMax is refused: Erreur("Impossible d'ouvrir le
// fichier <nom>").
std::optional<Octets> lireFichierPrive(const QString &nom, int64_t tailleMax);
