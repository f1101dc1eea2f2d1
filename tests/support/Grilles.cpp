/*
 * Turns rows of characters into a bitmap and back through a table of colours, so that a test can
 * state pictures as text.
 */
#include "tests/support/Grilles.h"

Bitmap depuisGrille(const Grille &grille, const CouleursGrille &couleurs, FormatPixel format)
{
    // The first row gives the width, so there must be at least one row and none may be shorter.
    Bitmap image(int(grille[0].size()), int(grille.size()), std::move(format));
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            image.fixerPixel(x, y, couleurs.at(grille[size_t(y)][size_t(x)]));
    return image;
}

Grille versGrille(const Bitmap &image, const CouleursGrille &couleurs)
{
    Grille grille(size_t(image.hauteur()), std::string(size_t(image.largeur()), '?'));
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            for (const auto &[c, couleur] : couleurs)
                if (image.pixel(x, y) == couleur)
                    grille[size_t(y)][size_t(x)] = c;
    return grille;
}
