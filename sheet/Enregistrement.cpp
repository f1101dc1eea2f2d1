#include "sheet/Enregistrement.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

QString extensionDuFiltre(int entree) { return entree == 1 ? QStringLiteral(".VLX") : QStringLiteral(".BMP"); }

QString nomAvecExtension(const QString &nom, const QString &extension)
{
#ifdef Q_OS_WIN
    const qsizetype separateur = std::max({nom.lastIndexOf(u'\\'), nom.lastIndexOf(u'/'), nom.lastIndexOf(u':')});
#else
    const qsizetype separateur = nom.lastIndexOf(u'/');
#endif
    const qsizetype point = nom.lastIndexOf(u'.');
    return (point > separateur ? nom.left(point) : nom) + extension;
}

bool imprimerFeuille(QPagedPaintDevice &imprimante, const Bitmap &image)
{
    QPainter p;
    if (!p.begin(&imprimante))
        return false;
    image.dessiner(p, QRectF(0, 0, LargeurImpression, HauteurImpression), image.rect());
    return p.end();
}
