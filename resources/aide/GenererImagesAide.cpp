// Renders the pictures the help pages show, from the program's own artwork:
//   zinna-images-aide DOSSIER
// bouton01.png to bouton11.png (the released buttons) and logo.png, each
// written only when missing, like the colouring pages.
#include "resources/Artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool ecrireSiAbsente(const QImage &image, const QString &nom)
{
    if (QFileInfo::exists(nom))
        return true;
    if (image.save(nom, "PNG"))
        return true;
    std::fprintf(stderr, "%s: écriture impossible\n", qPrintable(nom));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zinna-images-aide DOSSIER\n");
        return 2;
    }
    const QDir dossier(args[1]);
    if (!dossier.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = ecrireSiAbsente(Artwork::logoVorelund(false), dossier.filePath(QStringLiteral("logo.png")));
    for (int n = 1; n <= NombreBoutons; ++n)
        ok = ecrireSiAbsente(Artwork::bouton(n, false),
                             dossier.filePath(QStringLiteral("bouton%1.png").arg(n, 2, 10, QLatin1Char('0'))))
             && ok;
    return ok ? 0 : 1;
}
