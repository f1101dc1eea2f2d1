#include "sheet/Vignettes.h"

#include "platform/Fichiers.h"
#include "platform/bmp/LectureBitmap.h"
#include "platform/cache/CacheVignettes.h"
#include "platform/ico/LectureIcone.h"
#include "platform/jpeg/LectureJpeg.h"
#include "platform/metafile/Metafichier.h"
#include "sheet/Conversion_Fichiers.h"

#include <QFile>
#include <algorithm>
#include <exception>
#include <span>
#include <vector>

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

QSize ajustee(QSize taille, int cote)
{
    if (taille.width() <= cote && taille.height() <= cote)
        return taille;
    return taille.scaled(cote, cote, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Sums of blue, green and red over the blocks of one row of blocks.
void ajouterLigne(const Bitmap &image, int y, int bloc, std::vector<uint32_t> &sommes)
{
    const int colonnes = int(sommes.size() / 3);
    const uint8_t *ligne = image.ligne(y);
    for (int c = 0; c < colonnes; ++c) {
        uint32_t *s = &sommes[size_t(3 * c)];
        for (int x = c * bloc; x < (c + 1) * bloc; ++x) {
            if (image.octetsParPixel() == 3) {
                const uint8_t *p = ligne + 3 * x;
                s[0] += p[0], s[1] += p[1], s[2] += p[2];
            } else {
                const Couleur couleur = image.pixel(x, y);
                s[0] += couleur.bleu(), s[1] += couleur.vert(), s[2] += couleur.rouge();
            }
        }
    }
}

} // namespace

QImage reduire(const Bitmap &image, int cote)
{
    if (image.vide() || cote <= 0)
        return {};
    const QSize taille = ajustee(image.rect().size(), cote);
    // Blocks that bring the picture within twice the size, so that the smooth
    // scale has little to do: on a large picture Qt's also starts a pool of
    // threads, which a thumbnailer started for one picture pays for.
    const int plusGrand = std::max(image.largeur(), image.hauteur());
    const int bloc = (plusGrand - 1) / (2 * std::min(cote, plusGrand)) + 1;
    if (bloc == 1 && image.octetsParPixel() == 3) {
        // Already small (a JPEG decoded at its reduced scale): Qt's smooth
        // scale reads the 24-bit rows where they are.
        const QImage vue(image.ligne(0), image.largeur(), image.hauteur(), image.octetsParLigne(),
                         QImage::Format_BGR888);
        return vue.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    const int colonnes = std::max(1, image.largeur() / bloc), rangees = std::max(1, image.hauteur() / bloc);
    const int largeurBloc = std::min(bloc, image.largeur()), hauteurBloc = std::min(bloc, image.hauteur());
    const uint32_t pixelsParBloc = uint32_t(largeurBloc * hauteurBloc);
    QImage petite(colonnes, rangees, QImage::Format_RGB32);
    std::vector<uint32_t> sommes(size_t(3 * colonnes));
    for (int r = 0; r < rangees; ++r) {
        std::fill(sommes.begin(), sommes.end(), 0u);
        for (int y = r * hauteurBloc; y < (r + 1) * hauteurBloc; ++y)
            ajouterLigne(image, y, largeurBloc, sommes);
        auto *sortie = reinterpret_cast<QRgb *>(petite.scanLine(r));
        for (int c = 0; c < colonnes; ++c) {
            const uint32_t *s = &sommes[size_t(3 * c)];
            const auto moyenne = [&](int i) { return int((s[i] + pixelsParBloc / 2) / pixelsParBloc); };
            sortie[c] = qRgb(moyenne(2), moyenne(1), moyenne(0));
        }
    }
    return petite.size() == taille ? petite
                                   : petite.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage vignette(const QString &nom, int cote, double pixelsParPouce)
{
    try {
        if (!typeAccepte(nom) || !fichierExiste(nom))
            return {};
        const QString type = typeFichier(nom);
        const Projection fichier(nom);
        const std::span<const uint8_t> octets = fichier.octets();
        if (type == QLatin1String("JPG"))
            return reduire(lireJpegReduit(octets, cote), cote);
        if (type == QLatin1String("WMF"))
            return lireWmfReduit(octets, pixelsParPouce, cote);
        if (type == QLatin1String("EMF"))
            return lireEmfReduit(octets, cote);
        if (type == QLatin1String("ICO"))
            return reduire(lireIcone(octets), cote);
        return reduire(lireBitmap(octets), cote);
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
