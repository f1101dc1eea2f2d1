/*
 * Makes small pictures for the open dialog, choosing the reader by the file's extension. Kinds
 * accepted by typeAccepte go to the cached route; the rest go to one of four readers, for SVG,
 * PDF, HEIC and what Qt's image plugins read. Each reader answers an unreadable file with a null
 * image and no message.
 */
#include "createur/VignettesCreateur.h"

#include "createur/DessinSvg.h"
#include "createur/Entree.h"
#include "createur/LectureHeif.h"
#include "sheet/Conversion_Fichiers.h"
#include "vignettes/Vignettes.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <functional>
#include <poppler-qt6.h>

namespace {

// What a reader may allocate for a small picture, in megabytes: the readers
// that cannot decode at a smaller size (PNG, GIF, WebP) hold the whole
// picture first.
constexpr int AllocationMaxMo = 256;

// `image` fitted into the square, never enlarged.
QImage ajustee(const QImage &image, int cote)
{
    if (image.isNull() || (image.width() <= cote && image.height() <= cote))
        return image;
    // With a side of 256, a picture of 1024 x 512 becomes 256 x 128.
    return image.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// On white, as the page maker lays a picture with holes.
QImage surBlanc(QSize taille, const std::function<void(QPainter &)> &dessiner)
{
    // An empty size would give a null image, on which no painter can work.
    if (taille.isEmpty())
        return {};
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    dessiner(peintre);
    return image;
}

QImage vignetteSvg(const QString &nom, int cote)
{
    QFile fichier(nom);
    // The size is compared before readAll, so a file over the limit is never loaded into memory.
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > OctetsSvgMax)
        return {};
    QSvgRenderer rendu(sansReferencesExternes(decompresserSvg(fichier.readAll())));
    // The default size gives the drawing's proportions, so without one there is nothing to fit
    // into the square.
    if (!rendu.isValid() || rendu.defaultSize().isEmpty())
        return {};
    return surBlanc(rendu.defaultSize().scaled(cote, cote, Qt::KeepAspectRatio),
                    [&rendu](QPainter &p) { rendu.render(&p); });
}

QImage vignettePdf(const QString &nom, int cote)
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(nom);
    if (!document || document->isLocked() || document->numPages() < 1)
        return {};
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page)
        return {};
    const QSizeF points = page->pageSizeF();
    // Written as a negated test so that a size that is not a number is refused too; the division
    // below needs a positive longer side.
    if (!(points.width() > 0 && points.height() > 0))
        return {};
    // PDF sizes are in points, 72 to the inch, so this resolution brings the longer side to `cote`
    // pixels. A page of 595 x 842 points with a side of 256 is drawn at about 21.9 dots per inch,
    // giving about 181 x 256.
    const double pouce = 72.0 * cote / std::max(points.width(), points.height());
    return ajustee(page->renderToImage(pouce, pouce), cote);
}

QImage vignetteHeic(const QString &nom, int cote)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    // Required by the call but not read here: the dialog gives no reason for a missing small
    // picture.
    bool tropGrande = false;
    return ajustee(lireHeif(fichier.readAll(), tropGrande), cote);
}

QImage vignetteQt(const QString &nom, int cote)
{
    QImageReader lecteur(nom);
    lecteur.setAutoTransform(true);
    lecteur.setAllocationLimit(AllocationMaxMo);
    // The size is invalid when the reader cannot tell it before decoding; the picture is then read
    // whole and reduced by ajustee. For a very long strip the scaled height can fall to zero, as
    // with 10000 x 20 in a square of 256, hence the minimum of one pixel.
    const QSize taille = lecteur.size();
    // The size asked for is the stored picture's, before it is turned upright.
    if (taille.isValid() && (taille.width() > cote || taille.height() > cote))
        lecteur.setScaledSize(taille.scaled(cote, cote, Qt::KeepAspectRatio).expandedTo({1, 1}));
    const QImage image = lecteur.read();
    if (image.isNull())
        return {};
    const QImage petite = ajustee(image, cote);
    return surBlanc(petite.size(), [&petite](QPainter &p) { p.drawImage(0, 0, petite); });
}

} // namespace

bool vignetteCreateurPossible(const QString &nom) { return ExtensionsLues.contains(QFileInfo(nom).suffix().toLower()); }

QImage vignetteCreateur(const QString &nom, int cote, double pixelsParPouce)
{
    // Must come first: these kinds share their cache with the children's program. `pixelsParPouce`
    // matters on this route only.
    if (typeAccepte(nom))
        return vignetteEnCache(nom, cote, pixelsParPouce);
    // The isFile test keeps folders, devices and pipes, whatever their names end in, from being
    // opened.
    if (!vignetteCreateurPossible(nom) || !QFileInfo(nom).isFile())
        return {};
    const QString extension = QFileInfo(nom).suffix().toLower();
    if (extension == QLatin1String("svg") || extension == QLatin1String("svgz"))
        return vignetteSvg(nom, cote);
    if (extension == QLatin1String("pdf"))
        return vignettePdf(nom, cote);
    if (extension == QLatin1String("heic") || extension == QLatin1String("heif"))
        return vignetteHeic(nom, cote);
    return vignetteQt(nom, cote);
}
