#include "platform/systeme/DossiersUtilisateur.h"

#include "platform/fichiers/EcritureFichier.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

const QString PartageRelatif = QStringLiteral(ZINNA_PARTAGE_RELATIF "/");
const QString BibliothequeRelative = QStringLiteral(ZINNA_BIBLIOTHEQUE_RELATIVE "/");

namespace {

QString dossier(const QString &chemin) { return QDir::cleanPath(chemin) + u'/'; }

QString donneesUtilisateur()
{
    return dossier(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + NomDossierZinnabel);
}

// Qt names no state location before 6.7: the variable is read as the XDG
// rules say, a relative path in it being ignored.
QString etatUtilisateur()
{
    const QString variable = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(variable) ? variable : QDir::homePath() + QStringLiteral("/.local/state");
    return dossier(base + u'/' + NomDossierZinnabel);
}

QString dessinsUtilisateur()
{
    return dossier(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/ZINNABEL"));
}

// Written as the program writes a drawing, so that a half-copied one never
// stands under its own name; a drawing that cannot be copied is left out.
void copierSiAbsent(const QString &source, const QString &cible)
{
    if (QFileInfo::exists(cible))
        return;
    try {
        const Octets octets = lireFichierEntier(source);
        ecrireFichier(QFile::encodeName(cible).toStdString(), {octets}, ModeEcriture::Partage);
    } catch (const Erreur &) {}
}

void copierDossierSiAbsents(const QString &source, const QString &cible)
{
    const QStringList fichiers = QDir(source).entryList(QDir::Files | QDir::Hidden);
    if (fichiers.isEmpty() || !creerDossiers(cible))
        return;
    for (const QString &nom : fichiers)
        copierSiAbsent(source + nom, cible + nom);
}

} // namespace

Emplacements emplacements(const QString &dossierProgramme)
{
    Emplacements e;
    e.programme = dossier(dossierProgramme);
    e.installe = QFileInfo(e.programme + PartageRelatif).isDir();
    e.livres = e.installe ? dossier(e.programme + PartageRelatif) : e.programme;
    e.aide = e.livres + SousDossierAide;
    e.bibliotheque = e.installe ? dossier(e.programme + BibliothequeRelative) : e.programme;
    e.parUtilisateur = e.installe || !QFileInfo(e.programme).isWritable();
    e.donnees = e.parUtilisateur ? donneesUtilisateur() : e.programme;
    e.dessins = e.parUtilisateur ? dessinsUtilisateur() : e.programme + SousDossierImages;
    e.etat = etatUtilisateur();
    return e;
}

void preparerDonnees(const Emplacements &e)
{
    // The shipped pages go into any drawings folder but their own; into an
    // adult's folder (and a child's folder under it) only when it is made.
    const bool livres = QDir(e.dessins) == QDir(e.livres + SousDossierImages);
    if (e.dessinsDeLAdulte ? !QFileInfo::exists(e.dessins) : !livres)
        copierDossierSiAbsents(e.livres + SousDossierImages, e.dessins);
    if (!e.parUtilisateur)
        return;
    copierDossierSiAbsents(e.livres + SousDossierPalettes, e.donnees + SousDossierPalettes);
    if (QDir().mkpath(e.donnees))
        copierSiAbsent(e.livres + Textes::NomFichierCouleurs, e.donnees + Textes::NomFichierCouleurs);
}

void copierFichiersAbsents(const QString &source, const QString &cible, const QStringList &noms)
{
    for (const QString &nom : noms)
        copierSiAbsent(source + nom, cible + nom);
}
