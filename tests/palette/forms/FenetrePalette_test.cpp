// The palette window: its swatches, scrolling with the timers, the colour
// taken on a click and on a release, and a start without the colour file.
#include "globales/Globales.h"
#include "palette/FichierPalette.h"
#include "palette/NomsCouleurs.h"
#include "palette/Pastilles.h"
#include "palette/forms/BoutonDefilement.h"
#include "palette/forms/palette.h"
#include "platform/son/Lecteur.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Palettes.h"

#include <QFile>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives the palette window through its own widgets and timer handlers and checks what appears on
// screen and which colour is taken. Each test starts with a temporary folder, a numbered palette
// file and a window not yet filled; FormCreate then reads the file and draws the swatches, so
// tests call it before any click. A scroll button moves the sixteen swatches along the palette,
// and its release takes the colour now under the chosen swatch. TablePalette and CouleurActive are
// globals shared with the window, which is why the fixture resets them.
QImage imageDe(const QIcon &icone) { return icone.pixmap(CotePastille, CotePastille).toImage(); }

class FenetrePalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dossiers.donnees = dossier.path() + u'/';
        EcrireFichierPalette(RepertoireProgramme + Textes::NomFichierCouleurs, paletteNumerotee());
        // The colour editor, created before the palette window, has read the same file.
        PaletteEdition = paletteNumerotee();
        // Emptied, so that the numbered colours found here later can only have come from
        // FormCreate.
        TablePalette = {};
        CouleurActive = Noir;
    }

    // The swatch at position k shows entry `entree` of the palette.
    void montre(int k, int entree)
    {
        const QImage image = imageDe(fenetre.pastilles[size_t(k)]->icon());
        // A fatal failure only leaves this helper, but that is enough to keep pixel() away from a
        // null image.
        ASSERT_EQ(image.size(), QSize(CotePastille, CotePastille));
        // The corner lies on the black frame and (9, 9) inside it, so two pixels tell both that a
        // swatch is drawn and which entry it shows.
        EXPECT_EQ(Couleur::depuisQRgb(image.pixel(0, 0)), Noir) << k;
        EXPECT_EQ(Couleur::depuisQRgb(image.pixel(9, 9)), paletteNumerotee()[entree]) << k << " " << entree;
    }
    // Both arguments are indices in ImageList1; an end of the palette is expected to change the
    // arrow that can go no further.
    void fleches(int recul, int avance)
    {
        EXPECT_EQ(imageDe(fenetre.ToolButton1->icon()), fenetre.ImageList1[size_t(recul)]);
        EXPECT_EQ(imageDe(fenetre.ToolButton18->icon()), fenetre.ImageList1[size_t(avance)]);
    }
    // Calls the handler directly, so the number of steps is exact and does not hang on the clock.
    void ticsAvant(int n)
    {
        for (int i = 0; i < n; ++i)
            fenetre.Timer2Timer();
    }
    void ticsArriere(int n)
    {
        for (int i = 0; i < n; ++i)
            fenetre.Timer1Timer();
    }

    QTemporaryDir dossier;
    TForm5 fenetre;
};

TEST_F(FenetrePalette, showsTheFirstSixteenColoursAtTheKeptPlace)
{
    fenetre.FormCreate();
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.pos(), QPoint(PaletteXpos, PaletteYpos));
    EXPECT_EQ(fenetre.size(), QSize(450, 24));
    EXPECT_EQ(TablePalette, paletteNumerotee());
    ASSERT_EQ(fenetre.ImageList2.size(), TaillePalette);
    // Entry 200 is far outside the sixteen visible ones: the images of the whole palette are made
    // at the start, not while scrolling.
    EXPECT_EQ(fenetre.ImageList2[200], imagePastille(paletteNumerotee()[200]));
    for (int k = 0; k < 16; ++k)
        montre(k, k);
    EXPECT_TRUE(fenetre.pastilles[0]->isChecked());
    EXPECT_EQ(CouleurActive, paletteNumerotee()[0]);
    fleches(FlecheReculFin, FlecheAvance);
}

TEST_F(FenetrePalette, scrollsToBothEndsWhileTheButtonIsHeld)
{
    fenetre.FormCreate();
    QTest::mousePress(fenetre.ToolButton18, Qt::RightButton);
    EXPECT_TRUE(fenetre.Timer2.isActive()) << "any mouse button scrolls";
    EXPECT_EQ(fenetre.Timer2.interval(), 30);
    // At one step every 30 ms, 200 ms leaves room for about six, and the check below needs only
    // one.
    QTest::qWait(200);
    EXPECT_GT(fenetre.defilement.premier, 0) << "the timer steps while the button is held";
    // The wait has already moved the swatches, so these steps overshoot. The window must stop at
    // 240, where the last swatch shows entry 240 + 15 = 255.
    ticsAvant(240);
    for (int k = 0; k < 16; ++k)
        montre(k, 240 + k);
    fleches(FlecheRecul, FlecheAvanceFin);
    QTest::mouseRelease(fenetre.ToolButton18, Qt::RightButton);
    EXPECT_FALSE(fenetre.Timer2.isActive());
    // Swatch 0 has been the chosen one since the start, so the release takes entry 240 + 0.
    EXPECT_EQ(CouleurActive, paletteNumerotee()[240]);

    QTest::mousePress(fenetre.ToolButton1, Qt::LeftButton);
    EXPECT_TRUE(fenetre.Timer1.isActive());
    // From 240, 239 steps back lead to 1, where both arrows are still live. Of the next five, the
    // first reaches 0 and the others must change nothing.
    ticsArriere(239);
    fleches(FlecheRecul, FlecheAvance);
    ticsArriere(5);
    for (int k = 0; k < 16; ++k)
        montre(k, k);
    fleches(FlecheReculFin, FlecheAvance);
    QTest::mouseRelease(fenetre.ToolButton1, Qt::LeftButton);
    EXPECT_FALSE(fenetre.Timer1.isActive());
}

TEST_F(FenetrePalette, takesTheColourUnderThePressedSwatchOnRelease)
{
    // The player is reached through a global function, so a name left by an earlier test is
    // cleared first.
    lecteurSons().dernier.clear();
    fenetre.FormCreate();
    EXPECT_EQ(lecteurSons().dernier, QString()) << "nothing said at the start";
    QTest::mouseClick(fenetre.pastilles[2], Qt::LeftButton);
    EXPECT_TRUE(fenetre.pastilles[2]->isChecked());
    EXPECT_FALSE(fenetre.pastilles[0]->isChecked());
    EXPECT_EQ(CouleurActive, TablePalette[2]);
    EXPECT_EQ(lecteurSons().dernier, nomDeCouleur(TablePalette[2])) << "the chosen colour is said";
    lecteurSons().dernier.clear();

    QTest::mousePress(fenetre.ToolButton18, Qt::LeftButton);
    // Swatch 2 now shows entry 2 + 5 = 7, but that colour becomes active only at the release.
    ticsAvant(5);
    EXPECT_EQ(CouleurActive, TablePalette[2]) << "scrolling alone keeps the colour";
    QTest::mouseRelease(fenetre.ToolButton18, Qt::LeftButton);
    EXPECT_TRUE(fenetre.pastilles[2]->isChecked());
    EXPECT_EQ(CouleurActive, TablePalette[7]);
    EXPECT_EQ(lecteurSons().dernier, QString()) << "scrolling says nothing";
}

// On a touch screen a tap on a swatch chooses it, and a finger held on a
// scroll button scrolls until it is lifted.
TEST_F(FenetrePalette, aTapChoosesASwatchAndAHeldFingerScrolls)
{
    static QPointingDevice *const ecranTactile = QTest::createTouchDevice();
    fenetre.FormCreate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const QPoint milieu(12, 12);
    // A touch sequence sends its event when the temporary object is destroyed at the end of the
    // statement, so press and release arrive as two events.
    QTest::touchEvent(fenetre.pastilles[3], ecranTactile).press(0, milieu);
    QTest::touchEvent(fenetre.pastilles[3], ecranTactile).release(0, milieu);
    EXPECT_TRUE(fenetre.pastilles[3]->isChecked());
    EXPECT_EQ(CouleurActive, TablePalette[3]);

    QTest::touchEvent(fenetre.ToolButton18, ecranTactile).press(0, milieu);
    EXPECT_TRUE(fenetre.Timer2.isActive());
    // Waits for a position, not a time. The timer may have gone past 2, so the expected entry
    // below is worked out from the real position: at 2, swatch 3 gives entry 5.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.defilement.premier >= 2; }));
    QTest::touchEvent(fenetre.ToolButton18, ecranTactile).release(0, milieu);
    EXPECT_FALSE(fenetre.Timer2.isActive());
    EXPECT_EQ(CouleurActive, TablePalette[fenetre.defilement.premier + 3]);
}

TEST_F(FenetrePalette, withoutAColourFileTheSwatchesStayEmpty)
{
    QFile::remove(RepertoireProgramme + Textes::NomFichierCouleurs);
    try {
        fenetre.FormCreate();
        FAIL() << "the creation should end with the error";
    } catch (const Erreur &e) {
        EXPECT_EQ(e.message(), Textes::FichierIntrouvable);
    }
    // The window is on screen although FormCreate threw, so the user still has a window, with
    // empty swatches.
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.ImageList2.isEmpty());
    for (QToolButton *bouton : fenetre.pastilles)
        EXPECT_TRUE(bouton->icon().isNull());
    EXPECT_EQ(CouleurActive, Noir);
    QTest::mouseClick(fenetre.pastilles[5], Qt::LeftButton);
    EXPECT_EQ(CouleurActive, Noir);
}

} // namespace
