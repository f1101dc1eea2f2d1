#include "createur/Entree.h"

#include "createur/Coloriage.h"
#include "createur/DessinSvg.h"
#include "createur/LectureHeif.h"
#include "createur/TextesCreateur.h"
#include "platform/systeme/Fichiers.h"
#include "platform/valeurs/BitmapQt.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/Conversion_Fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <poppler-qt6.h>

namespace {

// Resolution of metafiles and PDF pages: enough for the working size of a
// page, small enough to stay quick.
constexpr double PouceMetafichier = 96;
constexpr double PoucePdf = 150;
// The largest rendering of a drawing or a page, in pixels.
constexpr int64_t PixelsRenduMax = int64_t(1) << 26;
// What Qt's readers may allocate for one picture, in megabytes: a picture of
// the program's largest size in 32 bits, for the readers that cannot decode
// straight at a smaller size.
constexpr int AllocationMaxMo = int((PixelsMax * 4) >> 20);
// The largest picture the page needs: its working size, twice the page.
constexpr QSize TailleUtile(2 * LargeurPage, 2 * HauteurPage);

[[noreturn]] void echec(const QString &texte, const QString &nom)
{
    throw Erreur(texte.arg(QFileInfo(nom).fileName()));
}

QImage lireParLeProgramme(const QString &nom)
{
    std::optional<Bitmap> image;
    try {
        image = ConvertirFichier(nom, PouceMetafichier);
    } catch (const Erreur &) {
        echec(TextesCreateur::Endommagee, nom);
    }
    if (!image || image->vide())
        echec(TextesCreateur::Endommagee, nom);
    return versImageQt(*image);
}

QImage lireSvg(const QString &nom)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > OctetsSvgMax)
        echec(TextesCreateur::SvgIllisible, nom);
    QSvgRenderer rendu(sansReferencesExternes(decompresserSvg(fichier.readAll())));
    if (!rendu.isValid() || rendu.defaultSize().isEmpty())
        echec(TextesCreateur::SvgIllisible, nom);
    const QSize taille = rendu.defaultSize().scaled(2 * LargeurPage, 2 * HauteurPage, Qt::KeepAspectRatio);
    if (taille.isEmpty())
        echec(TextesCreateur::SvgIllisible, nom);
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    rendu.render(&peintre);
    return image;
}

QImage lirePdf(const QString &nom)
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(nom);
    if (!document || document->isLocked())
        echec(TextesCreateur::PdfIllisible, nom);
    if (document->numPages() < 1)
        echec(TextesCreateur::PdfVide, nom);
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page)
        echec(TextesCreateur::PdfIllisible, nom);
    const QSizeF pouces = page->pageSizeF() / 72.0;
    if (!(pouces.width() > 0 && pouces.height() > 0)
        || pouces.width() * pouces.height() * PoucePdf * PoucePdf > double(PixelsRenduMax))
        echec(TextesCreateur::PdfIllisible, nom);
    QImage image = page->renderToImage(PoucePdf, PoucePdf);
    if (image.isNull())
        echec(TextesCreateur::PdfIllisible, nom);
    return image;
}

QImage lireHeic(const QString &nom)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly))
        echec(TextesCreateur::Endommagee, nom);
    bool tropGrande = false;
    const QImage image = lireHeif(fichier.readAll(), tropGrande);
    if (tropGrande)
        echec(TextesCreateur::TropGrande.arg(PixelsMax / 1000000), nom);
    if (image.isNull())
        echec(TextesCreateur::Endommagee, nom);
    return image;
}

QImage lireParQt(const QString &nom)
{
    QImageReader lecteur(nom);
    lecteur.setAutoTransform(true);
    lecteur.setAllocationLimit(AllocationMaxMo);
    if (!lecteur.canRead()) {
        if (lecteur.error() == QImageReader::UnsupportedFormatError)
            echec(TextesCreateur::FormatInconnu, nom);
        echec(TextesCreateur::Endommagee, nom);
    }
    const QSize taille = lecteur.size();
    if (taille.isValid() && int64_t(taille.width()) * taille.height() > PixelsMax)
        echec(TextesCreateur::TropGrande.arg(PixelsMax / 1000000), nom);
    // Decoded no larger than the page needs: a JPEG straight at a smaller
    // scale, so that a 48-megapixel photo costs what a small one does. The
    // size asked for is the stored picture's, before it is turned upright.
    if (taille.isValid()) {
        const bool couchee = lecteur.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize utile = couchee ? TailleUtile.transposed() : TailleUtile;
        if (taille.width() > utile.width() || taille.height() > utile.height())
            lecteur.setScaledSize(taille.scaled(utile, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    QImage image = lecteur.read();
    if (image.isNull())
        echec(TextesCreateur::Endommagee, nom);
    return image;
}

} // namespace

QImage lireImage(const QString &nom)
{
    if (!fichierExiste(nom))
        echec(TextesCreateur::Introuvable, nom);
    const QString extension = QFileInfo(nom).suffix().toLower();
    if (extension == QLatin1String("vlx") || extension == QLatin1String("ico") || extension == QLatin1String("wmf")
        || extension == QLatin1String("emf"))
        return lireParLeProgramme(nom);
    if (extension == QLatin1String("svg") || extension == QLatin1String("svgz"))
        return lireSvg(nom);
    if (extension == QLatin1String("pdf"))
        return lirePdf(nom);
    if (extension == QLatin1String("heic") || extension == QLatin1String("heif"))
        return lireHeic(nom);
    return lireParQt(nom);
}
