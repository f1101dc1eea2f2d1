/*
 * Builds the path a drawing is saved under and the sentence shown once it is written; neither
 * function touches the disk.
 */
#include "createur/Enregistrer.h"

#include "createur/TextesCreateur.h"
#include "platform/systeme/Chemins.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

QString fichierDuDessin(const QString &dossier, const QString &nom)
{
    const QString propre = nomDeFichier(nom);
    if (propre.isEmpty())
        throw Erreur(TextesCreateur::SansNom);
    return dossier + nomAvecExtension(propre, ExtensionDessin);
}

QString messageEnregistre(const QString &fichier, const QStringList &enfants)
{
    QString message = TextesCreateur::Enregistre.arg(fichier);
    if (enfants.isEmpty())
        return message;
    // The last name is set apart because EnfantsEt, not a comma, precedes it; a single child
    // leaves this list empty and is named alone.
    QStringList premiers = enfants;
    const QString dernier = premiers.takeLast();
    const QString liste =
        premiers.isEmpty() ? dernier : premiers.join(QStringLiteral(", ")) + Textes::EnfantsEt + dernier;
    return message + TextesCreateur::PourEnfants.arg(liste);
}
