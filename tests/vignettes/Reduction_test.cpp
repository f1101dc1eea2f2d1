// Small pictures without Qt: the reduction of a bitmap of every form, the
// weights of each pixel's area, phone photos upright, and the kind of picture
// a name gives.
#include "sheet/Conversion_Fichiers.h"
#include "tests/support/Photos.h"
#include "vignettes/Reduction.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(Reduire, everyFormOfBitmapAndAThinOutlineKept)
{
    // A white 800 x 600 picture with a black outline three pixels wide: the
    // outline still shows, greyed, once a block of six pixels is one.
    const std::pair<const char *, int> formes[] = {{"8 bits", 8}, {"16 bits", 16}, {"24 bits", 24}, {"32 bits", 32}};
    for (const auto &[nom, bits] : formes) {
        SCOPED_TRACE(nom);
        FormatPixel format;
        format.bitsParPixel = bits;
        if (bits == 8)
            format.tableCouleurs = {Blanc, Noir};
        Bitmap image(800, 600, format);
        for (int y = 0; y < 600; ++y)
            for (int x = 400; x < 403; ++x)
                image.fixerPixel(x, y, Noir);
        const Bitmap petite = reduire(image, 128);
        ASSERT_EQ(petite.largeur(), 128);
        ASSERT_EQ(petite.hauteur(), 96);
        EXPECT_EQ(petite.pixel(10, 48), Blanc);
        int plusSombre = 255;
        for (int x = 60; x < 68; ++x)
            plusSombre = std::min<int>(plusSombre, petite.pixel(x, 48).vert());
        EXPECT_LT(plusSombre, 160) << "the outline is lost";
    }
    const auto taille = [](const Bitmap &b) { return std::pair(b.largeur(), b.hauteur()); };
    EXPECT_EQ(taille(reduire(Bitmap(30, 90), 128)), std::pair(30, 90)) << "never enlarged";
    EXPECT_EQ(taille(reduire(Bitmap(5000, 3), 128)), std::pair(128, 1));
    EXPECT_EQ(taille(reduire(Bitmap(3, 5000), 128)), std::pair(1, 128));
    EXPECT_TRUE(reduire(Bitmap(), 128).vide());
}

TEST(Reduire, eachPixelIsTheMeanOfTheAreaItCovers)
{
    // Three pixels into two: each takes one whole pixel and half of the
    // middle one.
    Bitmap ligne(3, 1);
    ligne.fixerPixel(0, 0, Couleur::rgb(0, 0, 0));
    ligne.fixerPixel(1, 0, Couleur::rgb(90, 30, 3));
    ligne.fixerPixel(2, 0, Couleur::rgb(180, 60, 6));
    const Bitmap deux = reduire(ligne, 2);
    ASSERT_EQ(deux.largeur(), 2);
    EXPECT_EQ(deux.pixel(0, 0), Couleur::rgb(30, 10, 1));
    EXPECT_EQ(deux.pixel(1, 0), Couleur::rgb(150, 50, 5));

    // Two pixels into one: halves are rounded up.
    Bitmap paire(2, 1);
    paire.fixerPixel(0, 0, Couleur::rgb(0, 1, 2));
    paire.fixerPixel(1, 0, Couleur::rgb(1, 2, 2));
    EXPECT_EQ(reduire(paire, 1).pixel(0, 0), Couleur::rgb(1, 2, 2));

    // One colour stays that colour whatever the sizes: every target pixel's
    // weights add up to the whole of its area, edges included.
    const Couleur couleur = Couleur::rgb(12, 200, 77);
    const std::pair<int, int> tailles[] = {{1000, 777}, {257, 129}, {255, 3}, {129, 130}, {2001, 1499}};
    for (const auto &[largeur, hauteur] : tailles) {
        SCOPED_TRACE(std::to_string(largeur) + " x " + std::to_string(hauteur));
        Bitmap image(largeur, hauteur);
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x)
                image.fixerPixel(x, y, couleur);
        const Bitmap petite = reduire(image, 128);
        ASSERT_EQ(std::max(petite.largeur(), petite.hauteur()), 128);
        for (int y = 0; y < petite.hauteur(); ++y)
            for (int x = 0; x < petite.largeur(); ++x)
                ASSERT_EQ(petite.pixel(x, y), couleur) << x << ", " << y;
    }
}

TEST(ReduireFichier, phonePhotosAreUprightInEveryOrientation)
{
    // The thumbnailer and the open dialog both take their small pictures of
    // photos here: a sideways one would also go into the desktop's cache.
    const std::vector<uint8_t> photo = photoQuartiers();
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const Bitmap petite = reduireFichier(avecOrientation(photo, orientation, orientation % 2 == 0), "JPG", 8);
        EXPECT_EQ(petite.hauteur(), orientation >= 5 ? 8 : 4);
        EXPECT_EQ(quartiers(petite), QuartiersDebout[size_t(orientation)]);
    }
}

TEST(TypeDeNom, asTheLoaderReadsTheName)
{
    const std::pair<const char *, const char *> noms[] = {
        {"photo.jpeg", "JPG"}, {"PHOTO.JPG", "JPG"},      {"dessin.vlx", "VLX"}, {"Chat.Bmp", "BMP"},
        {"carte.wmf", "WMF"},  {"vieux.jpeg.emf", "EMF"}, {"ab", "AB"},          {"", ""},
        {"été.ico", "ICO"},
    };
    for (const auto &[nom, type] : noms) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(typeDeNom(nom), type);
        EXPECT_EQ(typeDeNom(nom), typeFichier(QString::fromUtf8(nom)).toStdString());
    }
    EXPECT_TRUE(reductibleSansQt("VLX") && reductibleSansQt("BMP") && reductibleSansQt("JPG"));
    EXPECT_FALSE(reductibleSansQt("WMF") || reductibleSansQt("EMF") || reductibleSansQt("ICO"));
}
