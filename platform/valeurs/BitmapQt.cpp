/*
 * Draws bitmaps through Qt and converts them both ways. Drawing first tries a QImage laid directly
 * over the bitmap's rows; a form with no matching layout has just the part to be drawn converted,
 * pixel by pixel. The two full conversions copy every pixel, so their results do not depend on the
 * source's lifetime.
 */
#include "platform/valeurs/BitmapQt.h"

#include <QPainter>

namespace {

// A Qt image on the picture's own rows when Qt has a layout matching the
// stored one; a null image otherwise.
QImage vueQt(const Bitmap &image)
{
    const FormatPixel &format = image.format();
    const auto m = format.masquesEffectifs();
    QImage::Format forme = QImage::Format_Invalid;
    switch (format.bitsParPixel) {
    case 1:
    case 4:
    case 8: forme = QImage::Format_Indexed8; break;
    // The masks compared have the defaults filled in, so a 16-bit picture without masks matches
    // 5-5-5 too.
    case 16:
        if (m == std::array<uint32_t, 3>{0x7C00, 0x03E0, 0x001F})
            forme = QImage::Format_RGB555;
        else if (m == std::array<uint32_t, 3>{0xF800, 0x07E0, 0x001F})
            forme = QImage::Format_RGB16;
        break;
    case 24: forme = QImage::Format_BGR888; break;
    case 32:
        if (m == std::array<uint32_t, 3>{0x00FF0000, 0x0000FF00, 0x000000FF})
            forme = QImage::Format_RGB32;
        break;
    }
    if (forme == QImage::Format_Invalid || image.vide())
        return {};
    // The view borrows the rows: the bitmap must outlive it and keep its buffer in place.
    QImage vue(image.ligne(0), image.largeur(), image.hauteur(), image.octetsParLigne(), forme);
    if (forme == QImage::Format_Indexed8) {
        // Entries past the end of a short table stay black, as in Bitmap::couleurDe: with 2
        // colours, index 5 draws black.
        QList<QRgb> table(256, qRgb(0, 0, 0));
        for (size_t i = 0; i < format.tableCouleurs.size() && i < 256; ++i)
            table[qsizetype(i)] = format.tableCouleurs[i].versQRgb();
        vue.setColorTable(table);
    }
    return vue;
}

} // namespace

QRect rectangleDe(const Bitmap &image) { return QRect(0, 0, image.largeur(), image.hauteur()); }

void dessiner(const Bitmap &image, QPainter &p, const QRectF &cible, const QRect &source)
{
    // Only the source is cut to the picture, not the target: a caller keeps the scale by cutting
    // both alike beforehand, as VueImage::paintEvent does.
    const QRect zone = source & rectangleDe(image);
    if (zone.isEmpty())
        return;
    const QImage vue = vueQt(image);
    if (!vue.isNull()) {
        p.drawImage(cible, vue, zone);
        return;
    }
    // No Qt layout for this form: convert just the pixels to be drawn.
    QImage morceau(zone.size(), QImage::Format_RGB32);
    for (int y = 0; y < zone.height(); ++y) {
        auto *sortie = reinterpret_cast<QRgb *>(morceau.scanLine(y));
        for (int x = 0; x < zone.width(); ++x)
            sortie[x] = image.pixel(zone.x() + x, zone.y() + y).versQRgb();
    }
    p.drawImage(cible, morceau);
}

QImage versImageQt(const Bitmap &image)
{
    QImage resultat(image.largeur(), image.hauteur(), QImage::Format_RGB32);
    for (int y = 0; y < image.hauteur(); ++y) {
        auto *sortie = reinterpret_cast<QRgb *>(resultat.scanLine(y));
        for (int x = 0; x < image.largeur(); ++x)
            sortie[x] = image.pixel(x, y).versQRgb();
    }
    return resultat;
}

Bitmap depuisImageQt(const QImage &image)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    Bitmap resultat(source.width(), source.height());
    for (int y = 0; y < resultat.hauteur(); ++y) {
        const auto *entree = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uint8_t *sortie = resultat.ligne(y);
        for (int x = 0; x < resultat.largeur(); ++x) {
            // The default 24-bit form stores blue first: 0xFFFF8000 becomes the bytes 00, 80, FF.
            sortie[3 * x] = uint8_t(qBlue(entree[x]));
            sortie[3 * x + 1] = uint8_t(qGreen(entree[x]));
            sortie[3 * x + 2] = uint8_t(qRed(entree[x]));
        }
    }
    return resultat;
}
