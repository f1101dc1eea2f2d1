// The settings store on Windows: the system registry itself (see Registre.h).
#include "platform/systeme/Registre.h"

#include <windows.h>

#include <vector>

// Sole owner of the open key: CleRegistre holds it through a unique_ptr, so a move hands the
// handle over and it is closed once.
struct CleRegistre::Interne {
    HKEY cle = nullptr;
    ~Interne()
    {
        // The handle stays null when opening or creating the key failed; there is nothing to close
        // then.
        if (cle)
            RegCloseKey(cle);
    }
};

namespace {

HKEY racineSysteme(RacineRegistre racine)
{
    return racine == RacineRegistre::HkeyCurrentUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
}

// The pointer looks into the QString's own buffer, so it lasts only as long as that string stays
// alive and unchanged. The cast holds because wchar_t is 16 bits on Windows.
LPCWSTR large(const QString &texte) { return reinterpret_cast<LPCWSTR>(texte.utf16()); }

} // namespace

CleRegistre::CleRegistre(std::unique_ptr<Interne> interne) : interne_(std::move(interne)) {}
CleRegistre::CleRegistre(CleRegistre &&) noexcept = default;
CleRegistre &CleRegistre::operator=(CleRegistre &&) noexcept = default;
CleRegistre::~CleRegistre() = default;

std::optional<CleRegistre> CleRegistre::ouvrir(RacineRegistre racine, const QString &chemin)
{
    auto interne = std::make_unique<Interne>();
    // KEY_READ gives no right to write: a key meant for ecrireEntier or ecrireTexte must come from
    // creer.
    if (RegOpenKeyExW(racineSysteme(racine), large(chemin), 0, KEY_READ, &interne->cle) != ERROR_SUCCESS)
        return std::nullopt;
    return CleRegistre(std::move(interne));
}

std::optional<CleRegistre> CleRegistre::creer(RacineRegistre racine, const QString &chemin)
{
    auto interne = std::make_unique<Interne>();
    if (RegCreateKeyExW(racineSysteme(racine), large(chemin), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                        nullptr, &interne->cle, nullptr)
        != ERROR_SUCCESS)
        return std::nullopt;
    return CleRegistre(std::move(interne));
}

std::optional<int32_t> CleRegistre::lireEntier(const QString &nom) const
{
    DWORD type = 0;
    DWORD valeur = 0;
    DWORD taille = sizeof valeur;
    // A value of another type counts as absent. The bits are kept, so a stored 0xFFFFFFFF comes
    // back as -1.
    if (RegQueryValueExW(interne_->cle, large(nom), nullptr, &type, reinterpret_cast<LPBYTE>(&valeur), &taille)
            != ERROR_SUCCESS
        || type != REG_DWORD || taille != sizeof valeur)
        return std::nullopt;
    return static_cast<int32_t>(valeur);
}

std::optional<QString> CleRegistre::lireTexte(const QString &nom) const
{
    DWORD type = 0;
    DWORD taille = 0;
    if (RegQueryValueExW(interne_->cle, large(nom), nullptr, &type, nullptr, &taille) != ERROR_SUCCESS
        || type != REG_SZ)
        return std::nullopt;
    // The registry may hold a text without its final zero, hence the extra element: "oui" stored
    // with its zero takes 8 bytes and gets 5 elements.
    std::vector<wchar_t> texte(taille / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(interne_->cle, large(nom), nullptr, &type, reinterpret_cast<LPBYTE>(texte.data()), &taille)
            != ERROR_SUCCESS
        || type != REG_SZ)
        return std::nullopt;
    return QString::fromWCharArray(texte.data());
}

void CleRegistre::ecrireEntier(const QString &nom, int32_t valeur)
{
    const DWORD mot = static_cast<DWORD>(valeur);
    RegSetValueExW(interne_->cle, large(nom), 0, REG_DWORD, reinterpret_cast<const BYTE *>(&mot), sizeof mot);
}

void CleRegistre::ecrireTexte(const QString &nom, const QString &valeur)
{
    // Counted in bytes with the final zero: "oui" gives (3 + 1) * 2 = 8.
    const DWORD octets = static_cast<DWORD>((valeur.size() + 1) * sizeof(wchar_t));
    RegSetValueExW(interne_->cle, large(nom), 0, REG_SZ, reinterpret_cast<const BYTE *>(valeur.utf16()), octets);
}
