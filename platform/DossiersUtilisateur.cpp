/*
 * Derives the program's folders from the place of the program file and fills the user's own
 * folders with the shipped files they lack. The choice rests on two tests: whether the shared data
 * folder exists at its relative place, and whether the program's folder is writable. Nothing is
 * remembered between calls, so each one looks at the disk again. The last two functions recognise
 * the user's data folder by comparing paths.
 */
#include "platform/DossiersUtilisateur.h"

#include "platform/Textes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

const QString PartageRelatif = QStringLiteral(ZINNA_PARTAGE_RELATIF "/");
const QString BibliothequeRelative = QStringLiteral(ZINNA_BIBLIOTHEQUE_RELATIVE "/");

namespace {

// Gives paths one form, so that they can be compared as text and extended with a name:
// "/usr/bin/../share" becomes "/usr/share/".
QString dossier(const QString &chemin) { return QDir::cleanPath(chemin) + u'/'; }

QString donneesUtilisateur()
{
    return dossier(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/zinnabel"));
}

QString dessinsUtilisateur()
{
    return dossier(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/ZINNABEL"));
}

// Written under a temporary name and renamed, so that a half-copied drawing
// never stands under its own name.
void copierSiAbsent(const QString &source, const QString &cible)
{
    if (QFileInfo::exists(cible))
        return;
    QFile lu(source);
    QSaveFile ecrit(cible);
    // The size test rejects a short read or write. Without commit, QSaveFile drops its temporary
    // file when destroyed.
    if (lu.open(QIODevice::ReadOnly) && ecrit.open(QIODevice::WriteOnly) && ecrit.write(lu.readAll()) == lu.size())
        ecrit.commit();
}

void copierDossierSiAbsents(const QString &source, const QString &cible)
{
    const QStringList fichiers = QDir(source).entryList(QDir::Files | QDir::Hidden);
    // An empty or missing source creates no target folder. Sub-folders are not listed, so they are
    // not copied.
    if (fichiers.isEmpty() || !QDir().mkpath(cible))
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
    e.bibliotheque = e.installe ? dossier(e.programme + BibliothequeRelative) : e.programme;
    // The installed layout counts as shared even when the user could write to the program's
    // folder.
    e.parUtilisateur = e.installe || !QFileInfo(e.programme).isWritable();
    e.donnees = e.parUtilisateur ? donneesUtilisateur() : e.programme;
    e.dessins = e.parUtilisateur ? dessinsUtilisateur() : e.programme + QStringLiteral("Images/");
    return e;
}

QString preparerDonnees(const QString &dossierProgramme)
{
    const Emplacements e = emplacements(dossierProgramme);
    if (e.parUtilisateur) {
        copierDossierSiAbsents(e.livres + QStringLiteral("Images/"), e.dessins);
        copierDossierSiAbsents(e.livres + QStringLiteral("Palettes/"), e.donnees + QStringLiteral("Palettes/"));
        // The palette copy creates this folder only when there are palettes to copy, so it is made
        // here in its own right.
        if (QDir().mkpath(e.donnees))
            copierSiAbsent(e.livres + Textes::NomFichierCouleurs, e.donnees + Textes::NomFichierCouleurs);
    }
    return e.donnees;
}

QString dossierDesDessins(const QString &repertoireProgramme)
{
    // Only the comparison normalises the path; in the other case "Images/" is appended directly,
    // so the argument must already end with '/'.
    return dossier(repertoireProgramme) == donneesUtilisateur() ? dessinsUtilisateur()
                                                                : repertoireProgramme + QStringLiteral("Images/");
}

QString dossierDuProgramme(const QString &repertoireProgramme)
{
    return dossier(repertoireProgramme) == donneesUtilisateur() ? dossier(QCoreApplication::applicationDirPath())
                                                                : repertoireProgramme;
}
