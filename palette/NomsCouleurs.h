#pragma once
// The French name a child hears for a colour: one of a short table of colour
// words a four-year-old knows ("rouge", "vert", "rose", "marron"...), most of
// them also with "clair" or "foncé" ("bleu clair", "vert foncé"). Each name
// has a reference colour; a colour is named after the nearest reference in
// CIELAB, where equal distances look about equally different, so that a dark
// blue is not called black nor a pale pink white as plain RGB distance would.
#include "platform/valeurs/Couleur.h"

#include <QString>
#include <QStringList>

// The name of `c`, e.g. "bleu clair".
QString nomDeCouleur(Couleur c);

// Every name nomDeCouleur can give, each once, in the table's order: the
// phrases the voice has to say.
QStringList nomsDeCouleurs();
