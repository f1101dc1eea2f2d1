#pragma once
// The settings kept between runs: the palette window's place, whether the
// program is enlarged to the screen, and the .vlx file type registered to
// open with this program; and the settings an adult gives every user of the
// computer in the system file (platform/systeme/ReglagesSysteme.h).
//
// A setting's value is the system file's, unless the user's own settings key
// holds one of the same name; a name the system file locks is never read
// from nor written into the user's key.
#include "globales/Globales.h"
#include "reglages/DossierDessins.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

// Reads the system file into ReglagesAdulte, once, at the program's entry,
// and writes its faults on the terminal and in the system journal.
void chargerReglagesSysteme();

// zinna --verifier-reglages: reads the system file as a start does and
// writes each of its faults on the standard output, one line each with the
// file and the line, the children's names it refuses included. Returns the
// exit status: 1 on any fault, 0 for a sound file or none.
int verifierReglages();

// The effective value of a setting: the user's text or integer, else the
// system file's; none when neither gives one.
std::optional<QString> lireReglage(const QString &nom);

// The children listed for the account (Enfants). The names refused are told
// on the terminal beside the faults of the adult's settings file.
QList<Enfant> enfantsDuCompte();

// The adult's folders over the program's own `dossiers`: the system file's
// path, and the drawings folder of the one rule (reglages/DossierDessins.h)
// from the Dessins setting; `enfant`: the child chosen, none in the page
// maker.
DossiersDessins reglerEmplacements(const Emplacements &dossiers, const QList<Enfant> &enfants, const Enfant *enfant);

// Whether only an adult may end the program (Quitter=adulte): the quit
// button, Escape and the window manager's close then end nothing,
// Ctrl+Shift+Escape does.
bool quitterReserveAdulte();

// Whether a yes-or-no setting (Voix, Sons) is on: it is unless it says "non",
// in any letter case.
bool reglageOui(const QString &nom);

// The bounds an adult puts on printing.
struct ReglesImpression {
    bool permise = true;          // Impression: anything but "non" prints
    std::optional<int> delai;     // DelaiImpression: seconds between two prints of the account
    std::optional<int> copiesMax; // CopiesMax: the most copies one print makes
};
ReglesImpression lireReglesImpression();
// The message that refuses a print asked `depuisDerniere` ms after the
// account's last print (none: no print yet); none when the print may go on.
std::optional<QString> refusImpression(const ReglesImpression &regles, std::optional<qint64> depuisDerniere);
// The time of the account's last print, kept in its state folder `etat`
// (the account's own, shared by its children), so that quitting and starting
// again does not shorten the delay. None when no print was noted, when the
// file cannot be read, or when it names a time to come (a clock set back
// must not stop printing for good).
std::optional<QDateTime> derniereImpression(const QString &etat, const QDateTime &maintenant);
// Notes `quand` as the account's last print; throws Erreur when the file
// cannot be written.
void noterImpression(const QString &etat, const QDateTime &quand);
// The copies the dialog's answer may make.
int copiesPermises(int demandees, std::optional<int> copiesMax);

// Sets PaletteXpos and PaletteYpos from the settings, in screen pixels. A
// value that is missing or not a 32-bit integer gives that edge of
// placeParDefaut.
void LireReglages(QPoint placeParDefaut = {DefautPaletteXpos, DefautPaletteYpos});

// Whether the whole program is drawn enlarged to fill the screen ("Agrandir",
// on unless the settings hold 0). Read before any window exists: an adult
// turns it off to keep the 800 x 600 look on a large screen.
bool lireAgrandir();

// At a quit by the quit command or Escape: writes the palette window's place
// (and "Agrandir" on, where no setting gives it yet, so that an adult finds
// it there), leaving out a locked name, then the three keys of the .vlx
// registration, each step on its own and skipped without a word when its key
// can be neither opened nor created; then makes the association known to the
// desktop. The program is the one in the program folder of Dossiers.
void EnregistrerReglages(QPoint placePalette);

// The open command of .vlx files: the program quoted, then the file quoted,
// so that a path with spaces names this program and the file whole.
QString commandeOuverture(const QString &repertoireProgramme);

// How many steps the undo command goes back (Annulations, a whole number of
// at least 1; the steps keep no more than their own maximum); 1, the one undo
// copy, for a missing or wrong value.
int lireAnnulations();

// Whether a press on an outline of a .vlx drawing fills the nearest area
// (ClicProche): on unless the settings say "non".
bool lireClicProche();

// Whether the aim scans the drawing's areas, the swatches and the buttons by
// itself for a child who colours with one switch (Balayage): off unless the
// settings say "oui". Its delay on each stop (BalayageDelai, milliseconds,
// BalayageDelaiMin to BalayageDelaiMax); BalayageDelaiParDefaut for a
// missing or wrong value.
bool lireBalayage();
int lireDelaiBalayage();
