#include "platform/son/Lecteur.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

LecteurSons::LecteurSons(QObject *parent) : QObject(parent) {}

LecteurSons &lecteurSons()
{
    static LecteurSons *const lecteur = new LecteurSons(QCoreApplication::instance());
    return *lecteur;
}

void LecteurSons::dire(const QString &phrase)
{
    if (voix && !muet)
        lire(phrase);
}

void LecteurSons::jouer(Son son)
{
    if (sons && !muet)
        lire(nomSon(son));
}

void LecteurSons::lire(const QString &nom)
{
    dernier = nom;
    QSoundEffect *&effet = effets[nom];
    if (!effet) {
        const QString fichier = fichierSon(nom, dossiers);
        if (fichier.isEmpty()) {
            effets.remove(nom);
            return;
        }
        effet = new QSoundEffect(this);
        effet->setSource(QUrl::fromLocalFile(fichier));
    }
    if (enCours && enCours != effet)
        enCours->stop();
    enCours = effet;
    effet->play();
}
