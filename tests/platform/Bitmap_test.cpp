// The program's bitmap refuses sizes no reader should have let through.
#include "platform/Bitmap.h"
#include "platform/Textes.h"
#include "tests/support/Outils.h"

#include <gtest/gtest.h>

// Builds bitmaps with impossible sizes and checks that the constructor throws the damaged-picture
// message. INT32_MAX on both sides gives a product near 2 to the power 62, which a 32-bit count
// could not hold. Zero sides are accepted.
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
