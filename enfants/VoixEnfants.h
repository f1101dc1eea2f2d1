#pragma once
// Where the children's window hears a child's name from. The names come from
// the adult's settings, so the build cannot say them beforehand:
// - an adult's recording wins: "<name>.wav" (the child's folder name, as
//   nomDeFichier makes it: "Léa.wav") in the Enfants/ sub-folder of a voice
//   folder, the first of `dossiersVoix` that has one (the user's own, then the
//   administrator's for the whole computer);
// - otherwise the computer says the name once, and the WAV file is kept under
//   the same name in the user's cache, XDG_CACHE_HOME/zinnabel/Voix/Enfants/,
//   where the next start finds it;
// - otherwise, when the name cannot be said or kept, nothing is heard.
#include "enfants/Enfants.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

inline const QString SousDossierVoixEnfants = QStringLiteral("Enfants/");

// Says a text into the bytes of a WAV file; empty when it cannot.
using Synthese = std::function<QByteArray(const QString &texte)>;

// The user's folder of said names, ending with '/'; not made here.
QString cacheVoixEnfants();

// The file that says the child's name, as the rule above finds or makes it
// (`cache` ending with '/', made when missing; the file written through the
// atomic writer, private to the user); empty when there is none. A failure to
// write is not an error: the name is then only not heard.
QString fichierNomEnfant(const Enfant &enfant, const QStringList &dossiersVoix, const QString &cache,
                         const Synthese &synthese);
