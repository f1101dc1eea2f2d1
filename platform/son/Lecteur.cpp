/*
 * Filters requests by the settings, then passes them to lire, which keeps one effect for each file
 * path and lets one play at a time.
 */
#include "platform/son/Lecteur.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

LecteurSons::LecteurSons(QObject *parent) : QObject(parent) {}

LecteurSons &lecteurSons()
{
    // A static pointer, not a static object: the application deletes its child, and a static
    // object would be destroyed a second time at exit.
    static LecteurSons *const lecteur = new LecteurSons(QCoreApplication::instance());
    return *lecteur;
}

void LecteurSons::dire(const QString &phrase)
{
    if (parle())
        lire(phrase, fichierSon(phrase, dossiers));
}

void LecteurSons::dire(const QString &phrase, const QString &fichier)
{
    if (parle())
        lire(phrase, fichier);
}

void LecteurSons::jouer(Son son)
{
    if (sons && !muet)
        lire(nomSon(son), fichierSon(nomSon(son), dossiers));
}

// Each file is loaded once, under its own name.
void LecteurSons::lire(const QString &nom, const QString &fichier)
{
    dernier = nom;
    if (fichier.isEmpty())
        return;
    // A path not seen before gets a null entry, filled just below through this reference.
    QSoundEffect *&effet = effets[fichier];
    if (!effet) {
        effet = new QSoundEffect(this);
        effet->setSource(QUrl::fromLocalFile(fichier));
    }
    if (enCours && enCours != effet)
        enCours->stop();
    enCours = effet;
    effet->play();
}
