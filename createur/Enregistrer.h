#pragma once
// Where a page goes in the user's drawings, the folder the program browses.
#include <QString>
#include <QStringList>

// The extension of the pages, whose outlines the program protects.
inline const QString ExtensionDessin = QStringLiteral(".vlx");

// The drawing file of the name the user typed, in `dossier` (ending in '/'):
// the name made a file name by the program's one rule (nomDeFichier) with the
// extension forced on it (nomAvecExtension). A name with nothing left raises
// the program's error.
QString fichierDuDessin(const QString &dossier, const QString &nom);

// What "Enregistrer dans mes dessins" says once `fichier` is written: the
// file, and for a class shelf the children it reaches at their next pick
// ("… pour Léa, Tom et Inès"); `enfants` is empty for a folder of one's own.
QString messageEnregistre(const QString &fichier, const QStringList &enfants);
