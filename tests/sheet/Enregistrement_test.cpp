// The name a picture is saved under: the extension of the save dialog's
// filter entry forced on the chosen name.
#include "sheet/Enregistrement.h"

#include <gtest/gtest.h>

TEST(Enregistrement, extensionForcedByTheFilter)
{
    struct Cas {
        const char *nom;
        int filtre;
        const char *attendu;
    };
    const Cas cas[] = {
        {"/d/chat", 0, "/d/chat.BMP"},         {"/d/chat.bmp", 1, "/d/chat.VLX"},
        {"/d/chat.jpg", 0, "/d/chat.BMP"},     {"/d.x/chat", 1, "/d.x/chat.VLX"},
        // A name that already ends with the extension, in any letter case, is kept.
        {"/d/chat.vlx.bmp", 0, "/d/chat.vlx.bmp"}, {"/d/dessin.bmp", 0, "/d/dessin.bmp"},
        {"/d/Dessin.Vlx", 1, "/d/Dessin.Vlx"},     {"/d/dessin.bmp.jpg", 0, "/d/dessin.bmp.BMP"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(nomAvecExtension(QString::fromUtf8(c.nom), extensionDuFiltre(c.filtre)), QString::fromUtf8(c.attendu));
}
