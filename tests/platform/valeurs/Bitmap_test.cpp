// The program's bitmap: it refuses sizes no reader should have let through,
// and takes any colour painted on it exactly.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Bitmap.h"
#include "platform/valeurs/BitmapQt.h"
#include "tests/support/Outils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Bitmap, sizeOutOfRangeIsADamagedPicture)
{
    struct Cas {
        const char *nom;
        int largeur, hauteur;
    };
    const Cas cas[] = {
        {"negative width", -1, 10},
        {"negative height", 10, -1},
        {"one pixel past the bound", int(PixelsMax / 2) + 1, 2},
        {"both sides at their largest", INT32_MAX, INT32_MAX},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(messageDe([&] { Bitmap(c.largeur, c.hauteur); }), Textes::ImageBitmapIncorrecte) << c.nom;
    EXPECT_EQ(messageDe([] { Bitmap(0, 0); }), QString()) << "an empty picture is no error";
}

// A picture with a colour table takes the colour painted exactly: into the
// table while there is room (1- and 4-bit pictures widening to 8 bits), else
// by becoming a 24-bit picture; each pixel keeps its colour on the way, and
// an independent decoder reads the chosen colour back from the written file.
TEST(Bitmap, takesAPaintedColourExactly)
{
    const Couleur Rouge = Couleur::rgb(250, 20, 30);
    const auto table = [](int n) {
        std::vector<Couleur> t;
        for (int i = 0; i < n; ++i)
            t.push_back(i == 0 ? Noir : i == 1 ? Blanc : Couleur::rgb(uint8_t(i), uint8_t(255 - i), 7));
        return t;
    };
    struct Cas {
        const char *nom;
        int bits;
        std::vector<Couleur> table;
        uint32_t valeurs; // the pixels of a row take the values 0 to valeurs - 1
        int bitsApres;
        size_t couleursApres; // 0: no table any more
    };
    const Cas cas[] = {
        {"1-bit black and white", 1, {Noir, Blanc}, 2, 8, 3},
        {"1-bit with a free entry", 1, {Blanc}, 1, 1, 2},
        {"4-bit full", 4, table(16), 7, 8, 17},
        {"4-bit with free entries", 4, table(5), 5, 4, 6},
        {"4-bit, pixels past a short table stay black", 4, table(3), 7, 4, 8},
        {"8-bit with free entries", 8, table(200), 7, 8, 201},
        {"8-bit full", 8, table(256), 7, 24, 0},
        {"colour already there", 8, {Noir, Blanc, Rouge}, 3, 8, 3},
        {"16 bits keep their form", 16, {}, 7, 16, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        FormatPixel format;
        format.bitsParPixel = c.bits;
        format.tableCouleurs = c.table;
        Bitmap image(7, 3, format);
        for (int x = 0; x < 7; ++x)
            image.fixerValeur(x, 1, uint32_t(x) % c.valeurs);
        const Bitmap avant = image;
        image.accueillirCouleur(Rouge);
        EXPECT_EQ(image.format().bitsParPixel, c.bitsApres);
        EXPECT_EQ(image.format().tableCouleurs.size(), c.couleursApres);
        EXPECT_EQ(versImageQt(image), versImageQt(avant)) << "every pixel keeps its colour";
        image.fixerPixel(3, 2, Rouge);
        if (c.bits != 16) {
            EXPECT_EQ(image.pixel(3, 2), Rouge);
        }

        const QTemporaryDir dossier;
        const QString bmp = dossier.filePath(QStringLiteral("image.bmp"));
        ecrireBitmap(image, bmp);
        ASSERT_EQ(executer(QStringLiteral("convert %1 -depth 8 rgb:%1.rgb").arg(bmp)), 0);
        const std::vector<uint8_t> rgb = lireOctets(bmp + QStringLiteral(".rgb"));
        ASSERT_EQ(rgb.size(), size_t(7 * 3 * 3));
        const uint8_t *p = rgb.data() + 3 * (2 * 7 + 3);
        if (c.bits != 16) {
            EXPECT_EQ(Couleur::rgb(p[0], p[1], p[2]), Rouge);
        }
        EXPECT_EQ(versImageQt(lireBitmap(lireOctets(bmp))), versImageQt(image)) << "read back the same";
    }
}
