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
#include "platform/codecs/png/EcriturePng.h"
#include "platform/fichiers/EcritureFichier.h"
#include "platform/fichiers/FichiersBruts.h"
#include "vignettes/LigneVignette.h"
#include "vignettes/Reduction.h"

#include <climits>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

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
        for (const std::string &aide :
             {dossier + "zinna-vignette-qt", dossier + ZINNA_BIBLIOTHEQUE_RELATIVE "/zinna-vignette-qt"}) {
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
    const std::optional<CommandeVignette> commande = lireCommandeVignette(argc, argv);
    if (!commande)
        return usageVignette("zinna-vignette");
    const std::optional<std::string> &entree = commande->entree;
    const std::string type = entree ? typeDeNom(*entree) : std::string();
    if (type == "WMF" || type == "EMF" || type == "ICO")
        return passerAQt(argv);
    Bitmap petite;
    try {
        if (entree && reductibleSansQt(type))
            petite = reduireFichier(ProjectionFichier(*entree).octets(), type, commande->cote);
    } catch (const std::exception &) {
        petite = Bitmap();
    }
    if (petite.vide()) {
        std::fprintf(stderr, "%s : image illisible\n", argv[3]);
        return 1;
    }
    try {
        ecrireFichier(commande->sortie, {ecrirePng(pixelsDe(petite))}, ModeEcriture::Neuf);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
