// The scale handed to Qt, the environment put back for the programs the
// program starts, and places between window and screen pixels.
#include "platform/ui/Ecran.h"

#include <gtest/gtest.h>

// Checks the scale text built from two factors, an object that sets environment variables and
// undoes its changes, and two opposite point conversions.
TEST(FacteurQt, theProgramsScaleOnTopOfTheUsersOwn)
{
    const struct {
        // A choice that is not a positive number counts as 1: "abc" with 1.5 gives "1.5", while
        // "2" with 1.25 gives "2.5".
        const char *choix;
        qreal echelle;
        const char *attendu;
    } cas[] = {
        {"", 1.75, "1.75"}, {"2", 1, "2"}, {"2", 1.25, "2.5"}, {"abc", 1.5, "1.5"}, {"-1", 1.25, "1.25"}, {"", 1, "1"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(facteurQt(c.choix, c.echelle), QByteArray(c.attendu)) << c.choix << " " << c.echelle;
}

TEST(VariablesDeDemarrage, theEnvironmentIsPutBackAsItWas)
{
    qputenv("ZINNA_ESSAI_PRESENTE", "utilisateur");
    qunsetenv("ZINNA_ESSAI_ABSENTE");
    {
        VariablesDeDemarrage variables;
        variables.fixer("ZINNA_ESSAI_PRESENTE", "xcb;wayland");
        variables.fixer("ZINNA_ESSAI_ABSENTE", "1.75");
        EXPECT_EQ(qgetenv("ZINNA_ESSAI_PRESENTE"), "xcb;wayland");
        EXPECT_EQ(qgetenv("ZINNA_ESSAI_ABSENTE"), "1.75");
        variables.retablir();
        EXPECT_EQ(qgetenv("ZINNA_ESSAI_PRESENTE"), "utilisateur");
        EXPECT_FALSE(qEnvironmentVariableIsSet("ZINNA_ESSAI_ABSENTE"));
        // A change made after retablir is undone too, this time by the destructor at the end of
        // the block.
        variables.fixer("ZINNA_ESSAI_ABSENTE", "2");
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("ZINNA_ESSAI_ABSENTE")) << "put back when it goes";
    qunsetenv("ZINNA_ESSAI_PRESENTE");
}

TEST(PixelsEcran, aPlaceGoesAndComesBack)
{
    const struct {
        QPoint fenetre;
        qreal ratio;
        QPoint ecran;
    } cas[] = {
        {{282, 459}, 1, {282, 459}},   {{430, 467}, 1.75, {753, 817}}, {{291, 466}, 1.25, {364, 583}},
        {{400, 600}, 1.5, {600, 900}}, {{-20, 0}, 2, {-40, 0}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(versPixelsEcran(c.fenetre, c.ratio), c.ecran) << c.ratio;
        // Both ways round to the nearest pixel: at 1.75, 467 gives 817.25, so 817, and 817 / 1.75
        // = 466.86 comes back as 467, where dropping the fraction would give 466.
        EXPECT_EQ(depuisPixelsEcran(c.ecran, c.ratio), c.fenetre) << c.ratio;
    }
}
