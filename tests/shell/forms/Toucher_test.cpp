// Fingers on a touch screen, and presses that fall between window pixels on
// a scaled screen: the main window's sheet and toolbar, where a finger held
// on a button hears its name.
#include "globales/Globales.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/son/Lecteur.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/VueImage.h"
#include "resources/Disposition.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Images.h"
#include "tests/support/Grilles.h"

#include <QDir>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

const Couleur Rouge = Couleur::rgb(255, 0, 0);
const CouleursGrille Couleurs = {{'#', Noir}, {'.', Blanc}, {'r', Rouge}};

// Two white areas side by side, A (x 1 to 9) and B (x 11 to 18), framed and
// parted by black.
const Grille DeuxZones = {
    "####################", "#.........#........#", "#.........#........#", "#.........#........#",
    "#.........#........#", "#.........#........#", "#.........#........#", "#.........#........#",
    "#.........#........#", "####################",
};
const Grille ZoneAPeinte = {
    "####################", "#rrrrrrrrr#........#", "#rrrrrrrrr#........#", "#rrrrrrrrr#........#",
    "#rrrrrrrrr#........#", "#rrrrrrrrr#........#", "#rrrrrrrrr#........#", "#rrrrrrrrr#........#",
    "#rrrrrrrrr#........#", "####################",
};

// The two areas as the shown picture of a window whose list points at it.
struct FenetreTactile {
    QTemporaryDir dossier;
    TForm7 images;
    TForm1 form;
    Bitmap original = depuisGrille(DeuxZones, Couleurs);

    FenetreTactile()
    {
        ecrireBitmap(original, QDir(dossier.path()).filePath(QStringLiteral("deux.vlx")));
        images.FormCreate();
        form.lierFenetres({nullptr, &images, nullptr, nullptr});
        form.FileListBox1.pointerVersDossier(dossier.path());
        form.FileListBox1.selectionner(0);
        form.feuille->image() = original;
        form.copie->image() = original;
        form.feuille->imageRemplacee();
        form.CentrerFeuille();
        form.resize(800, 600);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        CouleurActive = Rouge;
        ImageModifiee = false;
    }
    Grille feuille() const { return versGrille(form.feuille->image(), Couleurs); }
};

QPointingDevice *ecranTactile()
{
    static QPointingDevice *const appareil = QTest::createTouchDevice();
    return appareil;
}

} // namespace

TEST(Toucher, aTapFillsOnceAndATapOnAButtonRunsIt)
{
    FenetreTactile f;
    QTest::touchEvent(f.form.feuille, ecranTactile()).press(0, QPoint(4, 4));
    QTest::touchEvent(f.form.feuille, ecranTactile()).release(0, QPoint(4, 4));
    EXPECT_EQ(f.feuille(), ZoneAPeinte);
    EXPECT_TRUE(ImageModifiee);
    // A second fill (from a mouse press made up from the touch) would have
    // taken the undo copy after the first.
    EXPECT_EQ(versGrille(f.form.copie->image(), Couleurs), DeuxZones) << "filled once";

    const QPoint milieu(TailleBouton.width() / 2, TailleBouton.height() / 2);
    QTest::touchEvent(f.form.menu3, ecranTactile()).press(0, milieu);
    QTest::touchEvent(f.form.menu3, ecranTactile()).release(0, milieu);
    EXPECT_EQ(f.feuille(), DeuxZones) << "undo ran";
}

// A finger held on a button for the tip's delay hears the button's name;
// its tip shows while it is held, and lifting it then runs nothing and
// shows the released look. A tap says nothing.
TEST(Toucher, aFingerHeldOnAButtonHearsItsNameAndRunsNothing)
{
    FenetreTactile f;
    QTest::touchEvent(f.form.feuille, ecranTactile()).press(0, QPoint(4, 4));
    QTest::touchEvent(f.form.feuille, ecranTactile()).release(0, QPoint(4, 4));
    ASSERT_EQ(f.feuille(), ZoneAPeinte);
    const QPoint milieu(TailleBouton.width() / 2, TailleBouton.height() / 2);
    const auto doigt = [&](bool tenu) {
        lecteurSons().dernier.clear();
        QTest::touchEvent(f.form.menu3, ecranTactile()).press(0, milieu);
        if (tenu) {
            EXPECT_TRUE(QTest::qWaitFor([] { return !lecteurSons().dernier.isEmpty(); }));
            EXPECT_EQ(QToolTip::text(), f.form.menu3->toolTip()) << "the tip shows while the finger is held";
        }
        QTest::touchEvent(f.form.menu3, ecranTactile()).release(0, milieu);
        return lecteurSons().dernier;
    };
    EXPECT_EQ(doigt(true), QStringLiteral("Annuler"));
    EXPECT_EQ(f.feuille(), ZoneAPeinte) << "undo did not run";
    EXPECT_EQ(f.form.menu3->image(), f.images.ImageA[2]) << "the released look";
    EXPECT_EQ(doigt(false), QString());
    EXPECT_EQ(f.feuille(), DeuxZones) << "a tap undoes";
}

TEST(Toucher, aFingerDraggedAcrossTheSheetFillsOnlyWhereItCameDown)
{
    FenetreTactile f;
    QTest::touchEvent(f.form.feuille, ecranTactile()).press(0, QPoint(4, 4));
    for (int x = 5; x <= 15; ++x)
        QTest::touchEvent(f.form.feuille, ecranTactile()).move(0, QPoint(x, 5));
    QTest::touchEvent(f.form.feuille, ecranTactile()).release(0, QPoint(15, 5));
    EXPECT_EQ(f.feuille(), ZoneAPeinte) << "the area crossed stays as it was";
}

// On a scaled screen a press falls between window pixels: it takes the
// picture pixel it is over, never the next one.
TEST(Toucher, aPressBetweenWindowPixelsTakesThePixelUnderIt)
{
    const struct {
        QPointF position;
        QPoint pixel;
    } cas[] = {{{9.9, 4.0}, {9, 4}}, {{10.0, 4.5}, {10, 4}}, {{10.99, 8.99}, {10, 8}}, {{0.4, 0.6}, {0, 0}}};
    for (const auto &c : cas)
        EXPECT_EQ(pixelSous(c.position), c.pixel) << c.position.x() << "," << c.position.y();

    FenetreTactile f;
    // 9.9 is on the last pixel of area A, which rounding would take to the
    // black parting line at 10.
    QMouseEvent presse(QEvent::MouseButtonPress, QPointF(9.9, 4), f.form.feuille->mapToGlobal(QPointF(9.9, 4)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.form.feuille, &presse);
    EXPECT_EQ(f.feuille(), ZoneAPeinte);
}
