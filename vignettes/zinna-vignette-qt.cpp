// zinna-vignette-qt -s SIZE IN OUT.png: the thumbnailer zinna-vignette for
// the pictures Qt draws (metafiles and icons), which it hands over with its
// command line. Writes OUT, a PNG of the picture in IN (a path or a file://
// URI) fitted into a square of SIZE pixels, made as the open dialog makes
// its small pictures. Exits 1 when IN cannot be read, 2 on a wrong command
// line. Runs away from any display.
#include "platform/cache/CacheVignettes.h"
#include "platform/systeme/Fichiers.h"
#include "sheet/Conversion_Fichiers.h"
#include "vignettes/LigneVignette.h"
#include "vignettes/Vignettes.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

int main(int argc, char **argv)
{
    const std::optional<CommandeVignette> commande = lireCommandeVignette(argc, argv);
    if (!commande)
        return usageVignette("zinna-vignette-qt");
    const QString entree = QFile::decodeName(commande->entree.value_or(std::string()).c_str());
    const QString sortie = QFile::decodeName(commande->sortie.c_str());
    // Only a metafile's text needs the fonts of a GUI application: the other
    // kinds start at once without one. A thumbnailer draws in memory only,
    // never on the session's display.
    std::optional<QGuiApplication> application;
    const QString type = typeFichier(entree);
    if (type == QLatin1String("WMF") || type == QLatin1String("EMF")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    }
    const QImage image = commande->entree ? vignette(entree, commande->cote, pixelsParPouceEcran()) : QImage();
    if (image.isNull()) {
        std::fprintf(stderr, "%s : image illisible\n", argv[3]);
        return 1;
    }
    try {
        ecrireFichier(sortie, ecrirePng(image), ModeEcriture::Neuf);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
