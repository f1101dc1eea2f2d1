#pragma once
// Plays the program's phrases and sounds through Qt Multimedia. Each file is
// loaded once and kept; a new phrase stops the one being said so that quick
// choices do not pile up. Without a sound device, or with a file that does not
// load, nothing is heard and nothing is reported: sound only helps.
#include "platform/son/Phrases.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

class LecteurSons : public QObject {
public:
    explicit LecteurSons(QObject *parent = nullptr);

    QStringList dossiers; // where the files are looked for, first first

    bool voix = true;  // the phrases are said
    bool sons = true;  // the two sounds are played
    bool muet = false; // both silenced for the session
    // The last phrase or sound the settings let through, found or not: what
    // a window asked to be heard.
    QString dernier;

    bool parle() const { return voix && !muet; }
    void dire(const QString &phrase);
    // A phrase whose file the caller found (a child's name); an empty file
    // says nothing.
    void dire(const QString &phrase, const QString &fichier);
    void jouer(Son son);

private:
    void lire(const QString &nom, const QString &fichier);

    QHash<QString, QSoundEffect *> effets;
    QSoundEffect *enCours = nullptr;
};

// The program's one player, made at first use as a child of the application.
LecteurSons &lecteurSons();
