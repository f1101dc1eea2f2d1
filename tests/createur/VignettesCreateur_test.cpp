// The small pictures of the tool's open dialog, for every kind of file a
// parent brings: fitted into the square, upright, and for the kinds the
// children's program does not open, kept out of the desktop's thumbnail
// cache.
#include "createur/VignettesCreateur.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"

#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int Cote = 128;
constexpr QRgb Rouge = qRgb(220, 30, 30);
constexpr QRgb Bleu = qRgb(30, 30, 220);

// Twice as wide as high, red on the left and blue on the right: a picture
// turned sideways or mirrored shows it.
QImage moities()
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Bleu);
    QPainter(&image).fillRect(0, 0, 200, 200, Rouge);
    return image;
}

bool ecrire(const QString &nom, const QImage &image, const char *format,
            QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    QImageWriter ecrivain(nom, format);
    ecrivain.setTransformation(transformation);
    return ecrivain.write(image);
}

// Qt writes no GIF: a two-colour one (index 0 red, 1 blue) of `image`'s
// red and blue halves, its LZW codes kept at three bits by a clear code
// before every two pixels.
QByteArray gif(const QImage &image)
{
    const int l = image.width(), h = image.height();
    QByteArray octets("GIF89a");
    const auto mot = [&octets](int v) { octets.append(char(v & 0xFF)).append(char(v >> 8)); };
    mot(l);
    mot(h);
    octets.append(char(0x80)).append('\0').append('\0'); // a global table of two colours
    octets.append("\xDC\x1E\x1E\x1E\x1E\xDC", 6);
    octets.append(',');
    mot(0);
    mot(0);
    mot(l);
    mot(h);
    octets.append('\0').append(char(2)); // no local table; codes start at two bits plus one
    QByteArray donnees;
    uint32_t tampon = 0;
    int bits = 0;
    const auto code = [&](int c) {
        tampon |= uint32_t(c) << bits;
        for (bits += 3; bits >= 8; bits -= 8, tampon >>= 8)
            donnees.append(char(tampon & 0xFF));
    };
    for (int i = 0; i < l * h; ++i) {
        if (i % 2 == 0)
            code(4);
        code(image.pixel(i % l, i / l) == Rouge ? 0 : 1);
    }
    code(5);
    if (bits > 0)
        donnees.append(char(tampon & 0xFF));
    for (qsizetype i = 0; i < donnees.size(); i += 255) {
        const QByteArray bloc = donnees.mid(i, 255);
        octets.append(char(bloc.size())).append(bloc);
    }
    return octets.append('\0').append(';');
}

bool ecrireTexte(const QString &nom, const QByteArray &texte)
{
    QFile fichier(nom);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(texte) == texte.size();
}

bool proche(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
           && std::abs(qBlue(a) - qBlue(b)) < 40;
}

// Files in the desktop's thumbnail cache.
int vignettesEnCache(const QString &cache)
{
    int n = 0;
    for (QDirIterator it(cache, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

TEST(VignettesCreateur, chaqueFormatAjusteEtDroit)
{
    DossiersXdg xdg;
    QTemporaryDir dossier;
    ASSERT_TRUE(xdg.valide() && dossier.isValid());
    const QImage image = moities();
    // The picture stored turned a quarter to the left, with the tag that
    // turns it back.
    const QImage couchee = image.transformed(QTransform().rotate(-90));
    struct {
        const char *nom;
        std::function<bool(const QString &)> faire;
        bool dansLeCache; // the children's program's kinds keep theirs there
    } const cas[] = {
        {"dessin.png", [&](const QString &n) { return ecrire(n, image, "png"); }, false},
        {"dessin.gif", [&](const QString &n) { return ecrireTexte(n, gif(image)); }, false},
        {"dessin.tiff", [&](const QString &n) { return ecrire(n, image, "tiff"); }, false},
        {"couchee.tif",
         [&](const QString &n) { return ecrire(n, couchee, "tiff", QImageIOHandler::TransformationRotate90); }, false},
        {"dessin.webp", [&](const QString &n) { return ecrire(n, image, "webp"); }, false},
        {"dessin.svg",
         [](const QString &n) {
             return ecrireTexte(n, "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200'>"
                                   "<rect width='200' height='200' fill='#dc1e1e'/>"
                                   "<rect x='200' width='200' height='200' fill='#1e1edc'/></svg>");
         },
         false},
        {"page.pdf",
         [&](const QString &n) {
             QPdfWriter pdf(n);
             pdf.setResolution(72);
             pdf.setPageSize(QPageSize(QSizeF(400, 200), QPageSize::Point));
             pdf.setPageMargins({});
             QPainter peintre(&pdf);
             peintre.drawImage(0, 0, image);
             return peintre.end();
         },
         false},
        {"telephone.heic",
         [&](const QString &n) {
             const QString jpeg = n + QStringLiteral(".jpg");
             return ecrire(jpeg, image, "jpeg")
                    && executer(QStringLiteral("heif-enc -q 90 '%1' -o '%2' >/dev/null").arg(jpeg, n)) == 0;
         },
         false},
        {"photo.jpg", [&](const QString &n) { return ecrire(n, image, "jpeg"); }, true},
    };
    for (const auto &c : cas) {
        const QString nom = dossier.filePath(QLatin1String(c.nom));
        ASSERT_TRUE(c.faire(nom)) << c.nom;
        EXPECT_TRUE(vignetteCreateurPossible(nom)) << c.nom;
        const int avant = vignettesEnCache(xdg.cache());
        const QImage petite = vignetteCreateur(nom, Cote, 96);
        ASSERT_FALSE(petite.isNull()) << c.nom;
        EXPECT_EQ(petite.size(), QSize(Cote, Cote / 2)) << c.nom;
        EXPECT_TRUE(proche(petite.pixel(Cote / 8, Cote / 4), Rouge))
            << c.nom << " " << std::hex << petite.pixel(Cote / 8, Cote / 4);
        EXPECT_TRUE(proche(petite.pixel(Cote * 7 / 8, Cote / 4), Bleu))
            << c.nom << " " << std::hex << petite.pixel(Cote * 7 / 8, Cote / 4);
        EXPECT_EQ(vignettesEnCache(xdg.cache()) > avant, c.dansLeCache) << c.nom;
    }
}

TEST(VignettesCreateur, petiteImageJamaisAgrandie)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("petite.png"));
    ASSERT_TRUE(ecrire(nom, moities().scaled(40, 20), "png"));
    EXPECT_EQ(vignetteCreateur(nom, Cote, 96).size(), QSize(40, 20));
}

TEST(VignettesCreateur, fichiersSansImage)
{
    DossiersXdg xdg;
    QTemporaryDir dossier;
    ASSERT_TRUE(xdg.valide() && dossier.isValid());
    struct {
        const char *nom;
        QByteArray octets;
    } const cas[] = {
        {"abime.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"vide.webp", {}},
        {"texte.svg", "pas du XML"},
        {"abime.pdf", "%PDF-1.4\n%%EOF"},
        {"abime.heic", QByteArray(64, 'x')},
        {"notes.txt", "une image ?"},
    };
    for (const auto &c : cas) {
        const QString nom = dossier.filePath(QLatin1String(c.nom));
        ASSERT_TRUE(ecrireTexte(nom, c.octets)) << c.nom;
        EXPECT_TRUE(vignetteCreateur(nom, Cote, 96).isNull()) << c.nom;
    }
    EXPECT_FALSE(vignetteCreateurPossible(dossier.filePath(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(vignetteCreateurPossible(QStringLiteral("PHOTO.HEIC")));
    EXPECT_TRUE(vignetteCreateur(dossier.filePath(QStringLiteral("absente.png")), Cote, 96).isNull());
    EXPECT_EQ(vignettesEnCache(xdg.cache()), 0);
}

} // namespace
