// The Qt platform asked for at start, from the session's displays, and Qt's
// own dialogs in French.
#include "platform/ui/ApplicationZinna.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Loads Qt's translations into the test's application object and checks their effect on a dialog
// button and the default locale, then runs the choice of display platform over a table of
// sessions.
TEST(TraductionsQt, lesDialoguesDeQtParlentFrancais)
{
    chargerTraductionsQt(*QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

// Only two displays with no choice give a list, which Qt tries in order: xcb first, then wayland
// if xcb cannot start. The other rows give an empty answer.
TEST(PlateformeGraphique, xWaylandIsPreferredUnlessTheUserChose)
{
    const struct {
        const char *nom;
        const char *choix, *wayland, *x;
        const char *attendu;
    } cas[] = {
        {"Wayland avec XWayland", "", "wayland-0", ":0", "xcb;wayland"},
        {"Wayland seul", "", "wayland-0", "", ""},
        {"X seul", "", "", ":0", ""},
        {"aucun affichage", "", "", "", ""},
        {"choix de l'utilisateur", "wayland", "wayland-0", ":0", ""},
        {"choix offscreen", "offscreen", "wayland-0", ":0", ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(plateformeGraphique(c.choix, c.wayland, c.x), QByteArray(c.attendu)) << c.nom;
}
