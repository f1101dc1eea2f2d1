// Colouring without a mouse, through the main window's keys on Qt's
// offscreen platform: the keyboard's three places, the aim on the drawing,
// the palette and the toolbar, Escape in and out of the places, and the
// one-switch scan stepped by hand.
#include "globales/Globales.h"
#include "palette/forms/BoutonDefilement.h"
#include "palette/forms/palette.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/ui/VueImage.h"
#include "shell/forms/Anneau.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Images.h"
#include "tests/support/DossiersXdg.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const Couleur Rouge = Couleur::rgb(255, 0, 0);

// Two drawings, a.vlx and b.vlx, each a white page of 100 x 60 split by a
// black line three pixels wide (x = 48 to 50); the window shows a.vlx, with
// the palette window and the button pictures linked as the program links
// them.
class Clavier : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.valide());
        QApplication::setQuitOnLastWindowClosed(false);
        Dossiers = emplacements(QStringLiteral(ZINNA_PROGRAM_DIR "/"));
        Bitmap page(100, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 48; x <= 50; ++x)
                page.fixerPixel(x, y, Noir);
        for (const char *nom : {"a.vlx", "b.vlx"})
            ecrireBitmap(page, QDir(dossier.path()).filePath(QLatin1String(nom)));
        for (int i = 0; i < TaillePalette; ++i)
            TablePalette[i] = Couleur::rgb(uint8_t(i), uint8_t(255 - i), 7);
        images.FormCreate();
        fenetre.lierFenetres({nullptr, &images, &palette, nullptr});
        palette.clavierPartage = [this](QKeyEvent *evenement) { return fenetre.toucheClavier(evenement); };
        fenetre.FileListBox1.pointerVersDossier(dossier.path());
        fenetre.FileListBox1.selectionner(0);
        fenetre.feuille->image() = page;
        fenetre.copie->image() = page;
        fenetre.annulations.commencer(page, page);
        fenetre.feuille->imageRemplacee();
        fenetre.CentrerFeuille();
        fenetre.show();
        ImageModifiee = false;
        CouleurActive = Rouge;
    }
    void TearDown() override { ReglagesAdulte = {}; }

    void touches(std::initializer_list<Qt::Key> suite, QWidget *cible = nullptr)
    {
        for (Qt::Key touche : suite)
            QTest::keyClick(cible ? cible : &fenetre, touche,
                            touche == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    Couleur en(int x, int y) const { return fenetre.feuille->image().pixel(x, y); }
    bool anneauSurLaFeuille() const { return fenetre.feuille->findChild<Anneau *>()->isVisible(); }
    bool pastilleVisee(int k) const { return palette.pastilles[size_t(k)]->property("visee").toBool(); }

    DossiersXdg xdg;
    QTemporaryDir dossier;
    TForm7 images;
    TForm5 palette;
    TForm1 fenetre;
};

} // namespace

TEST_F(Clavier, tabGoesRoundThePlacesAndTheRingFollows)
{
    const struct {
        Qt::Key touche;
        Place place;
        bool anneauFeuille;
        bool pastille0;
    } pas[] = {
        {Qt::Key_Tab, Place::Dessin, true, false},       {Qt::Key_Tab, Place::Palette, false, true},
        {Qt::Key_Tab, Place::Boutons, false, false},     {Qt::Key_Tab, Place::Dessin, true, false},
        {Qt::Key_Backtab, Place::Boutons, false, false}, {Qt::Key_Backtab, Place::Palette, false, true},
        {Qt::Key_Escape, Place::Aucune, false, false},
    };
    EXPECT_EQ(fenetre.placeClavier(), Place::Aucune);
    EXPECT_FALSE(anneauSurLaFeuille()) << "no aim at start";
    for (const auto &p : pas) {
        touches({p.touche});
        EXPECT_EQ(fenetre.placeClavier(), p.place) << int(p.place);
        EXPECT_EQ(anneauSurLaFeuille(), p.anneauFeuille) << int(p.place);
        EXPECT_EQ(pastilleVisee(0), p.pastille0) << int(p.place);
    }
    EXPECT_TRUE(fenetre.isVisible()) << "Escape in a place only leaves it";
    // Tab typed in the palette window moves the same keyboard.
    touches({Qt::Key_Tab}, &palette);
    EXPECT_EQ(fenetre.placeClavier(), Place::Dessin);
}

TEST_F(Clavier, arrowsMoveTheAimAndSpaceOrReturnFillsUnderIt)
{
    touches({Qt::Key_Tab});
    EXPECT_EQ(fenetre.visee(), QPoint(50, 30)) << "the middle of the drawing";
    touches({Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(fenetre.visee(), QPoint(50 + PasVisee, 30));
    EXPECT_EQ(en(90, 5), Rouge);
    EXPECT_EQ(en(10, 5), Blanc);
    CouleurActive = Couleur::rgb(0, 0, 255);
    touches({Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(fenetre.visee(), QPoint(50 - PasVisee, 59)) << "stopped on the bottom edge";
    EXPECT_EQ(en(10, 5), Couleur::rgb(0, 0, 255));
    EXPECT_TRUE(ImageModifiee);
}

// Outside the places Left and Right browse and Escape quits, as before;
// inside, they move the aim and leave.
TEST_F(Clavier, theUsualKeysOutsideThePlaces)
{
    touches({Qt::Key_Tab, Qt::Key_Right});
    EXPECT_TRUE(fenetre.FichierCourant().endsWith(QLatin1String("a.vlx"))) << "Right moved the aim";
    touches({Qt::Key_Escape, Qt::Key_Right});
    EXPECT_TRUE(fenetre.FichierCourant().endsWith(QLatin1String("b.vlx"))) << "Right browsed";
    EXPECT_TRUE(fenetre.isVisible());
    touches({Qt::Key_Escape});
    EXPECT_FALSE(fenetre.isVisible()) << "Escape quit";
}

TEST_F(Clavier, thePaletteTakesASwatchAndScrollsAtItsEnd)
{
    touches({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(fenetre.pastilleVisee(), 3);
    EXPECT_TRUE(pastilleVisee(3) && !pastilleVisee(0));
    EXPECT_TRUE(palette.pastilles[3]->isChecked());
    EXPECT_EQ(CouleurActive, TablePalette[3]);
    touches({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
    EXPECT_EQ(fenetre.pastilleVisee(), 0);
    EXPECT_EQ(palette.defilement.premier, 0) << "nothing before the first entry";
    for (int i = 0; i < PastillesVisibles; ++i)
        touches({Qt::Key_Right});
    EXPECT_EQ(fenetre.pastilleVisee(), PastillesVisibles - 1);
    EXPECT_EQ(palette.defilement.premier, 1) << "one entry further";
    EXPECT_EQ(CouleurActive, TablePalette[1 + 3]) << "the colour now under the pressed-in swatch";
}

TEST_F(Clavier, theToolbarPressesItsButtons)
{
    touches({Qt::Key_Tab, Qt::Key_Right, Qt::Key_Space}); // the right area filled
    ASSERT_EQ(en(90, 5), Rouge);
    touches({Qt::Key_Backtab, Qt::Key_Right, Qt::Key_Right});
    EXPECT_EQ(fenetre.boutonVise(), 2);
    touches({Qt::Key_Return}); // undo
    EXPECT_EQ(en(90, 5), Blanc);
    for (int i = 0; i < 20; ++i)
        touches({Qt::Key_Right});
    EXPECT_EQ(fenetre.boutonVise(), 10) << "stops on the last button";
    touches({Qt::Key_Return}); // next picture
    EXPECT_TRUE(fenetre.FichierCourant().endsWith(QLatin1String("b.vlx")));
}

TEST_F(Clavier, theScanFillsTakesAndPressesWithOneSwitch)
{
    fenetre.demarrerBalayage(1500);
    EXPECT_TRUE(fenetre.minuterieBalayage.isActive());
    EXPECT_EQ(fenetre.minuterieBalayage.interval(), 1500);
    ASSERT_EQ(fenetre.arretsZones(), (std::vector<QPoint>{{23, 23}, {75, 24}}));
    EXPECT_TRUE(anneauSurLaFeuille());

    touches({Qt::Key_Space});
    EXPECT_EQ(en(10, 5), Rouge) << "the first area";
    QKeyEvent tenue(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&fenetre, &tenue);
    fenetre.pasDeBalayage();
    fenetre.pasDeBalayage(); // the stop "palette"
    EXPECT_FALSE(anneauSurLaFeuille());
    EXPECT_TRUE(pastilleVisee(0) && pastilleVisee(15));
    touches({Qt::Key_Space}, &palette); // the swatches, from the palette window too
    fenetre.pasDeBalayage();
    fenetre.pasDeBalayage();
    EXPECT_TRUE(pastilleVisee(2) && !pastilleVisee(0));
    touches({Qt::Key_Return});
    EXPECT_EQ(CouleurActive, TablePalette[2]);
    fenetre.pasDeBalayage(); // back to the areas: the second one
    touches({Qt::Key_Space});
    EXPECT_EQ(en(90, 5), TablePalette[2]);

    fenetre.pasDeBalayage();
    fenetre.pasDeBalayage(); // the stop "boutons"
    touches({Qt::Key_Space});
    fenetre.pasDeBalayage();
    fenetre.pasDeBalayage();
    touches({Qt::Key_Space}); // undo
    EXPECT_EQ(en(90, 5), Blanc);
    EXPECT_EQ(en(10, 5), Rouge);
    EXPECT_TRUE(anneauSurLaFeuille()) << "back on the first area";
    // Tab and Escape keep their usual meaning while the scan runs.
    touches({Qt::Key_Tab});
    EXPECT_EQ(fenetre.placeClavier(), Place::Aucune);
}

// One switch reaches every colour: the arrow after the swatches slides the
// row by a whole row, and the round starts again on its first swatch.
TEST_F(Clavier, theScanSlidesThePaletteToItsOtherColours)
{
    fenetre.demarrerBalayage(1500);
    fenetre.pasDeBalayage();
    fenetre.pasDeBalayage(); // the stop "palette"
    touches({Qt::Key_Space});
    for (int i = 0; i < PastillesVisibles; ++i)
        fenetre.pasDeBalayage(); // past the last swatch: "couleurs suivantes"
    EXPECT_FALSE(pastilleVisee(PastillesVisibles - 1));
    EXPECT_FALSE(palette.ToolButton18->styleSheet().isEmpty()) << "the ring on the arrow";
    touches({Qt::Key_Space});
    EXPECT_EQ(palette.defilement.premier, PastillesVisibles);
    EXPECT_TRUE(palette.ToolButton18->styleSheet().isEmpty());
    EXPECT_TRUE(pastilleVisee(0));
    touches({Qt::Key_Space});
    EXPECT_EQ(CouleurActive, TablePalette[PastillesVisibles]);
}
