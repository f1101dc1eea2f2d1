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

// The folder names the layout is made of, written here alone: the program's
// own folder in the user's data, configuration, cache and state folders, and
// the sub-folders of the shipped data (each with a trailing '/').
inline const QString NomDossierZinnabel = QStringLiteral("zinnabel");
inline const QString SousDossierImages = QStringLiteral("Images/");
inline const QString SousDossierPalettes = QStringLiteral("Palettes/");
inline const QString SousDossierAide = QStringLiteral("Aide/");

// The installed layout, relative to the program's folder, with a trailing '/'.
extern const QString PartageRelatif;
extern const QString BibliothequeRelative;

struct Emplacements {
    QString programme;    // the folder of the program file
    QString livres;       // the shipped Images/, Palettes/, Zinnabel.col and Aide/
    QString aide;         // the help pages: Aide/ of the shipped data
    QString bibliotheque; // the only folder the maker's library is loaded from
    QString donnees;      // the colour file and Palettes/: RepertoireProgramme
    QString dessins;      // the drawings, or the adult's Dessins setting
    QString systeme;      // the adult's settings file read, empty when none
    // The user's state, XDG_STATE_HOME/zinnabel/ (~/.local/state/zinnabel/
    // when the variable is unset or not an absolute path), whatever the
    // layout. Only named here: whoever keeps something there makes it.
    QString etat;
    bool installe = false;       // the installed layout, shipped data apart
    bool parUtilisateur = false; // the user's own data folders
    // The drawings folder is the one an adult named: the shipped drawings go
    // there only when the folder is made, never again, so that a drawing the
    // adult took away stays away and a shared folder is not filled with
    // files of one child's own.
    bool dessinsDeLAdulte = false;
};

// Works out the folders of the program whose file is in dossierProgramme.
// Every folder ends with '/'. Nothing is created.
Emplacements emplacements(const QString &dossierProgramme);

// At each start: copies into the drawings folder, unless it is the shipped
// one itself, the shipped drawings it lacks (into an adult's drawings folder
// only when it is made); when the folders are the user's own, also the
// palettes and the colour file that are missing, so that a new
// version brings its new drawings. A file already there is never replaced: a
// coloured drawing or a changed palette stays. A copy that fails is left out
// without a word; the program starts with what it finds.
void preparerDonnees(const Emplacements &dossiers);

// Copies each file of `noms` from the folder `source` into the folder `cible`
// (both ending in '/') when `cible` has none of that name, as preparerDonnees
// copies the shipped drawings; a file already there is never replaced.
void copierFichiersAbsents(const QString &source, const QString &cible, const QStringList &noms);
