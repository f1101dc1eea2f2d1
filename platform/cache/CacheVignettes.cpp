#include "platform/cache/CacheVignettes.h"

#include "platform/texte/FichierTexte.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <algorithm>

namespace {

// A cached picture larger than this is not one of ours nor the desktop's:
// refused before it is decoded.
constexpr int CoteLuMax = 1024;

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
    return QString::fromLatin1(QCryptographicHash::hash(uriDe(chemin), QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

bool correspond(const QImage &image, const QFileInfo &fichier)
{
    if (image.text(QStringLiteral("Thumb::URI")).toUtf8() != uriDe(fichier.absoluteFilePath()))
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
    for (const QString &d : {racine, dossier})
        if (!QFileInfo::exists(d))
            QDir().mkdir(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

QByteArray uriDe(const QString &chemin)
{
    // The characters the desktop's own libraries leave as they are in a path,
    // so that the names, and the MD5 of them, agree with theirs.
    return QByteArray("file://") +
           QFileInfo(chemin).absoluteFilePath().toUtf8().toPercentEncoding(QByteArrayLiteral("!$&'()*+,/:=@"));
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
    QImage marquee = std::max(image.width(), image.height()) <= CoteVignetteGrande
                         ? image
                         : image.scaled(CoteVignetteGrande, CoteVignetteGrande, Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation);
    const int cote = std::max(marquee.width(), marquee.height());
    marquee.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(uriDe(fichier.absoluteFilePath())));
    marquee.setText(QStringLiteral("Thumb::MTime"), QString::number(fichier.lastModified().toSecsSinceEpoch()));
    marquee.setText(QStringLiteral("Thumb::Size"), QString::number(fichier.size()));
    marquee.setText(QStringLiteral("Software"), QStringLiteral("ZINNABEL"));
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, "png").write(marquee);
    creerDossierPrive(dossierPour(cote));
    ecrireFichierPrive(cheminEnCache(fichier.absoluteFilePath(), cote), png);
}

void oublierVignettes(const QString &chemin)
{
    for (const int cote : {CoteVignetteNormale, CoteVignetteGrande})
        QFile::remove(cheminEnCache(chemin, cote));
}
