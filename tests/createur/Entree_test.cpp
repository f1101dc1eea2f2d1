// Every kind of picture the tool reads, made at test time, and the French
// message of each file it cannot read.
#include "createur/Entree.h"
#include "platform/Bitmap.h"
#include "platform/BitmapQt.h"
#include "platform/bmp/EcritureBitmap.h"
#include "tests/support/Outils.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// A black square on white, 120 x 80.
QImage carre()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(40, 20, 40, 40, Qt::black);
    return image;
}

void ecrireTexte(const QString &nom, const QByteArray &texte)
{
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
}

class Entree : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString nom(const char *fichier) const { return dossier.filePath(QLatin1String(fichier)); }
};

TEST_F(Entree, chaqueFormatDonneLeCarre)
{
    ASSERT_TRUE(carre().save(nom("carre.png")));
    // Qt writes no GIF: ImageMagick makes it.
    ASSERT_EQ(executer(QStringLiteral("convert '%1' '%2'").arg(nom("carre.png"), nom("carre.gif"))), 0);
    for (const char *format : {"png", "jpg", "bmp", "gif", "tiff", "webp"}) {
        const QString fichier = nom("carre.") + QLatin1String(format);
        ASSERT_TRUE(QFile::exists(fichier) || carre().save(fichier, nullptr, 95)) << format;
        const QImage lue = lireImage(fichier);
        EXPECT_EQ(lue.size(), QSize(120, 80)) << format;
        EXPECT_LT(qGray(lue.pixel(60, 40)), 60) << format;
        EXPECT_GT(qGray(lue.pixel(10, 10)), 200) << format;
    }
    ecrireBitmap(depuisImageQt(carre()), nom("carre.vlx"));
    EXPECT_EQ(lireImage(nom("carre.vlx")).pixel(60, 40), 0xFF000000u);

    ecrireTexte(nom("carre.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'>"
                                  "<rect x='40' y='20' width='40' height='40'/></svg>");
    const QImage svg = lireImage(nom("carre.svg"));
    EXPECT_EQ(svg.size(), QSize(1380, 920)); // twice the largest page
    EXPECT_LT(qGray(svg.pixel(690, 460)), 60);
    EXPECT_GT(qGray(svg.pixel(100, 100)), 200);

    {
        QPdfWriter pdf(nom("carre.pdf"));
        pdf.setResolution(72);
        QPainter peintre(&pdf);
        peintre.fillRect(100, 100, 200, 200, Qt::black);
        pdf.newPage();
        peintre.fillRect(0, 0, 50, 50, Qt::black);
    }
    const QImage page = lireImage(nom("carre.pdf"));
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(qGray(page.pixel(page.width() * 200 / 595, page.height() * 200 / 842)), 60);
    EXPECT_GT(qGray(page.pixel(10, 10)), 200) << "the first page only";

    for (const char *metafichier : {"metafile/dessin.wmf", "metafile/dessin.emf"})
        EXPECT_FALSE(lireImage(donneeTest(QLatin1String(metafichier))).isNull()) << metafichier;
}

TEST_F(Entree, fichiersIllisibles)
{
    QByteArray png;
    {
        ASSERT_TRUE(carre().save(nom("entier.png")));
        QFile f(nom("entier.png"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    const QByteArray bmp = [] {
        const std::vector<uint8_t> octets = encoderBitmap(depuisImageQt(carre()));
        return QByteArray(reinterpret_cast<const char *>(octets.data()), qsizetype(octets.size()));
    }();
    struct {
        const char *fichier;
        QByteArray contenu;
        const char *message;
    } const cas[] = {
        {"coupee.png", png.left(png.size() / 2), "Image endommagée ou illisible : coupee.png"},
        {"lettre.txt", "Bonjour", "Ce type de fichier n'est pas une image connue : lettre.txt"},
        {"vide.jpg", "", "Ce type de fichier n'est pas une image connue : vide.jpg"},
        {"faux.svg", "<svg", "Dessin SVG endommagé ou illisible : faux.svg"},
        {"faux.pdf", "%PDF-1.4\n", "Document PDF endommagé, protégé ou illisible : faux.pdf"},
        {"coupe.vlx", bmp.left(60), "Image endommagée ou illisible : coupe.vlx"},
        {"faux.emf", "pas un métafichier", "Image endommagée ou illisible : faux.emf"},
    };
    for (const auto &c : cas) {
        ecrireTexte(nom(c.fichier), c.contenu);
        EXPECT_EQ(messageDe([&] { lireImage(nom(c.fichier)); }), QString::fromUtf8(c.message)) << c.fichier;
    }
    EXPECT_EQ(messageDe([&] { lireImage(nom("absent.png")); }), QStringLiteral("Fichier introuvable : absent.png"));
    EXPECT_EQ(messageDe([&] { lireImage(dossier.path()); }).left(19), QStringLiteral("Fichier introuvable"));
}

} // namespace
