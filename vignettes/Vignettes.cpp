#include "vignettes/Vignettes.h"

#include "platform/cache/CacheVignettes.h"
#include "platform/codecs/ico/LectureIcone.h"
#include "platform/codecs/metafile/Metafichier.h"
#include "platform/systeme/Fichiers.h"
#include "sheet/Conversion_Fichiers.h"
#include "vignettes/Reduction.h"

#include <QFile>
#include <exception>
#include <span>
#include <string>

namespace {

// The file's bytes mapped rather than read, never copied: the system reads
// them in as the decoder goes and may drop them again, so they are not held
// as the program's own memory. A JPEG decoder handed all of its data at once
// also keeps to its fast path, which checks for enough bytes ahead before
// each block; read a few kilobytes at a time, most blocks fall short of it.
class Projection {
public:
    explicit Projection(const QString &nom) : fichier_(nom)
    {
        if (!fichier_.open(QIODevice::ReadOnly) || fichier_.size() > TailleFichierMax || fichier_.size() == 0)
            return;
        if (const uchar *p = fichier_.map(0, fichier_.size()))
            octets_ = std::span<const uint8_t>(p, size_t(fichier_.size()));
    }
    std::span<const uint8_t> octets() const { return octets_; }

private:
    QFile fichier_;
    std::span<const uint8_t> octets_;
};

// A 32-bit small picture as a Qt image of its own.
QImage imageQt(const Bitmap &petite)
{
    if (petite.vide())
        return {};
    return QImage(petite.ligne(0), petite.largeur(), petite.hauteur(), petite.octetsParLigne(), QImage::Format_RGB32)
        .copy();
}

} // namespace

QImage vignette(const QString &nom, int cote, double pixelsParPouce)
{
    try {
        if (!typeAccepte(nom) || !fichierExiste(nom))
            return {};
        const QString type = typeFichier(nom);
        const Projection fichier(nom);
        const std::span<const uint8_t> octets = fichier.octets();
        if (const std::string t = type.toStdString(); reductibleSansQt(t))
            return imageQt(reduireFichier(octets, t, cote));
        if (type == QLatin1String("WMF"))
            return lireWmfReduit(octets, pixelsParPouce, cote);
        if (type == QLatin1String("EMF"))
            return lireEmfReduit(octets, cote);
        if (type == QLatin1String("ICO"))
            return imageQt(reduire(lireIcone(octets), cote));
        return {};
    } catch (const std::exception &) {
        return {};
    }
}

QImage vignetteEnCache(const QString &nom, int cote, double pixelsParPouce)
{
    const QFileInfo fichier(nom);
    if (const QImage image = lireVignetteEnCache(fichier, cote); !image.isNull())
        return image;
    // A damaged photo is read once, not at every opening of its folder.
    if (!typeAccepte(nom) || !fichier.exists() || echecEnCache(fichier))
        return {};
    const QImage image = vignette(nom, cote, pixelsParPouce);
    try {
        if (image.isNull())
            noterEchecEnCache(fichier);
        else
            ecrireVignetteEnCache(fichier, image);
    } catch (const std::exception &) {
        // Shown all the same; only the next opening pays for it again.
    }
    return image;
}
