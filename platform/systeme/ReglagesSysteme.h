#pragma once
// The settings an adult writes for every user of the computer, in a plain
// UTF-8 text file found at zinnabel/zinnabel.conf in the first folder of
// XDG_CONFIG_DIRS that holds one (/etc/xdg when the variable is unset):
//
//   # a comment
//   [ZINNABEL]
//   Dessins=/srv/classe/dessins
//   Impression=non
//   Verrouiller=Dessins;Impression
//
// Each value is a default that the user's own settings may override, unless
// its name is listed in Verrouiller. Blank lines and lines starting with '#'
// are skipped; names and values are trimmed.
//
// The file is the adult's, not the child's, and a slip in it must never free
// the children: a fault in its form (too large, not UTF-8, not text, a line
// outside the group, a line without '=', a name given twice), or a file that
// exists but cannot be read, makes the whole file ignored but for its
// strictest bounds: no printing, one copy, only an adult quits, all locked.
// An unknown name, or a value out of its range, drops that line alone; an
// unknown name in Verrouiller drops that name alone. A value that cannot be
// read for a name that bounds the children (Impression, DelaiImpression,
// CopiesMax, Quitter) gives the strictest reading in its place. A '#' at the
// start of a value or after a blank starts a comment. Each fault gives one
// French line with its line number.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

struct ReglagesSysteme {
    QString fichier;                 // the file read, empty when none was found
    QHash<QString, QString> valeurs; // Nom -> valeur, as written (trimmed)
    QSet<QString> verrouillees;      // names listed in Verrouiller=
    QHash<QString, int> lignes;      // Nom -> the number of its line, for the values kept
    QStringList erreurs;             // French lines for the terminal, one per fault
};

// Larger than any file an adult writes by hand; a larger one is refused
// before it is read.
inline constexpr qint64 TailleMaxReglagesSysteme = 64 * 1024;

// The milliseconds the one-switch scan (Balayage) may wait on each stop: a
// tenth of a second for a quick adult, ten minutes for a child who needs all
// the time there is.
inline constexpr int BalayageDelaiMin = 100;
inline constexpr int BalayageDelaiMax = 600000;
inline constexpr int BalayageDelaiParDefaut = 1000;

// The values of a file's text, with no file named.
ReglagesSysteme analyserReglagesSysteme(const QByteArray &texte);

// The first zinnabel/zinnabel.conf along XDG_CONFIG_DIRS, read and analysed;
// each error line starts with the file's path. No file: everything empty.
ReglagesSysteme lireReglagesSysteme();
