// Renders the colouring pages into the program's Images folder:
//   zinna-dessins DOSSIER_SVG DOSSIER_IMAGES
// Each page.svg becomes page.vlx, a 1-bit bitmap file, only when that file is
// missing: a drawing a child has coloured is never replaced by a rebuild.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/valeurs/Erreur.h"
#include "resources/Dessins.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zinna-dessins DOSSIER_SVG DOSSIER_IMAGES\n");
        return 2;
    }
    const QDir sources(args[1]);
    const QDir images(args[2]);
    if (!images.mkpath(QStringLiteral(".")))
        return 1;
    for (const QFileInfo &svg : sources.entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const QString cible = images.filePath(svg.completeBaseName() + QStringLiteral(".vlx"));
        if (QFileInfo::exists(cible))
            continue;
        const Bitmap dessin = rendreDessin(svg.filePath());
        if (dessin.vide()) {
            std::fprintf(stderr, "%s: dessin illisible\n", qPrintable(svg.filePath()));
            return 1;
        }
        try {
            ecrireBitmap(dessin, cible);
        } catch (const Erreur &erreur) {
            std::fprintf(stderr, "%s\n", erreur.what());
            return 1;
        }
    }
    return 0;
}
