/*
 * Runs the tool from its arguments: lireCommande turns them into a Commande, avertissementSortie
 * gives a warning about its output name, and executerCommande reads the picture, makes the page
 * and writes it. Bad usage and failures travel as Erreur carrying the text to show, and success
 * returns a sentence.
 */
#include "createur/LigneDeCommande.h"

#include "createur/Enregistrer.h"
#include "createur/Entree.h"
#include "createur/TextesCreateur.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/Chemins.h"
#include "platform/systeme/Fichiers.h"
#include "platform/valeurs/Bitmap.h"
#include "platform/valeurs/BitmapQt.h"
#include "platform/valeurs/Erreur.h"

#include <QFileInfo>

namespace {

QString texteUsage()
{
    // Each arg() fills the lowest-numbered marker left, so the order of these calls must follow
    // the numbering in the text.
    return TextesCreateur::Usage.arg(DetailsMin)
        .arg(DetailsMax)
        .arg(DetailsParDefaut)
        .arg(LargeurPage)
        .arg(EpaisseurMin)
        .arg(EpaisseurMax)
        .arg(EpaisseurParDefaut);
}

[[noreturn]] void usage() { throw Erreur(texteUsage()); }

// Refuses text that is not wholly a number as well as a number outside min to max, both bounds
// being accepted.
int entier(const QString &option, const QString &texte, int min, int max)
{
    bool ok = false;
    const int valeur = texte.toInt(&ok);
    if (!ok || valeur < min || valeur > max)
        throw Erreur(TextesCreateur::ValeurIncorrecte.arg(option, texte));
    return valeur;
}

} // namespace

Commande lireCommande(const QStringList &arguments)
{
    Commande commande;
    QStringList noms;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // A bare "--" counts as a file name, as does anything starting with a single dash.
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--")) {
            noms.append(a);
            continue;
        }
        if (a == QLatin1String("--help"))
            usage();
        struct Option {
            QLatin1String nom;
            int *valeur;
            int min, max;
        };
        // Each row points into `commande`, so a parsed value lands straight in its setting; an
        // option given twice keeps the last value, and one left out keeps its default.
        const Option options[] = {
            {QLatin1String("--details"), &commande.parametres.details, DetailsMin, DetailsMax},
            {QLatin1String("--largeur"), &commande.parametres.largeur, 1, LargeurPage},
            {QLatin1String("--epaisseur"), &commande.parametres.epaisseur, EpaisseurMin, EpaisseurMax},
        };
        const auto option =
            std::find_if(std::begin(options), std::end(options), [&a](const Option &o) { return a == o.nom; });
        if (option == std::end(options))
            throw Erreur(TextesCreateur::OptionInconnue.arg(a));
        // The next argument is always taken as the value: "--details --largeur" fails on
        // "--largeur" as a number instead of reading it as an option.
        if (i + 1 >= arguments.size())
            throw Erreur(TextesCreateur::ValeurIncorrecte.arg(a, QString()));
        *option->valeur = entier(a, arguments[++i], option->min, option->max);
    }
    if (noms.isEmpty() || noms.size() > 2)
        usage();
    commande.entree = noms[0];
    commande.sortie = noms.size() == 2 ? noms[1] : nomAvecExtension(noms[0], ExtensionDessin);
    return commande;
}

// An empty text means there is nothing to warn about.
QString avertissementSortie(const Commande &commande)
{
    if (estImageVlx(commande.sortie))
        return {};
    return TextesCreateur::SortieSansVlx.arg(commande.sortie);
}

QString executerCommande(const Commande &commande)
{
    // Anything already there is refused, not only a file: a device, a named
    // pipe or a folder, and a link, even one that points nowhere.
    const QFileInfo sortie(commande.sortie);
    // exists() follows links and is false for a broken one, hence the separate isSymLink().
    // Testing before the picture is read spares the long work when the output is refused.
    if (sortie.exists() || sortie.isSymLink() || !fichierSansCasse(commande.sortie).isEmpty())
        throw Erreur(TextesCreateur::SortieExistante.arg(commande.sortie));
    // The page is complete before writing starts, so an unreadable picture or one that gives no
    // page leaves no output file behind.
    const Coloriage coloriage = creerColoriage(lireImage(commande.entree), commande.parametres);
    ecrireBitmap(depuisImageQt(coloriage.page), commande.sortie);
    return TextesCreateur::Cree.arg(commande.sortie)
        .arg(coloriage.page.width())
        .arg(coloriage.page.height())
        .arg(TextesCreateur::nombreDeZones(coloriage.zones));
}
