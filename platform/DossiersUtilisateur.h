#pragma once
// Where the program keeps its data for the user who runs it.
//
// A program folder the user may write, with the data beside the program (a
// build tree, a copy in the user's own folders), keeps everything there as it
// always has. An installed copy is shared by every user of the computer and
// none of them may write it: the program in bin/, the shipped data in
// share/zinnabel/ and the maker's library in a private folder under lib/.
// Each user then colours copies of their own: the drawings in their pictures
// folder, in a ZINNABEL sub-folder where a parent finds them, the colour file
// and the palettes in XDG_DATA_HOME/zinnabel/. A program folder with its data
// beside it that the user may not write is shared the same way.
#include <QString>

// The installed layout, relative to the program's folder, with a trailing '/'.
extern const QString PartageRelatif;
extern const QString BibliothequeRelative;

struct Emplacements {
    QString programme;    // the folder of the program file
    QString livres;       // the shipped Images/, Palettes/, Zinnabel.col and Aide/
    QString bibliotheque; // the only folder the maker's library is loaded from
    QString donnees;      // the colour file and Palettes/: RepertoireProgramme
    QString dessins;      // the drawings
    bool installe = false;       // the installed layout, shipped data apart
    bool parUtilisateur = false; // the user's own data folders
};

// Every folder ends with '/'.
Emplacements emplacements(const QString &dossierProgramme);

// At each start: works out the folders and, when they are the user's own,
// copies there the shipped drawings, palettes and colour file that are
// missing, so that a new version brings its new drawings. A file already
// there is never replaced: a coloured drawing or a changed palette stays. A
// copy that fails is left out without a word; the program starts with what it
// finds. Returns the data folder, which becomes RepertoireProgramme.
QString preparerDonnees(const QString &dossierProgramme);

// The drawings folder and the program file's folder that go with a data
// folder: the user's pictures and the running program for the user's own
// data folder, else the data folder itself (with Images/ for the drawings).
QString dossierDesDessins(const QString &repertoireProgramme);
QString dossierDuProgramme(const QString &repertoireProgramme);
