#pragma once
// The settings store, in the form of the desktop's registry: two roots, keys
// named by paths whose parts are joined by backslashes, and in each key values
// that are 32-bit integers or texts. A value with an empty name is the key's
// default value.
//
// On Windows this is the system registry. Elsewhere each root is one INI file
// in the user's configuration folder (XDG_CONFIG_HOME, else ~/.config):
// zinnabel/HKEY_CURRENT_USER.ini and zinnabel/HKEY_CLASSES_ROOT.ini, with the
// same key paths and value names; a value is stored with its type, as
// "dword:0000011a" or "sz:text", and the default value is named "@".
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// The roots, named apart from the system's own macros HKEY_CURRENT_USER and
// HKEY_CLASSES_ROOT.
enum class RacineRegistre { HkeyCurrentUser, HkeyClassesRoot };

class CleRegistre {
public:
    // An existing key; nothing is created. None when the key does not exist.
    static std::optional<CleRegistre> ouvrir(RacineRegistre racine, const QString &chemin);
    // The key, created with every missing key above it; none when it can be
    // neither opened nor created (the store cannot be written).
    static std::optional<CleRegistre> creer(RacineRegistre racine, const QString &chemin);

    CleRegistre(CleRegistre &&) noexcept;
    CleRegistre &operator=(CleRegistre &&) noexcept;
    ~CleRegistre();

    // None when the value is missing or is not of that type.
    std::optional<int32_t> lireEntier(const QString &nom) const;
    std::optional<QString> lireTexte(const QString &nom) const;
    // A write that the store refuses is lost without a word.
    void ecrireEntier(const QString &nom, int32_t valeur);
    void ecrireTexte(const QString &nom, const QString &valeur);

    struct Interne;

private:
    explicit CleRegistre(std::unique_ptr<Interne> interne);
    std::unique_ptr<Interne> interne_;
};
