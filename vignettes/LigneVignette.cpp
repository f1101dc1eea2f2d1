/*
 * Turns a thumbnailer's arguments into a checked command. lireCommandeVignette tests the count
 * before it reads any argument, then the size, and hands IN to cheminDeVignette. Two failures stay
 * apart: a wrong line gives no command at all, while an unusable IN gives a command without a
 * path. No state is kept between calls.
 */
#include "vignettes/LigneVignette.h"

#include <charconv>
#include <cstdio>

namespace {

// Thumbnails of the desktop go up to 1024 pixels.
constexpr int CoteMax = 1024;

std::optional<int> nombre(std::string_view texte)
{
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // from_chars stops at the first character that is no digit: "12a" gives 12 with `fin` on the
    // "a", and is refused.
    if (erreur != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return valeur;
}

std::optional<int> chiffreHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

std::optional<std::string> cheminDeVignette(std::string_view entree)
{
    if (!entree.starts_with("file:"))
        return std::string(entree);
    entree.remove_prefix(5);
    if (entree.starts_with("//")) {
        entree.remove_prefix(2);
        const size_t barre = entree.find('/');
        if (barre == std::string_view::npos || (barre != 0 && entree.substr(0, barre) != "localhost"))
            return std::nullopt;
        entree.remove_prefix(barre);
    }
    std::string chemin;
    for (size_t i = 0; i < entree.size(); ++i) {
        if (entree[i] != '%') {
            chemin += entree[i];
            continue;
        }
        const auto fort = i + 2 < entree.size() ? chiffreHexa(entree[i + 1]) : std::nullopt;
        const auto faible = i + 2 < entree.size() ? chiffreHexa(entree[i + 2]) : std::nullopt;
        // "%20" adds 2 * 16 + 0 = 32, a space. "%00" is refused because a null byte would end the
        // path early for C functions.
        if (!fort || !faible || (*fort == 0 && *faible == 0))
            return std::nullopt;
        chemin += char(*fort * 16 + *faible);
        i += 2;
    }
    return chemin;
}

std::optional<CommandeVignette> lireCommandeVignette(int argc, const char *const *argv)
{
    if (argc != 5 || std::string_view(argv[1]) != "-s")
        return std::nullopt;
    const std::optional<int> cote = nombre(argv[2]);
    if (!cote || *cote < 1 || *cote > CoteMax)
        return std::nullopt;
    return CommandeVignette{*cote, cheminDeVignette(argv[3]), argv[4]};
}

int usageVignette(const char *programme)
{
    std::fprintf(stderr, "usage: %s -s TAILLE ENTREE SORTIE.png\n", programme);
    return 2;
}
