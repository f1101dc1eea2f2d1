/*
 * Turns the settings' text into children in two passes: the first groups the usable names by
 * folder, the second keeps the names that are alone in their group. A clash can only be known once
 * the whole list has been read.
 */
#include "reglages/ListeEnfants.h"

#include "platform/systeme/Chemins.h"
#include "platform/textes/Textes.h"

#include <QHash>
#include <QSet>

namespace {

QString enumerer(const QStringList &noms)
{
    QStringList guillemets;
    for (const QString &nom : noms)
        guillemets << QStringLiteral("« %1 »").arg(nom);
    // Taking the last name needs a list that is not empty; the caller passes at least two names.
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
        // Composed and decomposed accents become the same text here, so one name typed both ways
        // is found as a clash.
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
        if (memeDossier.size() > 1) {
            // A group is reported once, at its first member, though each member is dropped.
            if (!signales.contains(cle))
                resultat.erreurs << Textes::EnfantsMemeDossier.arg(enumerer(memeDossier));
            signales.insert(cle);
            continue;
        }
        Enfant garde = enfant;
        // Numbered among the children kept, so refusals leave no gap: when Tom and tom clash in
        // "Léa;Tom;tom;Inès", Léa has 0 and Inès 1.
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
