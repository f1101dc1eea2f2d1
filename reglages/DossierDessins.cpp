/*
 * Applies the Dessins setting to the account's folders first, then adds the chosen child's
 * subfolder to whichever folder resulted.
 */
#include "reglages/DossierDessins.h"

#include <QDir>

DossiersDessins dossiersDessins(const Emplacements &compte, QString reglageDessins, const QString &maison,
                                bool avecEnfants, const Enfant *enfant)
{
    DossiersDessins r{compte, false};
    // A ~ counts as the home folder only alone or before a slash; in "~x/d" it stays as written.
    if (reglageDessins == u'~' || reglageDessins.startsWith(QStringLiteral("~/")))
        reglageDessins.replace(0, 1, maison);
    if (!reglageDessins.isEmpty()) {
        r.dossiers.dessins = QDir::cleanPath(reglageDessins) + u'/';
        r.dossiers.dessinsDeLAdulte = true;
    }
    if (enfant)
        r.dossiers = dossiersEnfant(r.dossiers, *enfant);
    else
        r.etagere = avecEnfants;
    return r;
}
