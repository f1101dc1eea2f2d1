// zinna-vignette -s SIZE IN OUT.png: the desktop's thumbnailer for the
// program's pictures. Writes OUT, a PNG of the picture in IN (a path or a
// file:// URI) fitted into a square of SIZE pixels, made as the open dialog
// makes its small pictures. Exits 1 when IN cannot be read, 2 on a wrong
// command line. File managers run it as their .thumbnailer entry says:
// "zinna-vignette -s %s %i %o", away from any display.
//
// A file manager starts it once for every picture of a folder, so it links no
// Qt: loading Qt's libraries would take longer than making the small picture
// of a photo. JPEG files and bitmaps are made here; metafiles and icons, which
// Qt draws, are handed with the same command line to zinna-vignette-qt.
#include "platform/EcritureFichier.h"
#include "platform/FichiersBruts.h"
#include "platform/cache/EcriturePng.h"
#include "sheet/Reduction.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Thumbnails of the desktop go up to 1024 pixels.
constexpr int CoteMax = 1024;

int usage()
{
    std::fputs("usage: zinna-vignette -s TAILLE ENTREE SORTIE.png\n", stderr);
    return 2;
}

std::optional<int> nombre(std::string_view texte)
{
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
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

// The local path of IN: a path as it stands, or a file:// URI (of no host or
// of localhost) with its %XX escapes decoded. Nothing for another host or a
// broken escape.
std::optional<std::string> cheminDe(std::string_view entree)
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
        if (!fort || !faible || (*fort == 0 && *faible == 0))
            return std::nullopt;
        chemin += char(*fort * 16 + *faible);
        i += 2;
    }
    return chemin;
}

// Runs zinna-vignette-qt with this command line in place of this program: it
// stands beside this one in a build, with the program's private files once
// installed. Returns only when it cannot be run.
int passerAQt(char **argv)
{
    char moi[PATH_MAX];
    const ssize_t taille = ::readlink("/proc/self/exe", moi, sizeof moi - 1);
    if (taille > 0) {
        const std::string lien(moi, size_t(taille));
        const std::string dossier = lien.substr(0, lien.rfind('/') + 1);
        for (const std::string &aide : {dossier + "zinna-vignette-qt",
                                        dossier + ZINNA_BIBLIOTHEQUE_RELATIVE "/zinna-vignette-qt"}) {
            argv[0] = const_cast<char *>(aide.c_str());
            ::execv(aide.c_str(), argv);
        }
    }
    std::fputs("zinna-vignette : zinna-vignette-qt est introuvable\n", stderr);
    return 1;
}

// The PNG pixels of a small picture of 32 bits.
PixelsPng pixelsDe(const Bitmap &petite)
{
    return {petite.largeur(), petite.hauteur(), petite.ligne(0), petite.octetsParLigne(), false};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 || std::string_view(argv[1]) != "-s")
        return usage();
    const std::optional<int> cote = nombre(argv[2]);
    if (!cote || *cote < 1 || *cote > CoteMax)
        return usage();
    const std::optional<std::string> entree = cheminDe(argv[3]);
    const std::string type = entree ? typeDeNom(*entree) : std::string();
    if (type == "WMF" || type == "EMF" || type == "ICO")
        return passerAQt(argv);
    Bitmap petite;
    try {
        if (entree && reductibleSansQt(type))
            petite = reduireFichier(ProjectionFichier(*entree).octets(), type, *cote);
    } catch (const std::exception &) {
        petite = Bitmap();
    }
    if (petite.vide()) {
        std::fprintf(stderr, "%s : image illisible\n", argv[3]);
        return 1;
    }
    try {
        ecrireFichier(argv[4], {ecrirePng(pixelsDe(petite))}, ModeEcriture::Neuf);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
