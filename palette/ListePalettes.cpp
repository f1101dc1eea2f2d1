/*
 * Brings the hidden file list to a chosen name in stages: the name is matched to a file on disk,
 * then the list's folder, its selection and, if those do not find it, its pattern are changed.
 */
#include "palette/ListePalettes.h"

#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <QFileInfo>

namespace {
int indexSansCasse(const QStringList &noms, const QString &nom)
{
    for (int i = 0; i < noms.size(); ++i)
        if (QString::compare(noms[i], nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

QString pointerVersFichier(ListeFichiers &liste, const QString &choisi)
{
    const QString existant = fichierSansCasse(choisi);
    const QString nom = existant.isEmpty() ? choisi : existant;
    // Returns the list's own spelling of the name, which can differ in case from the one chosen.
    if (QString::compare(nom, liste.fichierCourant(), Qt::CaseInsensitive) == 0)
        return liste.fichierCourant();
    const QFileInfo fichier(nom);
    if (fichier.absolutePath() != liste.dossier())
        liste.pointerVersDossier(fichier.absolutePath());
    const int index = indexSansCasse(liste.entrees(), fichier.fileName());
    liste.selectionner(index);
    // Comes after the folder and selection are set, so the list has already moved when the error
    // is raised.
    if (existant.isEmpty())
        throw Erreur(Textes::NomFichierIncorrectTiret.arg(choisi));
    if (index < 0) {
        liste.fixerMotifs(fichier.fileName());
        liste.relire();
        liste.selectionner(indexSansCasse(liste.entrees(), fichier.fileName()));
    }
    return nom;
}

QString dossierDesPalettes(const QString &repertoireProgramme)
{
    const QString palettes = repertoireProgramme + SousDossierPalettes;
    // QDir matches name filters without regard to case, and a missing folder simply lists nothing.
    const bool trouve = !QDir(palettes).entryList({QStringLiteral("*.Pal")}, QDir::Files).isEmpty();
    return trouve ? palettes : repertoireProgramme;
}
