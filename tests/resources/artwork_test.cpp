// The program's pictures: exact sizes, opaque, pressed looks that differ, and
// a splash whose key colour lies only around the artwork.
#include "resources/Artwork.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Cas {
    const char *nom;
    QImage (*fabrique)(qreal ratio);
    QSize taille;
};

QImage fond(qreal ratio) { return Artwork::fond(ratio); }
QImage boutonRelache(qreal ratio) { return Artwork::bouton(1, false, ratio); }
QImage boutonEnfonce(qreal ratio) { return Artwork::bouton(11, true, ratio); }
QImage logoRelache(qreal ratio) { return Artwork::logoVorelund(false, ratio); }
QImage logoEnfonce(qreal ratio) { return Artwork::logoVorelund(true, ratio); }
QImage fleche(qreal ratio) { return Artwork::flecheDefilement(3, ratio); }

const Cas tousLesCas[] = {
    {"fond", &fond, {800, 600}},
    {"bouton", &boutonRelache, {29, 34}},
    {"boutonEnfonce", &boutonEnfonce, {29, 34}},
    {"logo", &logoRelache, {259, 53}},
    {"logoEnfonce", &logoEnfonce, {259, 53}},
    {"splash", &Artwork::splash, {693, 277}},
    {"visage", &Artwork::visageEnfant, {49, 44}},
    {"fleche", &fleche, {18, 18}},
};

class Images : public ::testing::TestWithParam<Cas> {};

TEST_P(Images, haveTheirExactSizeAndAreOpaque)
{
    const QImage image = GetParam().fabrique(1.0);
    EXPECT_EQ(image.size(), GetParam().taille);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_FALSE(image.hasAlphaChannel());
}

// For a screen of two device pixels to a pixel each picture has twice the
// pixels each way and covers the same part of the window, and it is drawn
// again rather than blown up: it is not the picture at one pixel to a pixel
// with each pixel doubled (the scroll arrows, set pixel by pixel, are).
TEST_P(Images, forAHighDensityScreenHaveTwiceThePixelsAndTheSameSize)
{
    const QImage simple = GetParam().fabrique(1.0);
    const QImage dense = GetParam().fabrique(2.0);
    EXPECT_EQ(dense.size(), 2 * GetParam().taille);
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(GetParam().taille));
    EXPECT_EQ(dense.format(), QImage::Format_RGB32);
    QImage agrandie = simple.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    agrandie.setDevicePixelRatio(dense.devicePixelRatio());
    if (std::string(GetParam().nom) == "fleche")
        EXPECT_EQ(dense.convertToFormat(QImage::Format_RGB32), agrandie) << "dessinée point par point";
    else
        EXPECT_NE(dense.convertToFormat(QImage::Format_RGB32), agrandie.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Artwork, Images, ::testing::ValuesIn(tousLesCas),
                         [](const auto &ligne) { return std::string(ligne.param.nom); });

TEST(Artwork, eachPressedButtonDiffersFromItsReleasedLookAndTheOthers)
{
    for (int n = 1; n <= NombreBoutons; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(Artwork::bouton(n, true), Artwork::bouton(n, false));
        if (n > 1) {
            EXPECT_NE(Artwork::bouton(n, false), Artwork::bouton(n - 1, false));
        }
    }
    EXPECT_NE(Artwork::logoVorelund(true), Artwork::logoVorelund(false));
    EXPECT_TRUE(Artwork::bouton(0, false).isNull());
    EXPECT_TRUE(Artwork::bouton(12, false).isNull());
    EXPECT_TRUE(Artwork::flecheDefilement(4).isNull());
}

TEST(Artwork, theBackdropCarriesTheViewingAreasBlackShadow)
{
    const QImage fond = Artwork::fond();
    for (const QPoint p : {QPoint(764, 76), QPoint(766, 534), QPoint(37, 532), QPoint(766, 300)})
        EXPECT_EQ(fond.pixel(p), 0xFF000000u) << p.x() << "," << p.y();
    EXPECT_EQ(fond.pixel(400, 300), 0xFFFFFFFFu);
}

// The colours a painter takes from the drawing are those the backdrop shows:
// the ink of the viewing area's shadow, the middle of the little sun.
TEST(Artwork, theBackdropsColoursAreThoseOfItsDrawing)
{
    const Artwork::Teintes &t = Artwork::teintes();
    for (const QColor &teinte : {t.encre, t.cielHaut, t.cielBas, t.papierHaut, t.papierBas, t.soleil, t.orange})
        EXPECT_TRUE(teinte.isValid());
    const QImage fond = Artwork::fond();
    EXPECT_EQ(QColor(fond.pixel(768, 300)), t.encre);
    EXPECT_EQ(QColor(fond.pixel(310, 26)), t.soleil);
    EXPECT_NE(t.cielHaut, t.cielBas);
    EXPECT_NE(t.papierHaut, t.papierBas);
}

TEST(Artwork, theKeyColourOnlySurroundsTheSplashDrawing)
{
    const QImage splash = Artwork::splash();
    for (const QPoint p : {QPoint(0, 0), QPoint(692, 0), QPoint(0, 276), QPoint(692, 276)})
        EXPECT_EQ(splash.pixel(p), CouleurCle);
    int cle = 0;
    for (int y = 0; y < splash.height(); ++y)
        for (int x = 0; x < splash.width(); ++x) {
            const bool estCle = splash.pixel(x, y) == CouleurCle;
            cle += estCle;
            if (QRect(150, 150, 400, 60).contains(x, y)) {
                ASSERT_FALSE(estCle) << "dans le dessin en " << x << "," << y;
            }
        }
    EXPECT_GT(cle, splash.width() * splash.height() / 10);
    EXPECT_LT(cle, splash.width() * splash.height() / 2);
}

TEST(Artwork, scrollArrowsToThePixel)
{
    const QRgb fondGris = qRgb(187, 187, 187);
    const QImage gauche = Artwork::flecheDefilement(0);
    EXPECT_EQ(gauche.pixel(0, 0), fondGris);
    EXPECT_EQ(gauche.pixel(6, 8), qRgb(0, 0, 0)); // tip
    EXPECT_EQ(gauche.pixel(6, 7), fondGris);
    EXPECT_EQ(gauche.pixel(10, 4), qRgb(0, 0, 0)); // back edge, nine high
    EXPECT_EQ(gauche.pixel(10, 12), qRgb(0, 0, 0));
    EXPECT_EQ(gauche.pixel(10, 13), fondGris);
    const QImage droite = Artwork::flecheDefilement(1);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            ASSERT_EQ(droite.pixel(x, y), gauche.pixel(17 - x, y)) << x << "," << y;
    const QImage grise = Artwork::flecheDefilement(2);
    EXPECT_EQ(grise.pixel(6, 8), qRgb(134, 134, 134));
    EXPECT_EQ(grise.pixel(11, 8), qRgb(0, 0, 0)); // shadow right of the back edge
}

} // namespace

// On a screen of two device pixels to a pixel the backdrop is drawn with
// twice the pixels, not blown up: it covers the same 800 x 600 of the window,
// its shadow stands at the same places, and edges show detail finer than a
// window pixel (2 x 2 blocks that are not of one colour).
TEST(Artwork, theBackdropForAHighDensityScreenHasItsOwnPixels)
{
    const QImage fond = Artwork::fond(2.0);
    EXPECT_EQ(fond.size(), QSize(1600, 1200));
    EXPECT_EQ(fond.deviceIndependentSize(), QSizeF(800, 600));
    EXPECT_EQ(fond.format(), QImage::Format_RGB32);
    for (const QPoint p : {QPoint(764, 76), QPoint(766, 534), QPoint(37, 532), QPoint(766, 300)})
        EXPECT_EQ(fond.pixel(2 * p), 0xFF000000u) << p.x() << "," << p.y();
    int blocsDetailles = 0;
    for (int y = 0; y < fond.height(); y += 2)
        for (int x = 0; x < fond.width(); x += 2) {
            const QRgb coin = fond.pixel(x, y);
            blocsDetailles +=
                fond.pixel(x + 1, y) != coin || fond.pixel(x, y + 1) != coin || fond.pixel(x + 1, y + 1) != coin;
        }
    EXPECT_GT(blocsDetailles, 1000);
    EXPECT_EQ(Artwork::fond(1.0), Artwork::fond());
}

// The splash window is shaped in window pixels: on a high-density screen a
// device pixel has the key colour exactly where its window pixel has it.
TEST(Artwork, theHighDensitySplashKeepsTheShapeOfTheSimpleOne)
{
    const QImage simple = Artwork::splash();
    const QImage dense = Artwork::splash(2.0);
    int differences = 0;
    for (int y = 0; y < dense.height(); ++y)
        for (int x = 0; x < dense.width(); ++x)
            differences += (dense.pixel(x, y) == CouleurCle) != (simple.pixel(x / 2, y / 2) == CouleurCle);
    EXPECT_EQ(differences, 0);
}

// On a scaled screen the cursors are ours, drawn with the screen's pixels,
// their hot spot on the same point of the drawing: the cross's middle, the
// finger's tip. At one pixel to a pixel they are the system's.
TEST(Artwork, cursorsAtTheScreensScale)
{
    EXPECT_EQ(Artwork::curseurCroix(1.0).shape(), Qt::CrossCursor);
    EXPECT_EQ(Artwork::curseurMain(1.0).shape(), Qt::PointingHandCursor);
    const struct {
        const char *nom;
        QCursor (*fabrique)(qreal ratio);
        qreal ratio;
        QSize taille;
        QPoint pointChaud;
    } cas[] = {
        {"croix 1.75", &Artwork::curseurCroix, 1.75, {37, 37}, {18, 18}},
        {"croix 2", &Artwork::curseurCroix, 2, {42, 42}, {20, 20}},
        {"main 1.25", &Artwork::curseurMain, 1.25, {25, 28}, {8, 1}},
        {"main 3.5", &Artwork::curseurMain, 3.5, {70, 77}, {21, 4}},
    };
    for (const auto &c : cas) {
        const QCursor curseur = c.fabrique(c.ratio);
        EXPECT_EQ(curseur.shape(), Qt::BitmapCursor) << c.nom;
        EXPECT_EQ(curseur.pixmap().size(), c.taille) << c.nom;
        EXPECT_EQ(curseur.hotSpot(), c.pointChaud) << c.nom;
        EXPECT_GT(qAlpha(curseur.pixmap().toImage().pixel(c.pointChaud)), 128) << c.nom << ": drawn under the hot spot";
    }
}

// The children's animals: each one drawn (a missing source would give an
// empty square), none the same as another, on a see-through square whose
// corners show what lies beneath; the numbers go round after the last.
TEST(Artwork, animalsAreDrawnDistinctAndGoRound)
{
    std::vector<QImage> animaux;
    for (int n = 0; n < Artwork::NombreAnimaux; ++n) {
        const QImage a = Artwork::animal(n, 64, 2.0);
        ASSERT_EQ(a.size(), QSize(128, 128)) << n;
        EXPECT_EQ(a.deviceIndependentSize(), QSizeF(64, 64)) << n;
        EXPECT_EQ(qAlpha(a.pixel(0, 0)), 0) << n;
        EXPECT_EQ(qAlpha(a.pixel(64, 64)), 255) << n << ": drawn in the middle";
        for (size_t autre = 0; autre < animaux.size(); ++autre)
            EXPECT_NE(a, animaux[autre]) << n << " and " << autre;
        animaux.push_back(a);
    }
    EXPECT_EQ(Artwork::animal(Artwork::NombreAnimaux, 64, 2.0), animaux.front());
    EXPECT_EQ(Artwork::animal(-1, 64, 2.0), animaux.back());
}
