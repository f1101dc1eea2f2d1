/*
 * Finds the sound file of a child's name, going from the adult's recording to the cached file and
 * then to the synthesis. Files are looked up by the child's folder name, but the voice is given
 * the name itself.
 */
#include "enfants/VoixEnfants.h"

#include "platform/son/Phrases.h"
#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/systeme/Fichiers.h"
#include "platform/valeurs/Erreur.h"

#include <QFile>
#include <QStandardPaths>

QString cacheVoixEnfants()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/' + NomDossierZinnabel + u'/'
           + SousDossierVoix + SousDossierVoixEnfants;
}

QString fichierNomEnfant(const Enfant &enfant, const QStringList &dossiersVoix, const QString &cache,
                         const Synthese &synthese)
{
    if (enfant.dossier.isEmpty())
        return {};
    QStringList enregistrements;
    for (const QString &dossier : dossiersVoix)
        enregistrements.append(dossier + SousDossierVoixEnfants);
    if (const QString enregistre = fichierSon(enfant.dossier, enregistrements); !enregistre.isEmpty())
        return enregistre;
    const QString garde = cache + nomFichierSon(enfant.dossier);
    // A file found here ends the search before the synthesis is called, so a name is not said
    // again at later starts.
    if (fichierExiste(garde))
        return garde;
    const QByteArray dit = synthese(enfant.nom);
    // The name is said before the cache folder is made, so a voice that gives nothing leaves no
    // empty folder behind.
    if (dit.isEmpty() || !creerDossiers(QFile::encodeName(cache).toStdString()))
        return {};
    try {
        ecrireFichier(garde, dit, ModeEcriture::Prive);
    } catch (const Erreur &) {
        return {}; // a full or read-only cache: the name is only not heard
    }
    return garde;
}
