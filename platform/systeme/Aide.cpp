/*
 * Holds the current help file name and help folder for the whole program, and works out the page
 * for a request. pageAide uses only its arguments, so callers pass the stored values themselves.
 */
#include "platform/systeme/Aide.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString &aideApplication()
{
    static QString nom;
    return nom;
}

QString &dossierChoisi()
{
    static QString dossier;
    return dossier;
}
} // namespace

QString fichierAideApplication() { return aideApplication(); }

void fixerFichierAideApplication(const QString &nom) { aideApplication() = nom; }

QString dossierAide() { return dossierChoisi(); }

void fixerDossierAide(const QString &dossier) { dossierChoisi() = dossier; }

QString pageAide(const QString &dossierAide, const QString &fichierAide, CommandeAide commande, RubriqueAide rubrique)
{
    // "Zinna.hlp" gives the subfolder "zinna".
    const QString dossier =
        QDir::cleanPath(dossierAide) + u'/' + QFileInfo(fichierAide).completeBaseName().toLower() + u'/';
    const QString sommaire = dossier + QStringLiteral("index.html");
    if (commande != CommandeAide::Contexte)
        return sommaire;
    const QString page = dossier + QString::number(int(rubrique)) + QStringLiteral(".html");
    // Only the context page is checked on disk; the contents page is returned whether it exists or
    // not.
    return QFileInfo::exists(page) ? page : sommaire;
}
