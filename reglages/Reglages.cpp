/*
 * Looks settings up in two layers: the user's registry key, then the adult's system file as held
 * in the shared ReglagesAdulte. That state has to be loaded before the readers run, since they
 * never load it themselves. Text settings go through lireReglage and stored integers through
 * lireEntierReglage; both get the key from cleUtilisateur, where locks take effect. Print limits
 * are split in the same spirit: refusImpression only judges the values it is handed, while
 * derniereImpression and noterImpression read and write the time on disk.
 */
#include "reglages/Reglages.h"

#include "globales/Globales.h"
#include "platform/systeme/AssociationBureau.h"
#include "platform/systeme/Chemins.h"
#include "platform/systeme/DossierPrive.h"
#include "platform/systeme/Journal.h"
#include "platform/systeme/Registre.h"
#include "platform/systeme/ReglagesSysteme.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr RacineRegistre Utilisateur = RacineRegistre::HkeyCurrentUser;
constexpr RacineRegistre Classes = RacineRegistre::HkeyClassesRoot;

// The account's last print, in its state folder: a number of milliseconds
// since 1970 in decimal digits, and a little room.
const QString NomDerniereImpression = QStringLiteral("derniere-impression");
constexpr int64_t TailleMaxDerniereImpression = 32;

void ecrireValeurParDefaut(const QString &chemin, const QString &valeur)
{
    if (std::optional<CleRegistre> cle = CleRegistre::creer(Classes, chemin))
        cle->ecrireTexte(QString(), valeur);
}

bool verrouille(const QString &nom) { return ReglagesAdulte.verrouillees.contains(nom); }

// A locked name gives no key, exactly as a key that cannot be opened, so the readers fall through
// to the system file without testing the lock themselves.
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
    bool ok = false;
    // A name missing from the file gives an empty string, which toInt rejects, so a missing value
    // and a malformed one both end as none.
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
    bool ok = false;
    // With a minimum of 1, "3" gives 3, while "0", "abc" and a missing setting give none. The text
    // is chosen before it is checked: a wrong value in the user's key does not bring back the
    // system file's.
    const int valeur = lireReglage(nom).value_or(QString()).toInt(&ok);
    return ok && valeur >= minimum ? std::optional(valeur) : std::nullopt;
}

// A fault of the adult's settings goes to the terminal and to the journal,
// where an adult finds it after a class has used the program.
void signalerFaute(const QString &ligne)
{
    std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData());
    journaliser(ligne);
}

} // namespace

void chargerReglagesSysteme()
{
    ReglagesAdulte = lireReglagesSysteme();
    for (const QString &erreur : ReglagesAdulte.erreurs)
        signalerFaute(erreur);
}

int verifierReglages()
{
    ReglagesAdulte = lireReglagesSysteme();
    QStringList fautes = ReglagesAdulte.erreurs;
    // Taken straight from the file's values and not through lireReglage: the check is about the
    // file, and a list in the user's key would hide the one to be checked.
    const QString enfants = ReglagesAdulte.valeurs.value(Textes::ValeurEnfants);
    for (const QString &erreur : lireEnfants(enfants).erreurs) {
        const QString ligne = Textes::ReglagesLigne.arg(ReglagesAdulte.lignes.value(Textes::ValeurEnfants)).arg(erreur);
        fautes << Textes::ReglagesFichier.arg(ReglagesAdulte.fichier, ligne);
    }
    for (const QString &faute : fautes)
        std::printf("%s\n", faute.toLocal8Bit().constData());
    if (fautes.isEmpty())
        std::printf("%s\n", (ReglagesAdulte.fichier.isEmpty() ? Textes::ReglagesAbsents
                                                              : Textes::ReglagesCorrects.arg(ReglagesAdulte.fichier))
                                .toLocal8Bit()
                                .constData());
    return fautes.isEmpty() ? 0 : 1;
}

std::optional<QString> lireReglage(const QString &nom)
{
    if (const std::optional<CleRegistre> cle = cleUtilisateur(nom)) {
        if (const std::optional<QString> texte = cle->lireTexte(nom))
            return texte->trimmed();
        // An integer in the key becomes decimal text, so callers handle one type: a stored 5 reads
        // as "5".
        if (const std::optional<int32_t> entier = cle->lireEntier(nom))
            return QString::number(*entier);
    }
    const auto valeur = ReglagesAdulte.valeurs.constFind(nom);
    return valeur == ReglagesAdulte.valeurs.cend() ? std::nullopt : std::optional(*valeur);
}

QList<Enfant> enfantsDuCompte()
{
    const ListeEnfants liste = lireEnfants(lireReglage(Textes::ValeurEnfants).value_or(QString()));
    for (const QString &erreur : liste.erreurs) {
        const QString &fichier = ReglagesAdulte.fichier;
        signalerFaute(fichier.isEmpty() ? erreur : Textes::ReglagesFichier.arg(fichier, erreur));
    }
    return liste.enfants;
}

DossiersDessins reglerEmplacements(const Emplacements &dossiers, const QList<Enfant> &enfants, const Enfant *enfant)
{
    Emplacements compte = dossiers;
    compte.systeme = ReglagesAdulte.fichier;
    // Only the children kept count here: a list whose names were all refused gives no class shelf.
    return dossiersDessins(compte, lireReglage(Textes::ValeurDessins).value_or(QString()), QDir::homePath(),
                           !enfants.isEmpty(), enfant);
}

// A missing setting is an empty optional, which equals no text, so the answer is then false.
bool quitterReserveAdulte() { return lireReglage(Textes::ValeurQuitter) == Textes::QuitterAdulte; }

bool reglageOui(const QString &nom)
{
    return lireReglage(nom).value_or(QString()).compare(Textes::Non, Qt::CaseInsensitive) != 0;
}

ReglesImpression lireReglesImpression()
{
    // A delay of 0 is accepted and refuses nothing; a copy limit starts at 1, so a 0 there is read
    // as no limit.
    return {lireReglage(Textes::ValeurImpression) != Textes::Non, entierAuMoins(Textes::ValeurDelaiImpression, 0),
            entierAuMoins(Textes::ValeurCopiesMax, 1)};
}

std::optional<QString> refusImpression(const ReglesImpression &regles, std::optional<qint64> depuisDerniere)
{
    if (!regles.permise)
        return Textes::ImpressionNonPermise;
    // Widened before the multiplication, because seconds above 2147483 would overflow 32 bits once
    // in milliseconds. With a delay of 60, a print after 59999 ms is refused and one after 60000
    // ms goes on.
    if (regles.delai && depuisDerniere && *depuisDerniere < qint64(*regles.delai) * 1000)
        return Textes::ImpressionTropTot;
    return std::nullopt;
}

std::optional<QDateTime> derniereImpression(const QString &etat, const QDateTime &maintenant)
{
    std::optional<Octets> octets;
    try {
        octets = lireFichierPrive(etat + NomDerniereImpression, TailleMaxDerniereImpression);
    } catch (const Erreur &) {
        return std::nullopt;
    }
    if (!octets)
        return std::nullopt;
    bool ok = false;
    // The bytes have no terminating zero, so their length is passed along; trimming removes the
    // newline that noterImpression writes after the number.
    const qint64 ms =
        QByteArray(reinterpret_cast<const char *>(octets->data()), qsizetype(octets->size())).trimmed().toLongLong(&ok);
    const QDateTime quand = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    // A failed conversion leaves ms at 0, a moment in 1970 that would pass as an earlier print; ok
    // is what turns it away.
    return ok && quand <= maintenant ? std::optional(quand) : std::nullopt;
}

void noterImpression(const QString &etat, const QDateTime &quand)
{
    // The folder is prepared first because the file is written inside it.
    preparerDossierPrive(etat);
    const QByteArray texte = QByteArray::number(quand.toMSecsSinceEpoch()) + '\n';
    ecrireFichierDurable(etat + NomDerniereImpression,
                         {std::span(reinterpret_cast<const uint8_t *>(texte.constData()), size_t(texte.size()))});
}

int copiesPermises(int demandees, std::optional<int> copiesMax)
{
    // Lowers a request and never raises it: 4 copies under a limit of 2 give 2, and 1 stays 1.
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
        // Tests whether a value exists, not what it is, so a stored 0 survives each quit. The
        // lookup includes the system file, whose value is thus not overridden by a 1 in the user's
        // key.
        if (!lireEntierReglage(Textes::ValeurAgrandir))
            ecrireEntierReglage(*cle, Textes::ValeurAgrandir, 1);
    }
    // The extension's key holds the name of the type, and that name is the key under which the
    // next line puts the description.
    ecrireValeurParDefaut(Textes::CleExtensionVlx, Textes::TypeVlx);
    ecrireValeurParDefaut(Textes::TypeVlx, Textes::DescriptionVlx);
    ecrireValeurParDefaut(Textes::CleCommandeVlx, commandeOuverture(Dossiers.programme));
    associerTypeVlx(Dossiers, Textes::DescriptionVlx);
}

QString commandeOuverture(const QString &repertoireProgramme)
{
    const QString programme = QDir::toNativeSeparators(repertoireProgramme + NomFichierProgramme);
    // Both arguments are put in by one call, so the %1 that replaces %2 is not itself replaced and
    // stays in the command as the mark for the opened file. Two chained calls would also misread a
    // path containing such a mark.
    return QStringLiteral("\"%1\" \"%2\"").arg(programme, QStringLiteral("%1"));
}

int lireAnnulations() { return entierAuMoins(Textes::ValeurAnnulations, 1).value_or(1); }

bool lireBalayage()
{
    return lireReglage(Textes::ValeurBalayage).value_or(Textes::Non).compare(Textes::Oui, Qt::CaseInsensitive) == 0;
}

int lireDelaiBalayage()
{
    const std::optional<int> delai = entierAuMoins(Textes::ValeurBalayageDelai, BalayageDelaiMin);
    // A delay above the maximum gives the default instead of being lowered to the maximum;
    // entierAuMoins has already turned away those below the minimum.
    return delai && *delai <= BalayageDelaiMax ? *delai : BalayageDelaiParDefaut;
}

bool lireClicProche()
{
    return lireReglage(Textes::ValeurClicProche).value_or(Textes::Oui).compare(Textes::Non, Qt::CaseInsensitive) != 0;
}
