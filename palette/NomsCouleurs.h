#pragma once
// The French name a child hears for a colour: one of a short table of colour
// words a four-year-old knows ("rouge", "vert", "rose", "marron"...), most of
// them also with "clair" or "foncé" ("bleu clair", "vert foncé"). Each name
// has a reference colour; a colour is named after the nearest reference in
// CIELAB, where equal distances look about equally different, so that a dark
// blue is not called black nor a pale pink white as plain RGB distance would.
#include "platform/valeurs/Couleur.h"

#include <QList>
#include <QString>
#include <QStringList>

// The name of `c`, e.g. "bleu clair".
QString nomDeCouleur(Couleur c);

// Every name nomDeCouleur can give, each once, in the table's order: the
// phrases the voice has to say.
QStringList nomsDeCouleurs();

// The names of a row of swatches, left to right, as a screen reader lists
// them: each colour's name, followed by its rank among the swatches of that
// name ("vert 1", "vert 2") where two or more share it, so that no two
// swatches sound alike.
QStringList nomsDesPastilles(const QList<Couleur> &couleurs);
