/*
 * Holds two process-wide settings, the application's help file and a chosen help folder, and turns
 * a help command into the path of an HTML page. Both settings start empty. The page lookup takes
 * its folder and file as arguments and does not read the settings itself.
 */
#include "platform/Aide.h"

#include "platform/DossiersUtilisateur.h"

#include <QCoreApplication>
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

QString dossierAide()
{
    const QString &choisi = dossierChoisi();
    return choisi.isEmpty() ? emplacements(QCoreApplication::applicationDirPath()).livres + QStringLiteral("Aide") : choisi;
}

void fixerDossierAide(const QString &dossier) { dossierChoisi() = dossier; }

QString pageAide(const QString &dossierAide, const QString &fichierAide, CommandeAide commande, RubriqueAide rubrique)
{
    // "Aide" with "Guide.HLP" gives "Aide/guide/".
    const QString dossier = dossierAide + u'/' + QFileInfo(fichierAide).completeBaseName().toLower() + u'/';
    const QString sommaire = dossier + QStringLiteral("index.html");
    if (commande != CommandeAide::Contexte)
        return sommaire;
    const QString page = dossier + QString::number(int(rubrique)) + QStringLiteral(".html");
    // The index is returned without checking that it exists.
    return QFileInfo::exists(page) ? page : sommaire;
}
