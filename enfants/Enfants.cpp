/*
 * Turns the adult's list of children into entries with a name, a folder name and an animal number,
 * then derives and fills the folders of a child. The reading takes two passes, because a clash
 * between two folder names shows only once the whole list has been read. preparerDossierEnfant
 * expects paths shaped like those of dossiersEnfant, since it looks for the class's pages in the
 * parent of the drawings folder.
 */
#include "enfants/Enfants.h"

#include "platform/Chemins.h"
#include "platform/Fichiers.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// Needs at least one name, since takeLast fails on an empty list, and reads well from two on: A, B
// and C give « A », « B », then the linking word and « C ».
QString enumerer(const QStringList &noms)
{
    QStringList guillemets;
    for (const QString &nom : noms)
        guillemets << QStringLiteral("« %1 »").arg(nom);
    const QString dernier = guillemets.takeLast();
    return guillemets.join(QStringLiteral(", ")) + Textes::EnfantsEt + dernier;
}

} // namespace

ListeEnfants lireEnfants(const QString &liste)
{
    ListeEnfants resultat;
    QList<Enfant> candidats;
    QHash<QString, QStringList> nomsParDossier; // letter case aside
    for (const QString &entree : liste.split(SeparateurEnfants, Qt::SkipEmptyParts)) {
        const QString nom = entree.normalized(QString::NormalizationForm_C).simplified();
        if (nom.isEmpty())
            continue;
        const QString dossier = nomDeFichier(nom);
        if (dossier.isEmpty()) {
            resultat.erreurs << Textes::EnfantSansDossier.arg(nom);
            continue;
        }
        candidats.append({nom, dossier, 0});
        nomsParDossier[dossier.toCaseFolded()] << nom;
    }
    QSet<QString> signales;
    for (const Enfant &enfant : std::as_const(candidats)) {
        const QString cle = enfant.dossier.toCaseFolded();
        const QStringList memeDossier = nomsParDossier.value(cle);
        // A clash drops all the children concerned, not just the later ones, as nothing tells
        // whose folder it should be. The error names them together and is given once per folder.
        if (memeDossier.size() > 1) {
            if (!signales.contains(cle))
                resultat.erreurs << Textes::EnfantsMemeDossier.arg(enumerer(memeDossier));
            signales.insert(cle);
            continue;
        }
        Enfant garde = enfant;
        // Counted among the children kept, so a refused entry leaves no gap in the animal numbers.
        garde.animal = int(resultat.enfants.size());
        resultat.enfants.append(garde);
    }
    return resultat;
}

Emplacements dossiersEnfant(const Emplacements &compte, const Enfant &enfant)
{
    Emplacements e = compte;
    e.dessins = compte.dessins + enfant.dossier + u'/';
    e.etat = compte.etat + enfant.dossier + u'/';
    return e;
}

void preparerDossierEnfant(const Emplacements &dossiers)
{
    // cleanPath takes off the final '/', without which path() would give the child's own folder:
    // "/d/Léa/" becomes "/d/Léa", whose parent gives "/d/".
    const QString etagere = QFileInfo(QDir::cleanPath(dossiers.dessins)).path() + u'/';
    const QStringList pages = QDir(etagere).entryList(Textes::MotifsImages.split(u';'), QDir::Files, QDir::Name);
    if (pages.isEmpty()) {
        // Filled before it is made, so that a child's folder in an adult's
        // drawings folder gets the shipped drawings at its first use.
        preparerDonnees(dossiers);
        creerDossiers(dossiers.dessins);
        return;
    }
    // The class's pages stand for the shipped ones: the folder is made
    // first, so that no shipped drawing goes in beside them.
    creerDossiers(dossiers.dessins);
    // The flag is set on a copy, so the caller's folders stay unchanged.
    Emplacements sansLivres = dossiers;
    sansLivres.dessinsDeLAdulte = true;
    preparerDonnees(sansLivres);
    copierFichiersAbsents(etagere, dossiers.dessins, pages);
}
