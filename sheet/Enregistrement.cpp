#include "sheet/Enregistrement.h"

#include "platform/bmp/EcritureBitmap.h"
#include "platform/cache/CacheVignettes.h"

#include <QPagedPaintDevice>
#include <QPainter>

QString extensionDuFiltre(int entree) { return entree == 1 ? QStringLiteral(".VLX") : QStringLiteral(".BMP"); }

void enregistrerFeuille(const Bitmap &image, const QString &nom)
{
    ecrireBitmap(image, nom);
    oublierVignettes(nom);
}

bool imprimerFeuille(QPagedPaintDevice &imprimante, const Bitmap &image)
{
    QPainter p;
    if (!p.begin(&imprimante))
        return false;
    image.dessiner(p, QRectF(0, 0, LargeurImpression, HauteurImpression), image.rect());
    return p.end();
}
