/*
 * Builds the ordered list of voice folders and searches it for a recording, where the first usable
 * file wins.
 */
#include "platform/son/Phrases.h"

#include "platform/systeme/DossiersUtilisateur.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString nomSon(Son son) { return son == Son::Remplissage ? QStringLiteral("remplissage") : QStringLiteral("contour"); }

QString nomFichierSon(const QString &nom) { return nom + QStringLiteral(".wav"); }

QStringList dossiersVoix(const QString &livres)
{
    // cleanPath drops the final slash, so it is put back. Both sides of the comparison below then
    // have the same form, and fichierSon can append a file name directly.
    const QString livre = QDir::cleanPath(livres + SousDossierVoix) + u'/';
    QStringList dossiers;
    // The user's data folder first, then those of XDG_DATA_DIRS in their order.
    for (const QString &donnees : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString dossier = QDir::cleanPath(donnees + u'/' + NomDossierZinnabel + u'/' + SousDossierVoix) + u'/';
        if (dossier != livre && !dossiers.contains(dossier))
            dossiers.append(dossier);
    }
    dossiers.append(livre);
    return dossiers;
}

QString fichierSon(const QString &nom, const QStringList &dossiers)
{
    for (const QString &dossier : dossiers) {
        const QFileInfo fichier(dossier + nomFichierSon(nom));
        // A folder of that name or an unreadable file is passed over, so a later folder can still
        // serve the phrase.
        if (fichier.isFile() && fichier.isReadable())
            return fichier.filePath();
    }
    return {};
}
