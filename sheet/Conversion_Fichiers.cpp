/*
 * Loads a picture file by the kind its name gives, not by its contents. The name is checked first,
 * then the bytes are read whole and handed to the reader for that kind. Failures follow two paths:
 * VLX and ICO files that cannot be read become an empty bitmap, while errors for the other kinds
 * reach the caller. VLX pictures also pass through a conversion to 24 bits.
 */
#include "sheet/Conversion_Fichiers.h"

#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/codecs/ico/LectureIcone.h"
#include "platform/codecs/jpeg/LectureJpeg.h"
#include "platform/codecs/metafile/Metafichier.h"
#include "platform/fichiers/TypeFichier.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

// The picture names an unaccepted kind: reported as the failed check of the
// loader, with the place the program has always given for it.
[[noreturn]] void echecAssert()
{
    throw Erreur(Textes::FormatAssert.arg(Textes::EchecAssert, QStringLiteral("Conversion_Fichiers")).arg(33));
}

// A VLX picture is a bitmap file under another name; it is always shown as a
// 24-bit picture, and a damaged one simply shows as an empty picture.
Bitmap lireVlx(std::span<const uint8_t> octets)
{
    try {
        return formeVlx(lireBitmap(octets));
    } catch (const std::exception &) {
        return Bitmap();
    }
}

} // namespace

QString typeFichier(const QString &nom) { return QString::fromStdString(typeDeNom(nom.toStdString())); }

bool typeAccepte(const QString &nom)
{
    // The comparison is case-sensitive and relies on typeFichier giving upper case.
    static const QStringList acceptes = {QStringLiteral("BMP"), QStringLiteral("EMF"), QStringLiteral("VLX"),
                                         QStringLiteral("ICO"), QStringLiteral("JPG"), QStringLiteral("WMF")};
    return acceptes.contains(typeFichier(nom));
}

Bitmap formeVlx(const Bitmap &image)
{
    // Built from a size alone, the result has the 24-bit form, so rows of a 24-bit source can be
    // copied as they are; other forms go pixel by pixel through their colours.
    Bitmap resultat(image.largeur(), image.hauteur());
    const bool memeForme = image.format().bitsParPixel == 24;
    for (int y = 0; y < image.hauteur(); ++y) {
        if (memeForme) {
            std::copy_n(image.ligne(y), image.octetsParLigne(), resultat.ligne(y));
            continue;
        }
        for (int x = 0; x < image.largeur(); ++x)
            resultat.fixerPixel(x, y, image.pixel(x, y));
    }
    return resultat;
}

std::optional<Bitmap> ConvertirFichier(const QString &nom) { return ConvertirFichier(nom, pixelsParPouceEcran()); }

std::optional<Bitmap> ConvertirFichier(const QString &nom, double pixelsParPouce)
{
    // Existence is tested before the kind, so a missing file gives nothing even when its name is
    // of an unaccepted kind.
    if (!fichierExiste(nom))
        return std::nullopt;
    if (!typeAccepte(nom))
        echecAssert();
    const QString type = typeFichier(nom);

    // These two kinds read the file inside their own try block, so that a read error gives an
    // empty bitmap, which callers must tell apart from the "no such file" result.
    if (type == QLatin1String("VLX") || type == QLatin1String("ICO")) {
        Octets octets;
        try {
            octets = lireFichierEntier(nom);
        } catch (const Erreur &) {
            return Bitmap();
        }
        return type == QLatin1String("VLX") ? lireVlx(octets) : lireIcone(octets);
    }
    const Octets octets = lireFichierEntier(nom);
    if (type == QLatin1String("BMP"))
        return lireBitmap(octets);
    if (type == QLatin1String("JPG"))
        return lireJpeg(octets);
    if (type == QLatin1String("WMF"))
        return lireWmf(octets, pixelsParPouce);
    // typeAccepte has let only six kinds through and five are handled above, so EMF is what
    // remains. A kind added to that list needs its own branch before this line.
    return lireEmf(octets);
}

double pixelsParPouceEcran()
{
    // The cast gives null when there is no application object or only a console one, so the screen
    // is asked for only under a GUI application.
    const QScreen *ecran =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return ecran ? ecran->logicalDotsPerInch() : 96.0;
}
