#include "sheet/Vignettes.h"

#include "sheet/Conversion_Fichiers.h"

#include <exception>

QImage vignette(const QString &nom, int cote, double pixelsParPouce)
{
    try {
        const std::optional<Bitmap> image = ConvertirFichier(nom, pixelsParPouce);
        if (!image || image->largeur() <= 0 || image->hauteur() <= 0)
            return {};
        QImage qt = image->versImageQt();
        if (qt.width() > cote || qt.height() > cote)
            qt = qt.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return qt;
    } catch (const std::exception &) {
        return {};
    }
}
