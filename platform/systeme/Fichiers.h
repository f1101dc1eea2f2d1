#pragma once
// Whole files read into memory, the names a save writes to, and the folders
// it writes in: what every reader and writer of the program shares about
// files on the disk.
#include "platform/fichiers/EcritureFichier.h"
#include "platform/fichiers/FichiersBruts.h"
#include "platform/valeurs/Tampon.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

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

// ecrireFichier for a name and bytes of Qt's.
void ecrireFichier(const QString &nom, const QByteArray &octets, ModeEcriture mode,
                   MessageEchec message = messageEchecImage);

// Makes the folder `chemin` and its missing parents as creerDossiers does: a
// folder made inside a folder a class shares is the class's too. False when
// the folder is not there at the end.
bool creerDossiers(const QString &chemin);
