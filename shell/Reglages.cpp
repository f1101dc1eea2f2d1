/*
 * Reads settings from two places: the user's registry key first, then the values held in
 * ReglagesAdulte. A name locked there bypasses the user's key for reading and is not written to
 * it. chargerReglagesSysteme fills ReglagesAdulte, so it has to run before any other reader here,
 * or locks and fallback values are not seen. The remaining functions turn these values into
 * folders, printing rules and the palette's place, and write the place back along with the file
 * type's registration.
 */
#include "shell/Reglages.h"

#include "globales/Globales.h"
#include "platform/AssociationBureau.h"
#include "platform/Chemins.h"
#include "platform/Registre.h"
#include "platform/Textes.h"

#include <QDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr RacineRegistre Utilisateur = RacineRegistre::HkeyCurrentUser;
constexpr RacineRegistre Classes = RacineRegistre::HkeyClassesRoot;

void ecrireValeurParDefaut(const QString &chemin, const QString &valeur)
{
    if (std::optional<CleRegistre> cle = CleRegistre::creer(Classes, chemin))
        cle->ecrireTexte(QString(), valeur);
}

bool verrouille(const QString &nom) { return ReglagesAdulte.verrouillees.contains(nom); }

// A locked name and a key that cannot be opened give the same empty result, so both readers go on
// to the adult's value without telling them apart.
std::optional<CleRegistre> cleUtilisateur(const QString &nom)
{
    return verrouille(nom) ? std::nullopt : CleRegistre::ouvrir(Utilisateur, Textes::CleReglages);
}

// The settings the user's key keeps as integers: a text there is no value.
std::optional<int32_t> lireEntierReglage(const QString &nom)
{
    if (const std::optional<CleRegistre> cle = cleUtilisateur(nom))
        if (const std::optional<int32_t> valeur = cle->lireEntier(nom))
            return valeur;
    // A name with no value gives an empty string, which toInt rejects, so missing and malformed
    // both end as no value.
    bool ok = false;
    const int32_t valeur = ReglagesAdulte.valeurs.value(nom).toInt(&ok);
    return ok ? std::optional(valeur) : std::nullopt;
}

void ecrireEntierReglage(CleRegistre &cle, const QString &nom, int32_t valeur)
{
    if (!verrouille(nom))
        cle.ecrireEntier(nom, valeur);
}

// A whole number of at least `minimum`; none for any other value.
std::optional<int> entierAuMoins(const QString &nom, int minimum)
{
    // A number below the minimum counts as not set rather than being raised to it: 0 copies with a
    // minimum of 1 means no limit.
    bool ok = false;
    const int valeur = lireReglage(nom).value_or(QString()).toInt(&ok);
    return ok && valeur >= minimum ? std::optional(valeur) : std::nullopt;
}

} // namespace

void chargerReglagesSysteme()
{
    ReglagesAdulte = lireReglagesSysteme();
    // Errors are only reported; whatever could be read stays in force.
    for (const QString &erreur : ReglagesAdulte.erreurs)
        std::fprintf(stderr, "%s\n", erreur.toLocal8Bit().constData());
}

std::optional<QString> lireReglage(const QString &nom)
{
    if (const std::optional<CleRegistre> cle = cleUtilisateur(nom)) {
        // Text is tried before an integer, so a setting stored either way reads alike: the integer
        // 3 comes back as "3". A text found here, even an empty one, ends the search and hides the
        // adult's value.
        if (const std::optional<QString> texte = cle->lireTexte(nom))
            return texte->trimmed();
        if (const std::optional<int32_t> entier = cle->lireEntier(nom))
            return QString::number(*entier);
    }
    const auto valeur = ReglagesAdulte.valeurs.constFind(nom);
    return valeur == ReglagesAdulte.valeurs.cend() ? std::nullopt : std::optional(*valeur);
}

void reglerEmplacements(Emplacements &dossiers)
{
    dossiers.systeme = ReglagesAdulte.fichier;
    QString dessins = lireReglage(Textes::ValeurDessins).value_or(QString());
    // Only a lone ~ or a leading ~/ stands for the home folder; a name such as ~ann/x stays as
    // written.
    if (dessins == u'~' || dessins.startsWith(QStringLiteral("~/")))
        dessins.replace(0, 1, QDir::homePath());
    // With no folder set, the one already in dossiers is kept. cleanPath drops a trailing slash,
    // so exactly one follows a folder name.
    if (!dessins.isEmpty()) {
        dossiers.dessins = QDir::cleanPath(dessins) + u'/';
        dossiers.dessinsDeLAdulte = true;
    }
}

bool quitterReserveAdulte() { return lireReglage(Textes::ValeurQuitter) == Textes::QuitterAdulte; }

bool reglageOui(const QString &nom)
{
    // A missing setting counts as yes; only the word for no, in any case, turns it off.
    return lireReglage(nom).value_or(QString()).compare(Textes::Non, Qt::CaseInsensitive) != 0;
}

ReglesImpression lireReglesImpression()
{
    // A missing value differs from the word for no, so printing is allowed by default.
    return {lireReglage(Textes::ValeurImpression) != Textes::Non, entierAuMoins(Textes::ValeurDelaiImpression, 0),
            entierAuMoins(Textes::ValeurCopiesMax, 1)};
}

std::optional<QString> refusImpression(const ReglesImpression &regles, std::optional<qint64> depuisDerniere)
{
    if (!regles.permise)
        return Textes::ImpressionNonPermise;
    // The rule is in seconds, the elapsed time in milliseconds: with 30, a print after 29999 is
    // refused and one after 30000 passes. Widening before the multiplication keeps a long delay
    // from overflowing. Without a rule or an earlier print there is no wait.
    if (regles.delai && depuisDerniere && *depuisDerniere < qint64(*regles.delai) * 1000)
        return Textes::ImpressionTropTot;
    return std::nullopt;
}

int copiesPermises(int demandees, std::optional<int> copiesMax)
{
    return copiesMax ? std::min(demandees, *copiesMax) : demandees;
}

void LireReglages(QPoint placeParDefaut)
{
    PaletteXpos = lireEntierReglage(Textes::ValeurPaletteXpos).value_or(placeParDefaut.x());
    PaletteYpos = lireEntierReglage(Textes::ValeurPaletteYpos).value_or(placeParDefaut.y());
}

bool lireAgrandir() { return lireEntierReglage(Textes::ValeurAgrandir).value_or(1) != 0; }

void EnregistrerReglages(QPoint placePalette)
{
    if (std::optional<CleRegistre> cle = CleRegistre::creer(Utilisateur, Textes::CleReglages)) {
        ecrireEntierReglage(*cle, Textes::ValeurPaletteXpos, placePalette.x());
        ecrireEntierReglage(*cle, Textes::ValeurPaletteYpos, placePalette.y());
        // A 0 found in either place counts as held, so a choice to turn it off survives.
        if (!lireEntierReglage(Textes::ValeurAgrandir))
            ecrireEntierReglage(*cle, Textes::ValeurAgrandir, 1);
    }
    ecrireValeurParDefaut(Textes::CleExtensionVlx, Textes::TypeVlx);
    ecrireValeurParDefaut(Textes::TypeVlx, Textes::DescriptionVlx);
    ecrireValeurParDefaut(Textes::CleCommandeVlx, commandeOuverture(Dossiers.programme));
    associerTypeVlx(Dossiers, Textes::DescriptionVlx);
}

QString commandeOuverture(const QString &repertoireProgramme)
{
    const QString programme = QDir::toNativeSeparators(repertoireProgramme + NomFichierProgramme);
    // The second argument puts a literal %1 back into the text, for the file name to replace at
    // opening. Both are filled in by one call, which does not search the inserted text again.
    return QStringLiteral("\"%1\" \"%2\"").arg(programme, QStringLiteral("%1"));
}
