#pragma once
// The rules of file names the program follows, in one place: where the name
// part of a path starts, how an extension is forced, the wildcard patterns of
// the file lists, and the program's own file name. On Windows a path also
// separates its parts with "\" and ends a drive with ":"; elsewhere only "/"
// separates them.
#include <QString>

// The program file of this platform, as the open command names it.
extern const QString NomFichierProgramme;

// The part of a name after its last folder separator.
QString partieNom(const QString &nom);

// The name with that extension: it replaces the text from the last dot of the
// name part, or is appended when the name part has no dot. A name that already
// ends with the extension in another letter case is kept as it is.
QString nomAvecExtension(const QString &nom, const QString &extension);

// A name a user typed (a child's name, a drawing's name) as a file or folder
// name: in Unicode's composed form (a name typed with a separate accent is
// the same), spaces tidied, no '/' nor '\' nor control character (each
// becomes '-'), no leading dot nor blank (so never "." or ".."), at most 255
// bytes once encoded. Accents and letter case are kept. Empty when nothing
// is left.
QString nomDeFichier(const QString &nom);

// The .vlx test: the text from the last dot of the name, in upper case, is ".VLX".
bool estImageVlx(const QString &fichierCourant);

// True when a file name matches one of the semicolon-separated patterns,
// letter case ignored; only "*" and "?" are wildcards.
bool correspondAuxMotifs(const QString &nom, const QString &motifs);
