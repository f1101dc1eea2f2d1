// zinna-vignette-qt -s SIZE IN OUT.png: the thumbnailer zinna-vignette for
// the pictures Qt draws (metafiles and icons), which it hands over with its
// command line. Writes OUT, a PNG of the picture in IN (a path or a file://
// URI) fitted into a square of SIZE pixels, made as the open dialog makes
// its small pictures. Exits 1 when IN cannot be read, 2 on a wrong command
// line. Runs away from any display.
#include "platform/cache/CacheVignettes.h"
#include "platform/Fichiers.h"
#include "sheet/Conversion_Fichiers.h"
#include "sheet/Vignettes.h"

#include <QGuiApplication>
#include <QUrl>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

namespace {

// Thumbnails of the desktop go up to 1024 pixels.
constexpr int CoteMax = 1024;

int usage()
{
    std::fputs("usage: zinna-vignette-qt -s TAILLE ENTREE SORTIE.png\n", stderr);
    return 2;
}

QString cheminDe(const QString &entree)
{
    return entree.startsWith(QLatin1String("file:")) ? QUrl(entree).toLocalFile() : entree;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 || std::string_view(argv[1]) != "-s")
        return usage();
    bool nombre = false;
    const int cote = QString::fromLocal8Bit(argv[2]).toInt(&nombre);
    if (!nombre || cote < 1 || cote > CoteMax)
        return usage();
    const QString entree = cheminDe(QString::fromLocal8Bit(argv[3]));
    const QString sortie = QString::fromLocal8Bit(argv[4]);
    // Only a metafile's text needs the fonts of a GUI application: the other
    // kinds start at once without one. A thumbnailer draws in memory only,
    // never on the session's display.
    std::optional<QGuiApplication> application;
    const QString type = typeFichier(entree);
    if (type == QLatin1String("WMF") || type == QLatin1String("EMF")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    }
    const QImage image = vignette(entree, cote, pixelsParPouceEcran());
    if (image.isNull()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(entree + QStringLiteral(" : image illisible")));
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
