#include "createur/Enregistrer.h"

#include "createur/TextesCreateur.h"
#include "platform/valeurs/Erreur.h"
#include "platform/textes/Textes.h"

QString fichierDuDessin(const QString &dossier, const QString &nom)
{
    QString propre;
    for (const QChar c : nom)
        if (c != u'/' && c != u'\\' && c != u':' && c.category() != QChar::Other_Control)
            propre.append(c);
    propre = propre.trimmed();
    while (propre.startsWith(u'.')) // no hidden file, no way up
        propre.remove(0, 1);
    if (propre.isEmpty())
        throw Erreur(QStringLiteral("Donnez un nom au dessin"));
    if (!propre.endsWith(QLatin1String(".vlx"), Qt::CaseInsensitive))
        propre += QStringLiteral(".vlx");
    return dossier + propre;
}

QString messageEnregistre(const QString &fichier, const QStringList &enfants)
{
    QString message = TextesCreateur::Enregistre.arg(fichier);
    if (enfants.isEmpty())
        return message;
    QStringList premiers = enfants;
    const QString dernier = premiers.takeLast();
    const QString liste = premiers.isEmpty() ? dernier : premiers.join(QStringLiteral(", ")) + Textes::EnfantsEt + dernier;
    return message + TextesCreateur::PourEnfants.arg(liste);
}
