#include "shell/Reglages.h"

#include "globales/Globales.h"
#include "platform/AssociationBureau.h"
#include "platform/Chemins.h"
#include "platform/Registre.h"
#include "platform/Textes.h"

#include <QDir>

namespace {

constexpr RacineRegistre Utilisateur = RacineRegistre::HkeyCurrentUser;
constexpr RacineRegistre Classes = RacineRegistre::HkeyClassesRoot;

void ecrireValeurParDefaut(const QString &chemin, const QString &valeur)
{
    if (std::optional<CleRegistre> cle = CleRegistre::creer(Classes, chemin))
        cle->ecrireTexte(QString(), valeur);
}

} // namespace

void LireReglages(QPoint placeParDefaut)
{
    PaletteXpos = placeParDefaut.x();
    PaletteYpos = placeParDefaut.y();
    if (const std::optional<CleRegistre> cle = CleRegistre::ouvrir(Utilisateur, Textes::CleReglages)) {
        PaletteXpos = cle->lireEntier(Textes::ValeurPaletteXpos).value_or(placeParDefaut.x());
        PaletteYpos = cle->lireEntier(Textes::ValeurPaletteYpos).value_or(placeParDefaut.y());
    }
}

bool lireAgrandir()
{
    const std::optional<CleRegistre> cle = CleRegistre::ouvrir(Utilisateur, Textes::CleReglages);
    return !cle || cle->lireEntier(Textes::ValeurAgrandir).value_or(1) != 0;
}

void EnregistrerReglages(QPoint placePalette)
{
    if (std::optional<CleRegistre> cle = CleRegistre::creer(Utilisateur, Textes::CleReglages)) {
        cle->ecrireEntier(Textes::ValeurPaletteXpos, placePalette.x());
        cle->ecrireEntier(Textes::ValeurPaletteYpos, placePalette.y());
        if (!cle->lireEntier(Textes::ValeurAgrandir))
            cle->ecrireEntier(Textes::ValeurAgrandir, 1);
    }
    ecrireValeurParDefaut(Textes::CleExtensionVlx, Textes::TypeVlx);
    ecrireValeurParDefaut(Textes::TypeVlx, Textes::DescriptionVlx);
    ecrireValeurParDefaut(Textes::CleCommandeVlx, commandeOuverture(Dossiers.programme));
    associerTypeVlx(Dossiers, Textes::DescriptionVlx);
}

QString commandeOuverture(const QString &repertoireProgramme)
{
    const QString programme = QDir::toNativeSeparators(repertoireProgramme + NomFichierProgramme);
    return QStringLiteral("\"%1\" \"%2\"").arg(programme, QStringLiteral("%1"));
}
