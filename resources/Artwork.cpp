#include "resources/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

// The SVG sources are compiled into this static library; its resources have to
// be registered by hand, since no code of the program refers to them.
static void chargerSvg()
{
    Q_INIT_RESOURCE(artwork);
}

namespace Artwork {
namespace {

// An SVG of the resources drawn on a transparent picture of the given size.
QImage calque(const QString &nom, QSize taille)
{
    static const bool charge = (chargerSvg(), true);
    Q_UNUSED(charge);
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(QStringLiteral(":/artwork/") + nom);
    QPainter peintre(&image);
    rendu.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    return image;
}

// A layer drawn over a picture at a given offset.
void poser(QImage &dessous, const QImage &dessus, QPoint decalage = {})
{
    QPainter peintre(&dessous);
    peintre.drawImage(decalage, dessus);
}

// Darkens the drawn pixels of a layer a little, leaving its see-through ones.
QImage assombri(QImage calqueSvg)
{
    QPainter peintre(&calqueSvg);
    peintre.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    peintre.fillRect(calqueSvg.rect(), QColor(120, 70, 0, 28));
    return calqueSvg;
}

const QImage &fondEnCache()
{
    static const QImage image = [] {
        QImage resultat(TailleFond, QImage::Format_RGB32);
        resultat.fill(Qt::white);
        poser(resultat, calque(QStringLiteral("fond.svg"), TailleFond));
        return resultat;
    }();
    return image;
}

} // namespace

QImage fond()
{
    return fondEnCache();
}

QImage fond(qreal ratio)
{
    if (ratio <= 1.0)
        return fondEnCache();
    const QSize taille = (QSizeF(TailleFond) * ratio).toSize();
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    poser(image, calque(QStringLiteral("fond.svg"), taille));
    image.setDevicePixelRatio(ratio);
    return image;
}

// A button is its key top over the backdrop it covers, with its icon; pressed,
// the key top is the sunken one and the icon moves one pixel down and right.
QImage bouton(int numero, bool enfonce)
{
    if (numero < 1 || numero > NombreBoutons)
        return {};
    QImage image = fondEnCache().copy(QRect(placeBouton(numero), TailleBouton));
    poser(image, calque(enfonce ? QStringLiteral("touche_enfoncee.svg") : QStringLiteral("touche.svg"), TailleBouton));
    const QString icone = QStringLiteral("icone%1.svg").arg(numero, 2, 10, QLatin1Char('0'));
    poser(image, calque(icone, TailleBouton), enfonce ? QPoint(1, 1) : QPoint());
    return image;
}

QImage logoVorelund(bool enfonce)
{
    QImage image = fondEnCache().copy(QRect(PlaceLogo, TailleLogo));
    const QImage logo = calque(QStringLiteral("vorelund.svg"), TailleLogo);
    if (enfonce)
        poser(image, assombri(logo), QPoint(1, 1));
    else
        poser(image, logo);
    return image;
}

// Anti-aliased edges would blend the artwork with the background, so a pixel
// is either artwork (at least half covered, in its own colour) or key colour;
// an artwork pixel that happens to equal the key colour is nudged off it.
QImage splash()
{
    const QImage dessin = calque(QStringLiteral("splash.svg"), TailleSplash)
                              .convertToFormat(QImage::Format_ARGB32);
    QImage image(TailleSplash, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *entree = reinterpret_cast<const QRgb *>(dessin.constScanLine(y));
        auto *sortie = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = entree[x] | 0xFF000000u;
            if (qAlpha(entree[x]) < 128)
                sortie[x] = CouleurCle;
            else
                sortie[x] = pixel == CouleurCle ? qRgb(0, 3, 0) : pixel;
        }
    }
    return image;
}

QImage visageEnfant()
{
    QImage image(TailleVisage, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    poser(image, calque(QStringLiteral("visage.svg"), TailleVisage));
    return image;
}

} // namespace Artwork
