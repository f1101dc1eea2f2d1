// zinna-convertir IN OUT: reads IN through the program's picture loader and
// writes OUT with its bitmap writer, exactly as the program would save it.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "sheet/Conversion_Fichiers.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: zinna-convertir IN OUT\n", stderr);
        return 2;
    }
    try {
        const std::optional<Bitmap> image = ConvertirFichier(arguments[1]);
        if (!image) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(arguments[1] + QStringLiteral(" : fichier absent")));
            return 1;
        }
        ecrireBitmap(*image, arguments[2]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
