// The "Restauration" dialog on Qt's offscreen platform: its controls, the
// picture's place on activation, picking the colour to replace, the colour
// dialog, the keys, help and the maker's web site.
#include "platform/systeme/Aide.h"
#include "platform/textes/Textes.h"
#include "platform/ui/VueImage.h"
#include "replace/forms/Echantillon.h"
#include "replace/forms/Filtre.h"
#include "tests/support/Modales.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Neither is black or white, the colours the two samples start with, so a sample showing one of
// these has really been changed.
const Couleur Rouge = Couleur::rgb(230, 40, 30);
const Couleur Vert = Couleur::rgb(40, 160, 60);

// Picks `couleur` in the colour dialog opened by "&Changer..." and confirms
// it, or cancels; returns the colour the dialog opened on.
Couleur changerCouleur(TForm3 &dialogue, Couleur couleur, bool confirmer = true)
{
    Couleur depart;
    // The first lambda opens the dialog; the second works on it while it is open and has to close
    // it. depart is captured by reference and so is filled in before the helper returns it.
    pendantModale([&] { dialogue.Button4Click(); },
                  [&](QWidget *modale) {
                      auto *couleurs = qobject_cast<QColorDialog *>(modale);
                      // ASSERT_NE returns from this lambda only, not from the helper or the test;
                      // depart then keeps its default value.
                      ASSERT_NE(couleurs, nullptr);
                      // Read before the next line sets a new colour, otherwise the caller would
                      // get back the colour it passed in.
                      depart = Couleur::depuisQRgb(couleurs->currentColor().rgb());
                      couleurs->setCurrentColor(QColor::fromRgb(couleur.versQRgb()));
                      // The new colour is set in both cases, so a cancelled dialog has a changed
                      // colour to discard.
                      confirmer ? couleurs->accept() : couleurs->reject();
                  });
    return depart;
}

Bitmap image(int largeur, int hauteur, Couleur fond = Blanc)
{
    Bitmap b(largeur, hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            b.fixerPixel(x, y, fond);
    return b;
}

class Filtre : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sends the addresses opened through QDesktopServices to capteur instead of a real viewer
        // or browser. Qt calls the handler by name, so "ouvrir" must stay a slot that takes a
        // QUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &capteur, "ouvrir");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &capteur, "ouvrir");
        fixerDossierAide(QCoreApplication::applicationDirPath() + QStringLiteral("/Aide"));
        dialogue.FormCreate();
    }
    void TearDown() override
    {
        // The handlers are global to the process while capteur dies with the fixture, so they must
        // be removed after each test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // GoogleTest builds a new fixture for each test, so the recorded addresses and the dialog's
    // colours do not carry over from one test to the next.
    CapteurUrl capteur;
    TForm3 dialogue;
};

} // namespace

TEST_F(Filtre, controlsAtTheirPlaces)
{
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Restauration"));
    EXPECT_EQ(dialogue.size(), QSize(386, 229));
    // geometry() is relative to the parent widget, so giving a control another parent changes the
    // figures expected here. Panel1 fills the bottom of the dialog: 177 + 52 = 229, over the full
    // width of 386.
    const std::pair<QWidget *, QRect> places[] = {
        {dialogue.ScrollBox1, {8, 8, 213, 160}}, {dialogue.Shape1, {230, 25, 65, 35}},
        {dialogue.Shape2, {230, 131, 65, 35}},   {dialogue.Button4, {303, 136, 75, 25}},
        {dialogue.Panel1, {0, 177, 386, 52}},    {dialogue.OutlookBtn1, {4, 1, 50, 50}},
        {dialogue.Button5, {73, 13, 90, 25}},    {dialogue.Button6, {172, 13, 90, 25}},
        {dialogue.Button7, {271, 13, 90, 25}},
    };
    for (const auto &[controle, place] : places)
        EXPECT_EQ(controle->geometry(), place) << controle->metaObject()->className();
    EXPECT_EQ(dialogue.Label1->pos(), QPoint(230, 7));
    EXPECT_EQ(dialogue.Label1->text(), QStringLiteral("Couleur à remplacer : "));
    EXPECT_EQ(dialogue.Label2->pos(), QPoint(230, 113));
    EXPECT_EQ(dialogue.Label2->text(), QStringLiteral("Couleur de remplacement : "));
    EXPECT_EQ(dialogue.Button4->text(), QStringLiteral("&Changer..."));
    EXPECT_EQ(dialogue.Button5->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dialogue.Button6->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(dialogue.Button7->text(), QStringLiteral("Aide"));
    EXPECT_EQ(dialogue.OutlookBtn1->toolTip(), QStringLiteral("VORELUND"));
    EXPECT_EQ(dialogue.OutlookBtn1->iconSize(), QSize(49, 44));
    EXPECT_EQ(dialogue.Panel1->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(dialogue.Shape1->couleur(), Noir);
    EXPECT_EQ(dialogue.Shape2->couleur(), Blanc);
    EXPECT_EQ(dialogue.Image1->size(), QSize(213, 160));
}

// Activation places the picture: centred where it fits, at 0 where the area
// scrolls.
TEST_F(Filtre, thePictureIsPlacedWhenTheDialogIsActivated)
{
    const struct {
        QSize taille;
        QPoint place;
        bool defileHorizontalement;
    } cas[] = {{{100, 50}, {56, 55}, false}, {{300, 50}, {0, 55}, true}};
    for (const auto &c : cas) {
        QPoint place;
        bool defile = false;
        // The place and the scroll range are read while the dialog is open, since activation sets
        // them. Both cases use the same dialog, so the second activation must move the picture
        // from x = 56 to 0.
        pendantModale([&] { dialogue.choisirCouleurs(image(c.taille.width(), c.taille.height())); },
                      [&](QWidget *) {
                          place = dialogue.Image1->pos();
                          // A maximum above 0 means there is something to scroll: a width of 300
                          // exceeds the 213 of the area, 100 does not.
                          defile = dialogue.ScrollBox1->horizontalScrollBar()->maximum() > 0;
                          dialogue.Button6->click();
                      });
        EXPECT_EQ(place, c.place) << c.taille.width();
        EXPECT_EQ(defile, c.defileHorizontalement) << c.taille.width();
    }
}

// The sample follows the pointer while the button is held; outside the
// picture it keeps its last colour; after the release it stays.
TEST_F(Filtre, pickingFollowsThePointerWhileTheButtonIsHeld)
{
    // Row 5 is red from x = 10 to 19, (3, 3) is green and the rest white, so the colour of the
    // sample tells which point was read.
    Bitmap b = image(20, 10);
    for (int x = 10; x < 20; ++x)
        b.fixerPixel(x, 5, Rouge);
    b.fixerPixel(3, 3, Vert);
    dialogue.Image1->image() = b;
    // The bitmap was assigned through a reference, which tells the view nothing, so this call has
    // to follow.
    dialogue.Image1->imageRemplacee();

    QTest::mousePress(dialogue.Image1, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(dialogue.Shape1->couleur(), Vert);
    dialogue.Image1MouseMove({12, 5});
    EXPECT_EQ(dialogue.Shape1->couleur(), Rouge);
    // x = 25 is past the width of 20: there is no colour to pick and red stays. The next move, to
    // the white (0, 0), shows that the pick is still going on.
    dialogue.Image1MouseMove({25, 5});
    EXPECT_EQ(dialogue.Shape1->couleur(), Rouge);
    dialogue.Image1MouseMove({0, 0});
    EXPECT_EQ(dialogue.Shape1->couleur(), Blanc);
    // Released over a red pixel, then moved over the green one: the sample must stay white, so
    // neither the release nor a later move picks a colour.
    QTest::mouseRelease(dialogue.Image1, Qt::RightButton, {}, QPoint(12, 5));
    dialogue.Image1MouseMove({3, 3});
    EXPECT_EQ(dialogue.Shape1->couleur(), Blanc);
    // A press outside the picture, at x = -1, picks nothing either.
    dialogue.Image1MouseDown(Qt::LeftButton, {-1, 3});
    EXPECT_EQ(dialogue.Shape1->couleur(), Blanc);
}

// The colour dialog opens on the last colour confirmed in it, black the
// first time, not on the replacement colour; it has a help button.
TEST_F(Filtre, theColourDialogOpensOnItsOwnLastColour)
{
    bool aide = false;
    pendantModale([&] { dialogue.Button4Click(); },
                  [&](QWidget *modale) {
                      const auto *boutons = modale->findChild<QDialogButtonBox *>();
                      aide = boutons && boutons->button(QDialogButtonBox::Help);
                      // Closing a QDialog this way counts as cancelling: the sample stays white
                      // and the next opening still starts on black.
                      modale->close();
                  });
    EXPECT_TRUE(aide);
    EXPECT_EQ(dialogue.Shape2->couleur(), Blanc);

    EXPECT_EQ(changerCouleur(dialogue, Vert), Noir);
    EXPECT_EQ(dialogue.Shape2->couleur(), Vert);
    // Red is chosen but cancelled, so the sample stays green and the next opening starts on green
    // again; only a confirmed colour is remembered.
    EXPECT_EQ(changerCouleur(dialogue, Rouge, false), Vert);
    EXPECT_EQ(dialogue.Shape2->couleur(), Vert);
    EXPECT_EQ(changerCouleur(dialogue, Rouge), Vert);
    EXPECT_EQ(dialogue.Shape2->couleur(), Rouge);
}

// No default or cancel button: Escape leaves the dialog open, Enter presses
// only the focused button.
TEST_F(Filtre, enterPressesOnlyTheFocusedButtonAndEscapeDoesNothing)
{
    const struct {
        const char *nom;
        std::function<QPushButton *(TForm3 &)> focus;
        int resultat;
    } cas[] = {
        {"Ok", [](TForm3 &d) { return d.Button5; }, QDialog::Accepted},
        {"Annuler", [](TForm3 &d) { return d.Button6; }, QDialog::Rejected},
    };
    for (const auto &c : cas) {
        bool ouvertApresTouches = false;
        // -1 is neither Accepted (1) nor Rejected (0), so a result that was never set cannot pass
        // for either.
        int resultat = -1;
        pendantModale([&] { resultat = dialogue.choisirCouleurs(image(4, 4)) ? QDialog::Accepted : QDialog::Rejected; },
                      [&](QWidget *) {
                          // A plain QDialog rejects on Escape, which would close it here and make
                          // the visibility check below fail.
                          QTest::keyClick(&dialogue, Qt::Key_Escape);
                          dialogue.ScrollBox1->setFocus();
                          // Enter with the focus away from the buttons. In a QDialog push buttons
                          // are auto-default unless told otherwise, and one of them would then be
                          // pressed and close the dialog.
                          QTest::keyClick(dialogue.ScrollBox1, Qt::Key_Return);
                          // Has to be read before the second Enter, which closes the dialog
                          // through the focused button.
                          ouvertApresTouches = dialogue.isVisible();
                          c.focus(dialogue)->setFocus();
                          QTest::keyClick(c.focus(dialogue), Qt::Key_Return);
                      });
        EXPECT_TRUE(ouvertApresTouches) << c.nom;
        EXPECT_EQ(resultat, c.resultat) << c.nom;
    }
}

TEST_F(Filtre, helpAndTheMakersSite)
{
    // A name other than the one expected at the end, so that the last check on it proves the
    // dialog set its own.
    fixerFichierAideApplication(QStringLiteral("Zinna.hlp"));
    // Built with the same pageAide function and the folder given in SetUp, so the comparison is
    // about which topic is opened.
    const QUrl page = QUrl::fromLocalFile(pageAide(QCoreApplication::applicationDirPath() + QStringLiteral("/Aide"),
                                                   QStringLiteral("Zinnabel.hlp"), CommandeAide::Contexte,
                                                   RubriqueAide::Restauration));
    pendantModale([&] { dialogue.choisirCouleurs(image(4, 4)); },
                  [&](QWidget *) {
                      QTest::keyClick(&dialogue, Qt::Key_F1);
                      dialogue.Button7->click();
                      QTest::mouseClick(dialogue.OutlookBtn1, Qt::LeftButton);
                      dialogue.Button6->click();
                  });
    EXPECT_EQ(fichierAideApplication(), QStringLiteral("Zinnabel.HLP"));
    // The whole list is compared, in order: F1, the help button, then the logo button. An address
    // opened twice or one too many fails as well.
    EXPECT_EQ(capteur.urls, QList<QUrl>({page, page, QUrl(QStringLiteral("https://www.vorelund.fr/"))}));
}
