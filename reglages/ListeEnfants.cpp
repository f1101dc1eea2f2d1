#include "reglages/ListeEnfants.h"

#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// The longest file name the usual file systems take, in bytes.
constexpr qsizetype OctetsMaxNom = 255;

bool interdit(QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; }

QString enumerer(const QStringList &noms)
{
    QStringList guillemets;
    for (const QString &nom : noms)
        guillemets << QStringLiteral("« %1 »").arg(nom);
    const QString dernier = guillemets.takeLast();
    return guillemets.join(QStringLiteral(", ")) + Textes::EnfantsEt + dernier;
}

} // namespace

QString nomDeDossier(const QString &nom)
{
    QString dossier = nom.normalized(QString::NormalizationForm_C).simplified();
    for (QChar &c : dossier)
        if (interdit(c))
            c = u'-';
    // Each step may give the other work (". .." loses its dot, then its
    // space, then shows two dots), so they run until the name stays the same.
    for (QString avant; avant != dossier;) {
        avant = dossier;
        while (dossier.startsWith(u'.'))
            dossier.remove(0, 1);
        while (dossier.toUtf8().size() > OctetsMaxNom)
            dossier.chop(dossier.back().isLowSurrogate() ? 2 : 1);
        dossier = dossier.trimmed();
    }
    return dossier;
}

ListeEnfants lireEnfants(const QString &liste)
{
    ListeEnfants resultat;
    QList<Enfant> candidats;
    QHash<QString, QStringList> nomsParDossier; // letter case aside
    for (const QString &entree : liste.split(SeparateurEnfants, Qt::SkipEmptyParts)) {
        const QString nom = entree.normalized(QString::NormalizationForm_C).simplified();
        if (nom.isEmpty())
            continue;
        const QString dossier = nomDeDossier(nom);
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
            if (!signales.contains(cle))
                resultat.erreurs << Textes::EnfantsMemeDossier.arg(enumerer(memeDossier));
            signales.insert(cle);
            continue;
        }
        Enfant garde = enfant;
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
