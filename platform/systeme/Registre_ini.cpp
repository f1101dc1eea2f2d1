// The settings store kept in one INI file per root (see Registre.h). A key
// path becomes a QSettings group path; a key is present in the file as long
// as it, or a key below it, holds a value.
#include "platform/systeme/Registre.h"

#include "platform/systeme/DossiersUtilisateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

// Where a key's values are found, and nothing more: no file stays open between calls, as each read
// or write makes its own QSettings from these two texts.
struct CleRegistre::Interne {
    QString fichier;
    QString groupe;
};

namespace {

// The type is kept inside the stored text, so a text "dword:5" is written "sz:dword:5" and still
// reads back as a text.
const QString PrefixeEntier = QStringLiteral("dword:");
const QString PrefixeTexte = QStringLiteral("sz:");

QString fichierRacine(RacineRegistre racine)
{
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return dossier + u'/' + NomDossierZinnabel + u'/'
           + (racine == RacineRegistre::HkeyCurrentUser ? QStringLiteral("HKEY_CURRENT_USER.ini")
                                                        : QStringLiteral("HKEY_CLASSES_ROOT.ini"));
}

// Backslashes at the ends or doubled add no level: "\A\\B\" becomes "A/B".
QString groupeDe(const QString &chemin) { return chemin.split(u'\\', Qt::SkipEmptyParts).join(u'/'); }

QString nomDe(const QString &nomValeur) { return nomValeur.isEmpty() ? QStringLiteral("@") : nomValeur; }

// The file can be written: its folder exists or is made, and the file is, or
// can be made, a writable regular file.
bool inscriptible(const QString &fichier)
{
    const QFileInfo info(fichier);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    QFile f(fichier);
    // Append mode creates a missing file and leaves the content of an existing one alone, so the
    // test costs no settings.
    return f.open(QIODevice::Append);
}

bool groupeExiste(const QString &fichier, const QString &groupe)
{
    QSettings reglages(fichier, QSettings::IniFormat);
    reglages.beginGroup(groupe);
    // allKeys also goes down into the sub-groups, so a key with no value of its own is found
    // through those below it.
    return !reglages.allKeys().isEmpty();
}

std::optional<QString> valeurBrute(const CleRegistre::Interne &cle, const QString &nom, const QString &prefixe)
{
    QSettings reglages(cle.fichier, QSettings::IniFormat);
    reglages.beginGroup(cle.groupe);
    const QVariant valeur = reglages.value(nomDe(nom));
    // A missing value comes back as an invalid QVariant, and a line edited by hand with bare
    // commas as a string list; neither is a QString.
    if (valeur.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString texte = valeur.toString();
    if (!texte.startsWith(prefixe))
        return std::nullopt;
    return texte.mid(prefixe.size());
}

void ecrireBrut(const CleRegistre::Interne &cle, const QString &nom, const QString &texte)
{
    QSettings reglages(cle.fichier, QSettings::IniFormat);
    reglages.beginGroup(cle.groupe);
    reglages.setValue(nomDe(nom), texte);
    reglages.sync();
}

} // namespace

CleRegistre::CleRegistre(std::unique_ptr<Interne> interne) : interne_(std::move(interne)) {}
// The moves and the destructor are defined here, where Interne is complete, as unique_ptr needs
// that to delete it. A key that has been moved from holds no Interne: it may be assigned to or
// destroyed, but not read or written.
CleRegistre::CleRegistre(CleRegistre &&) noexcept = default;
CleRegistre &CleRegistre::operator=(CleRegistre &&) noexcept = default;
CleRegistre::~CleRegistre() = default;

std::optional<CleRegistre> CleRegistre::ouvrir(RacineRegistre racine, const QString &chemin)
{
    const QString fichier = fichierRacine(racine);
    const QString groupe = groupeDe(chemin);
    if (!QFileInfo(fichier).isFile() || !groupeExiste(fichier, groupe))
        return std::nullopt;
    return CleRegistre(std::make_unique<Interne>(Interne{fichier, groupe}));
}

// Makes the file at most and writes nothing for the key itself: until a value is stored in it or
// below it, ouvrir does not find the key.
std::optional<CleRegistre> CleRegistre::creer(RacineRegistre racine, const QString &chemin)
{
    const QString fichier = fichierRacine(racine);
    if (!inscriptible(fichier))
        return std::nullopt;
    return CleRegistre(std::make_unique<Interne>(Interne{fichier, groupeDe(chemin)}));
}

std::optional<int32_t> CleRegistre::lireEntier(const QString &nom) const
{
    const std::optional<QString> chiffres = valeurBrute(*interne_, nom, PrefixeEntier);
    // Eight hexadecimal digits fill 32 bits; a longer text is refused even if its leading digits
    // are zeros.
    if (!chiffres || chiffres->isEmpty() || chiffres->size() > 8)
        return std::nullopt;
    bool ok = false;
    // Read as unsigned because a negative number is stored as its bit pattern: "ffffffff" gives
    // 4294967295, which the cast turns into -1.
    const uint32_t valeur = chiffres->toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<int32_t>(valeur);
}

std::optional<QString> CleRegistre::lireTexte(const QString &nom) const
{
    return valeurBrute(*interne_, nom, PrefixeTexte);
}

void CleRegistre::ecrireEntier(const QString &nom, int32_t valeur)
{
    // The cast to unsigned keeps a minus sign out of the digits, and the padding makes them eight:
    // 282 is written "dword:0000011a" and -1 "dword:ffffffff".
    ecrireBrut(*interne_, nom,
               PrefixeEntier + QStringLiteral("%1").arg(static_cast<uint32_t>(valeur), 8, 16, QLatin1Char('0')));
}

void CleRegistre::ecrireTexte(const QString &nom, const QString &valeur)
{
    ecrireBrut(*interne_, nom, PrefixeTexte + valeur);
}
