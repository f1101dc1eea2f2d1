// Printing the sheet: the print dialog scripted to a PDF file, read back
// with pdftoppm.
#include "platform/ui/VueImage.h"
#include "shell/forms/Fond.h"
#include "tests/support/FenetreScriptee.h"
#include "tests/support/Outils.h"

#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Impression, pdfPageHoldsThePictureStretchedOver3200By2400)
{
    QTemporaryDir dossier;
    FenetreScriptee f({QStringLiteral("a.bmp")});
    // 730 by 460 is wider than 4:3, so a print that kept proportions would be about 2016 high at
    // 3200 wide and fail the height check.
    f.form.feuille->image() = Bitmap(730, 460);
    for (int y = 0; y < 460; ++y)
        for (int x = 0; x < 730; ++x)
            f.form.feuille->image().fixerPixel(x, y, Couleur::rgb(200, 30, 40));
    f.dialogues->pdf = dossier.filePath(QStringLiteral("page.pdf"));
    f.form.imprimerImage();
    // At 300 dpi, 3200 by 2400 pixels is about 10.67 by 8 inches; -singlefile leaves the page
    // number out of the name, giving page.png.
    ASSERT_EQ(executer(QStringLiteral("pdftoppm -r 300 -png -singlefile '%1' '%2'")
                           .arg(f.dialogues->pdf, dossier.filePath(QStringLiteral("page")))),
              0);
    const QImage page(dossier.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape";
    // Starts null, so uniting gives the bounding box of the coloured pixels; white paper fails the
    // green limit, and a blank page leaves width 0.
    QRect coloree;
    for (int y = 0; y < page.height(); y += 1)
        for (int x = 0; x < page.width(); x += 1)
            if (qRed(page.pixel(x, y)) > 150 && qGreen(page.pixel(x, y)) < 100)
                coloree |= QRect(x, y, 1, 1);
    EXPECT_NEAR(coloree.width(), 3200, 3);
    EXPECT_NEAR(coloree.height(), 2400, 3);
}
