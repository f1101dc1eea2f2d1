#include "platform/cache/CacheVignettes.h"

#include "platform/codecs/texte/FichierTexte.h"
#include "platform/textes/Textes.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QStandardPaths>
#include <algorithm>
#include <bit>
#include <string>

namespace {

// A cached picture larger than this is not one of ours nor the desktop's:
// refused before it is decoded.
constexpr int CoteLuMax = 1024;
// The program's mark in its small pictures. Those marked as the earlier
// versions marked them showed phone photos sideways: they are made again.
constexpr char Logiciel[] = "ZINNABEL/2";
constexpr char LogicielAncien[] = "ZINNABEL";

QString dossierVignettes()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
}

QString dossierPour(int cote)
{
    return dossierVignettes() + (cote <= CoteVignetteNormale ? QStringLiteral("/normal") : QStringLiteral("/large"));
}

QString nomEnCache(const QString &chemin)
{
    return QString::fromLatin1(QCryptographicHash::hash(uriDe(chemin), QCryptographicHash::Md5).toHex())
           + QStringLiteral(".png");
}

// The failures of this version alone: a later one may read what this one
// could not.
QString cheminEchec(const QString &chemin)
{
    return dossierVignettes() + QStringLiteral("/fail/zinnabel-") + Textes::Version + u'/' + nomEnCache(chemin);
}

bool correspond(const QImage &image, const QFileInfo &fichier)
{
    if (image.text(QStringLiteral("Thumb::URI")).toUtf8() != uriDe(fichier.absoluteFilePath())
        || image.text(QStringLiteral("Software")) == QLatin1String(LogicielAncien))
        return false;
    bool nombre = false;
    const qint64 temps = image.text(QStringLiteral("Thumb::MTime")).toLongLong(&nombre);
    if (!nombre || temps != fichier.lastModified().toSecsSinceEpoch())
        return false;
    const QString taille = image.text(QStringLiteral("Thumb::Size"));
    return taille.isEmpty() || taille.toLongLong() == fichier.size();
}

QImage lire(const QString &nom, const QFileInfo &fichier)
{
    QImageReader lecteur(nom, "png");
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.width() > CoteLuMax || taille.height() > CoteLuMax)
        return {};
    const QImage image = lecteur.read();
    return !image.isNull() && correspond(image, fichier) ? image : QImage();
}

// Creates the missing folders of `dossier` below the cache folder the owner's
// alone, as the desktop expects of the thumbnails folder.
void creerDossierPrive(const QString &dossier)
{
    const QString racine = dossierVignettes();
    QDir().mkpath(QFileInfo(racine).absolutePath());
    QStringList dossiers = {dossier};
    for (QString d = QFileInfo(dossier).absolutePath(); d.startsWith(racine); d = QFileInfo(d).absolutePath())
        dossiers.prepend(d);
    for (const QString &d : dossiers)
        if (!QFileInfo::exists(d))
            QDir().mkdir(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// `image` as a PNG carrying the file's URI and time (and its size when
// `taille`), kept as `nom` in its private folder.
void garder(const QImage &image, const QFileInfo &fichier, bool taille, const QString &nom)
{
    std::vector<TextePng> textes = {
        {"Thumb::URI", uriDe(fichier.absoluteFilePath()).toStdString()},
        {"Thumb::MTime", std::to_string(fichier.lastModified().toSecsSinceEpoch())},
        {"Software", Logiciel},
    };
    if (taille)
        textes.emplace_back("Thumb::Size", std::to_string(fichier.size()));
    creerDossierPrive(QFileInfo(nom).absolutePath());
    ecrireFichierPrive(nom, ecrirePng(image, textes));
}

} // namespace

QByteArray ecrirePng(const QImage &image, const std::vector<TextePng> &textes)
{
    static_assert(std::endian::native == std::endian::little, "Qt's 32-bit pixels are handed over blue first");
    if (image.isNull())
        return {};
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const std::vector<uint8_t> png =
        ecrirePng({pixels.width(), pixels.height(), pixels.constBits(), pixels.bytesPerLine(), alpha}, textes);
    return QByteArray(reinterpret_cast<const char *>(png.data()), qsizetype(png.size()));
}

QByteArray uriDe(const QString &chemin)
{
    // The characters the desktop's own libraries leave as they are in a path,
    // so that the names, and the MD5 of them, agree with theirs.
    return QByteArray("file://")
           + QFileInfo(chemin).absoluteFilePath().toUtf8().toPercentEncoding(QByteArrayLiteral("!$&'()*+,/:=@"));
}

QString cheminEnCache(const QString &chemin, int cote) { return dossierPour(cote) + u'/' + nomEnCache(chemin); }

QImage lireVignetteEnCache(const QFileInfo &fichier, int cote)
{
    const QString chemin = fichier.absoluteFilePath();
    for (const int dossier : {CoteVignetteNormale, CoteVignetteGrande}) {
        if (dossier < cote)
            continue;
        const QImage image = lire(cheminEnCache(chemin, dossier), fichier);
        if (image.isNull())
            continue;
        if (image.width() <= cote && image.height() <= cote)
            return image;
        return image.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return {};
}

void ecrireVignetteEnCache(const QFileInfo &fichier, const QImage &image)
{
    const QImage petite =
        std::max(image.width(), image.height()) <= CoteVignetteGrande
            ? image
            : image.scaled(CoteVignetteGrande, CoteVignetteGrande, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int cote = std::max(petite.width(), petite.height());
    garder(petite, fichier, true, cheminEnCache(fichier.absoluteFilePath(), cote));
}

bool echecEnCache(const QFileInfo &fichier) { return !lire(cheminEchec(fichier.absoluteFilePath()), fichier).isNull(); }

void noterEchecEnCache(const QFileInfo &fichier)
{
    QImage point(1, 1, QImage::Format_ARGB32);
    point.fill(Qt::transparent);
    garder(point, fichier, false, cheminEchec(fichier.absoluteFilePath()));
}

void oublierVignettes(const QString &chemin)
{
    for (const int cote : {CoteVignetteNormale, CoteVignetteGrande})
        QFile::remove(cheminEnCache(chemin, cote));
    QFile::remove(cheminEchec(chemin));
}
