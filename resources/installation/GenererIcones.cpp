// Renders the program's icon at the sizes of the desktop's icon theme:
//   zinna-icones ICONE.svg DOSSIER
// writes DOSSIER/<n>x<n>/apps/zinnabel.png for each size below, the layout
// of share/icons/hicolor/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
constexpr int Tailles[] = {16, 22, 24, 32, 48, 64, 128, 256};
}

int main(int argc, char **argv)
{
    // Set before the application object is built, because Qt chooses its platform plugin in that
    // constructor; "offscreen" lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zinna-icones ICONE.svg DOSSIER\n");
        return 2;
    }
    QSvgRenderer icone(args[1]);
    if (!icone.isValid()) {
        std::fprintf(stderr, "%s: image SVG illisible\n", qPrintable(args[1]));
        return 1;
    }
    for (const int taille : Tailles) {
        // Both %2 marks take the same number, so size 16 gives DOSSIER/16x16/apps.
        const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(taille);
        QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without this fill they would show wherever the icon
        // is transparent.
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        icone.render(&peintre);
        peintre.end();
        // mkpath also succeeds on a folder that already exists, so a second run simply writes the
        // pictures again.
        if (!QDir().mkpath(dossier) || !image.save(dossier + QStringLiteral("/zinnabel.png"), "PNG")) {
            std::fprintf(stderr, "%s: écriture impossible\n", qPrintable(dossier));
            return 1;
        }
    }
    return 0;
}
