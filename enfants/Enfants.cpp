#include "enfants/Enfants.h"

#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"

#include <QDir>
#include <QFileInfo>

void preparerDossierEnfant(const Emplacements &dossiers)
{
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
    Emplacements sansLivres = dossiers;
    sansLivres.dessinsDeLAdulte = true;
    preparerDonnees(sansLivres);
    copierFichiersAbsents(etagere, dossiers.dessins, pages);
}
