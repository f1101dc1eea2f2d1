#include "platform/son/Phrases.h"

#include "platform/systeme/DossiersUtilisateur.h"

#include <QFileInfo>
#include <QStandardPaths>

QString nomSon(Son son)
{
    return son == Son::Remplissage ? QStringLiteral("remplissage") : QStringLiteral("contour");
}

QString nomFichierSon(const QString &nom) { return nom + QStringLiteral(".wav"); }

QStringList dossiersVoix(const QString &livres)
{
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {donnees + u'/' + NomDossierZinnabel + u'/' + SousDossierVoix, livres + SousDossierVoix};
}

QString fichierSon(const QString &nom, const QStringList &dossiers)
{
    for (const QString &dossier : dossiers) {
        const QFileInfo fichier(dossier + nomFichierSon(nom));
        if (fichier.isFile() && fichier.isReadable())
            return fichier.filePath();
    }
    return {};
}
