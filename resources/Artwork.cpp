#include "resources/Artwork.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <array>
#include <map>
#include <vector>

// The SVG sources are compiled into this static library; its resources have to
// be registered by hand, since no code of the program refers to them.
static void chargerSvg() { Q_INIT_RESOURCE(artwork); }

static void chargerSvgUneFois()
{
    static const bool charge = (chargerSvg(), true);
    Q_UNUSED(charge);
}

namespace Artwork {
namespace {

// A size in window pixels as device pixels of a screen of `ratio`.
QSize enPixels(QSize taille, qreal ratio) { return (QSizeF(taille) * ratio).toSize(); }

// An opaque picture covering `taille` window pixels on a screen of `ratio`.
QImage opaque(QSize taille, qreal ratio)
{
    QImage image(enPixels(taille, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// An SVG of the resources drawn on a transparent picture covering `taille`
// window pixels, with the device pixels of a screen of `ratio`.
QImage calque(const QString &nom, QSize taille, qreal ratio = 1.0)
{
    chargerSvgUneFois();
    QImage image(enPixels(taille, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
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

// The backdrop is drawn once for each ratio: the buttons and the logo are cut
// from it. Below one device pixel to a pixel it is drawn at its own size.
const QImage &fondEnCache(qreal ratio = 1.0)
{
    static std::map<qreal, QImage> images;
    const auto [place, nouveau] = images.try_emplace(std::max(ratio, 1.0));
    if (nouveau) {
        place->second = opaque(TailleFond, place->first);
        place->second.fill(Qt::white);
        poser(place->second, calque(QStringLiteral("fond.svg"), TailleFond, place->first));
    }
    return place->second;
}

// The part of the backdrop under a control, in the device pixels of the ratio.
QImage sousLeControle(QRect controle, qreal ratio)
{
    const QImage &dessous = fondEnCache(ratio);
    const qreal r = dessous.devicePixelRatio();
    QImage image = dessous.copy(QRect((QPointF(controle.topLeft()) * r).toPoint(), enPixels(controle.size(), r)));
    image.setDevicePixelRatio(r);
    return image;
}

// An artwork pixel, opaque and never of the key colour.
QRgb horsDeLaCle(QRgb pixel)
{
    pixel |= 0xFF000000u;
    return pixel == CouleurCle ? qRgb(0, 3, 0) : pixel;
}

} // namespace

QImage fond() { return fondEnCache(); }

QImage fond(qreal ratio) { return fondEnCache(ratio); }

// A button is its key top over the backdrop it covers, with its icon; pressed,
// the key top is the sunken one and the icon moves one pixel down and right.
QImage bouton(int numero, bool enfonce, qreal ratio)
{
    if (numero < 1 || numero > NombreBoutons)
        return {};
    QImage image = sousLeControle(QRect(placeBouton(numero), TailleBouton), ratio);
    const qreal r = image.devicePixelRatio();
    poser(image,
          calque(enfonce ? QStringLiteral("touche_enfoncee.svg") : QStringLiteral("touche.svg"), TailleBouton, r));
    const QString icone = QStringLiteral("icone%1.svg").arg(numero, 2, 10, QLatin1Char('0'));
    poser(image, calque(icone, TailleBouton, r), enfonce ? QPoint(1, 1) : QPoint());
    return image;
}

QImage logoVorelund(bool enfonce, qreal ratio)
{
    QImage image = sousLeControle(QRect(PlaceLogo, TailleLogo), ratio);
    const QImage logo = calque(QStringLiteral("vorelund.svg"), TailleLogo, image.devicePixelRatio());
    if (enfonce)
        poser(image, assombri(logo), QPoint(1, 1));
    else
        poser(image, logo);
    return image;
}

// Anti-aliased edges would blend the artwork with the background, so a pixel
// is either artwork (at least half covered, in its own colour) or key colour;
// an artwork pixel that happens to equal the key colour is nudged off it.
// The window's shape is cut in window pixels, so on a high-density screen a
// device pixel takes the key colour exactly where its window pixel does, and
// an artwork window pixel's device pixels left uncovered take its colour.
QImage splash(qreal ratio)
{
    const QImage dessin = calque(QStringLiteral("splash.svg"), TailleSplash).convertToFormat(QImage::Format_ARGB32);
    QImage image(TailleSplash, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *entree = reinterpret_cast<const QRgb *>(dessin.constScanLine(y));
        auto *sortie = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sortie[x] = qAlpha(entree[x]) < 128 ? CouleurCle : horsDeLaCle(entree[x]);
    }
    if (ratio <= 1.0)
        return image;
    const QImage fin = calque(QStringLiteral("splash.svg"), TailleSplash, ratio).convertToFormat(QImage::Format_ARGB32);
    QImage dense = opaque(TailleSplash, ratio);
    for (int y = 0; y < dense.height(); ++y) {
        const auto *entree = reinterpret_cast<const QRgb *>(fin.constScanLine(y));
        auto *sortie = reinterpret_cast<QRgb *>(dense.scanLine(y));
        const int ligne = std::min(int(y / ratio), image.height() - 1);
        for (int x = 0; x < dense.width(); ++x) {
            const QRgb grossier = image.pixel(std::min(int(x / ratio), image.width() - 1), ligne);
            if (grossier == CouleurCle)
                sortie[x] = CouleurCle;
            else
                sortie[x] = qAlpha(entree[x]) < 128 ? grossier : horsDeLaCle(entree[x]);
        }
    }
    return dense;
}

QImage visageEnfant(qreal ratio)
{
    QImage image = opaque(TailleVisage, ratio);
    image.fill(QColor(128, 128, 128));
    poser(image, calque(QStringLiteral("visage.svg"), TailleVisage, ratio));
    return image;
}

QImage animal(int numero, int cote, qreal ratio)
{
    static const std::array<QString, NombreAnimaux> noms = {
        QStringLiteral("chat"),   QStringLiteral("chien"),   QStringLiteral("lapin"),      QStringLiteral("ours"),
        QStringLiteral("canard"), QStringLiteral("poisson"), QStringLiteral("tortue"),     QStringLiteral("hibou"),
        QStringLiteral("souris"), QStringLiteral("cochon"),  QStringLiteral("grenouille"), QStringLiteral("lion"),
    };
    const auto n = static_cast<size_t>(((numero % NombreAnimaux) + NombreAnimaux) % NombreAnimaux);
    return calque(QStringLiteral("animaux/%1.svg").arg(noms[n]), QSize(cote, cote), ratio);
}

namespace {

QCursor curseurDessine(const QString &nom, QSize taille, QPoint pointChaud, Qt::CursorShape systeme, qreal ratio)
{
    if (ratio <= 1.0)
        return QCursor(systeme);
    // Given in device pixels, picture and hot spot alike: X takes a cursor's
    // pixels as they are, whatever ratio the picture is marked with.
    QImage image = calque(nom, taille, ratio);
    image.setDevicePixelRatio(1.0);
    const QPoint chaud = (QPointF(pointChaud) * ratio).toPoint();
    return QCursor(QPixmap::fromImage(image), chaud.x(), chaud.y());
}

} // namespace

QCursor curseurCroix(qreal ratio)
{
    return curseurDessine(QStringLiteral("curseur_croix.svg"), TailleCroix, QPoint(10, 10), Qt::CrossCursor, ratio);
}

QCursor curseurMain(qreal ratio)
{
    return curseurDessine(QStringLiteral("curseur_main.svg"), TailleMain, QPoint(6, 1), Qt::PointingHandCursor, ratio);
}

namespace {

// The backdrop's drawing read once: the stop colours of each gradient, in
// their order, by the gradient's id; and the fill and outline of the
// element named "soleil".
Teintes lireTeintes()
{
    chargerSvgUneFois();
    QFile fichier(QStringLiteral(":/artwork/fond.svg"));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&fichier);
    std::map<QString, std::vector<QColor>> degrades;
    QString degrade;
    Teintes t;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"linearGradient")
            degrade = a.value(QLatin1StringView("id")).toString();
        else if (xml.name() == u"stop")
            degrades[degrade].emplace_back(a.value(QLatin1StringView("stop-color")).toString());
        if (a.value(QLatin1StringView("id")) == u"soleil") {
            t.soleil = QColor(a.value(QLatin1StringView("fill")).toString());
            t.encre = QColor(a.value(QLatin1StringView("stroke")).toString());
        }
    }
    const auto arret = [&](const QString &id, bool premier) {
        const std::vector<QColor> &arrets = degrades[id];
        return arrets.empty() ? QColor() : premier ? arrets.front() : arrets.back();
    };
    t.cielHaut = arret(QStringLiteral("ciel"), true);
    t.cielBas = arret(QStringLiteral("ciel"), false);
    t.papierHaut = arret(QStringLiteral("bandeau"), true);
    t.papierBas = arret(QStringLiteral("bandeau"), false);
    t.orange = arret(QStringLiteral("cadre"), false);
    return t;
}

} // namespace

const Teintes &teintes()
{
    static const Teintes lues = lireTeintes();
    return lues;
}

} // namespace Artwork
