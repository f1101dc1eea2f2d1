// The main window: title, centring, and a press on the sheet with its undo.
#include "globales/Globales.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/son/Lecteur.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/ImageFixe.h"
#include "platform/ui/VueImage.h"
#include "shell/forms/Fond.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A drawing with a black ring around a white middle, as the current picture
// of a window whose list points at it.
struct FenetreDessin {
    QTemporaryDir dossier;
    TForm1 form;

    explicit FenetreDessin(const QString &nom)
    {
        Bitmap image(20, 20);
        for (int y = 5; y < 15; ++y)
            for (int x = 5; x < 15; ++x)
                image.fixerPixel(x, y, (x == 5 || y == 5 || x == 14 || y == 14) ? Noir : Blanc);
        ecrireBitmap(image, QDir(dossier.path()).filePath(nom));
        form.FileListBox1.pointerVersDossier(dossier.path());
        form.FileListBox1.selectionner(0);
        form.feuille->image() = image;
        form.copie->image() = image;
        ImageModifiee = false;
    }
    Couleur en(int x, int y) const { return form.feuille->image().pixel(x, y); }
};

} // namespace

TEST(AfficherTitre, nameOrProductTitleCentredWithItsShadow)
{
    TForm1 form;
    const std::pair<const char *, const char *> cas[] = {
        {"SansNom", "- ZINNABEL -"}, {"sansnom", "sansnom"}, {"dessin01.bmp", "dessin01.bmp"}, {"", ""}};
    for (const auto &[nom, texte] : cas) {
        form.AfficherTitre(QString::fromUtf8(nom));
        EXPECT_EQ(form.Label1->text(), QString::fromUtf8(texte));
        EXPECT_EQ(form.Label2->text(), QString::fromUtf8(texte));
        EXPECT_EQ(form.Label1->x(), form.fond->x() + (800 - form.Label1->width()) / 2);
        EXPECT_EQ(form.Label2->pos(), form.Label1->pos() + QPoint(1, 1));
        EXPECT_EQ(form.Label1->y(), form.fond->y() + 53);
    }
    // A resize moves the backdrop, not the title or the sheet.
    const QPoint titre = form.Label1->pos(), feuille = form.feuille->pos();
    form.resize(900, 700);
    EXPECT_EQ(form.Label1->pos(), titre);
    EXPECT_EQ(form.feuille->pos(), feuille);
}

TEST(CentrerFeuille, sheetCentredOrAgainstTheEdgeWithScrolling)
{
    TForm1 form;
    const std::pair<QSize, QPoint> cas[] = {{{100, 100}, {315, 180}}, {{731, 300}, {0, 80}}};
    for (const auto &[taille, place] : cas) {
        form.feuille->image() = Bitmap(taille.width(), taille.height());
        form.feuille->imageRemplacee();
        form.CentrerFeuille();
        EXPECT_EQ(form.feuille->pos(), place);
    }
}

TEST(Debut, pressesOnVlxAndOtherPictures)
{
    const Couleur rouge = Couleur::rgb(255, 0, 0);
    CouleurActive = rouge;
    {
        FenetreDessin f(QStringLiteral("dessin.VLX"));
        f.form.clicProche = false;
        f.form.debut(Qt::RightButton, {5, 9}); // on the black outline: protected
        EXPECT_EQ(f.en(5, 9), Noir);
        EXPECT_TRUE(ImageModifiee) << "set even when nothing was painted";
        f.form.debut(Qt::LeftButton, {9, 9});
        EXPECT_EQ(f.en(9, 9), rouge);
        EXPECT_EQ(f.en(0, 0), Blanc) << "the ring keeps the fill inside";
        CouleurActive = Noir;
        f.form.debut(Qt::MiddleButton, {9, 9});
        EXPECT_EQ(f.en(9, 9), PresqueNoir);
        // Undo shows the picture before the last press, twice the same.
        f.form.annuler();
        EXPECT_EQ(f.en(9, 9), rouge);
        f.form.annuler();
        EXPECT_EQ(f.en(9, 9), rouge);
        EXPECT_TRUE(ImageModifiee) << "undo leaves the flag";
    }
    {
        FenetreDessin f(QStringLiteral("dessin.bmp"));
        CouleurActive = rouge;
        f.form.debut(Qt::LeftButton, {5, 9}); // other pictures: the outline fills
        EXPECT_EQ(f.en(14, 14), rouge);
        // A double click is two presses: undo then shows the first fill.
        f.form.debut(Qt::LeftButton, {5, 9});
        f.form.annuler();
        EXPECT_EQ(f.en(14, 14), rouge);
    }
}

// A fill makes its sound, a press that fills nothing (a .vlx outline) the
// softer one; with the sounds off, neither is asked for.
TEST(Debut, aFillAndAPressOnAnOutlineSoundDifferently)
{
    CouleurActive = Couleur::rgb(255, 0, 0);
    FenetreDessin f(QStringLiteral("dessin.VLX"));
    f.form.clicProche = false; // a press on the outline then fills nothing
    f.form.debut(Qt::LeftButton, {5, 9});
    EXPECT_EQ(lecteurSons().dernier, nomSon(Son::Contour));
    f.form.debut(Qt::LeftButton, {9, 9});
    EXPECT_EQ(lecteurSons().dernier, nomSon(Son::Remplissage));
    lecteurSons().sons = false;
    lecteurSons().dernier.clear();
    f.form.debut(Qt::LeftButton, {9, 9});
    EXPECT_EQ(lecteurSons().dernier, QString());
    lecteurSons().sons = true;
}

// A button's name is said when the pointer rests on it (its tip is due);
// Ctrl+M silences everything until pressed again.
TEST(Debut, aRestingPointerHearsTheButtonsNameUnlessMuted)
{
    FenetreDessin f(QStringLiteral("dessin.VLX"));
    const auto repos = [&](BoutonImage *bouton) {
        lecteurSons().dernier.clear();
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), bouton->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bouton, &tip);
        return lecteurSons().dernier;
    };
    EXPECT_EQ(repos(f.form.menu3), QStringLiteral("Annuler"));
    EXPECT_EQ(repos(f.form.Menu11), QStringLiteral("Image suivante"));
    QTest::keyClick(&f.form, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(repos(f.form.menu8), QString()) << "muted";
    f.form.debut(Qt::LeftButton, {9, 9});
    EXPECT_EQ(lecteurSons().dernier, QString()) << "muted";
    QTest::keyClick(&f.form, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(repos(f.form.menu8), QStringLiteral("Imprimer"));
}

// Downloaded colouring pages often have a colour table: a press paints the
// chosen colour all the same, not the nearest colour of the table.
TEST(Debut, aPictureWithAColourTablePaintsTheChosenColour)
{
    const auto gris = [](int n) {
        std::vector<Couleur> table;
        for (int i = 0; i < n; ++i)
            table.push_back(
                Couleur::rgb(uint8_t(i * 255 / (n - 1)), uint8_t(i * 255 / (n - 1)), uint8_t(i * 255 / (n - 1))));
        return table;
    };
    const struct {
        const char *nom;
        int bits;
        std::vector<Couleur> table;
    } formes[] = {{"black and white", 1, gris(2)}, {"16 greys", 4, gris(16)}, {"256 greys", 8, gris(256)}};
    const Couleur couleurs[] = {Couleur::rgb(255, 0, 0), Couleur::rgb(255, 250, 205), Couleur::rgb(3, 2, 1)};
    const Couleur avant = CouleurActive;
    for (const auto &forme : formes)
        for (const Couleur couleur : couleurs) {
            SCOPED_TRACE(std::string(forme.nom) + ", " + std::to_string(couleur.rouge()));
            FenetreDessin f(QStringLiteral("dessin.bmp"));
            FormatPixel format;
            format.bitsParPixel = forme.bits;
            format.tableCouleurs = forme.table;
            Bitmap image(20, 20, format);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    image.fixerPixel(x, y, f.en(x, y));
            f.form.feuille->image() = image;
            CouleurActive = couleur;
            f.form.debut(Qt::LeftButton, {9, 9});
            EXPECT_EQ(f.en(9, 9), couleur);
            EXPECT_EQ(f.en(5, 9), Noir);
            EXPECT_EQ(f.en(0, 0), Blanc);
            const Bitmap &copie = f.form.copie->image();
            EXPECT_EQ(copie.format().bitsParPixel, f.form.feuille->image().format().bitsParPixel)
                << "the undo copy follows the picture's new form";
            EXPECT_EQ(copie.format().tableCouleurs, f.form.feuille->image().format().tableCouleurs);
            f.form.annuler();
            EXPECT_EQ(f.en(9, 9), Blanc);
        }
    CouleurActive = avant;
}

// A press on the ring fills the area the pointer came from; with the
// setting off it fills nothing.
TEST(Debut, aPressOnTheOutlineFillsTheAreaThePointerCameFrom)
{
    const Couleur rouge = Couleur::rgb(255, 0, 0), bleu = Couleur::rgb(0, 0, 255);
    FenetreDessin f(QStringLiteral("dessin.vlx"));
    CouleurActive = rouge;
    f.form.pointeurDeplace({9, 9});
    f.form.pointeurDeplace({5, 9}); // onto the ring: the pointer still came from inside
    f.form.debut(Qt::LeftButton, {5, 9});
    EXPECT_EQ(f.en(9, 9), rouge);
    EXPECT_EQ(f.en(0, 0), Blanc);
    EXPECT_EQ(f.en(5, 9), Noir) << "the outline stays";
    CouleurActive = bleu;
    f.form.pointeurDeplace({2, 9});
    f.form.debut(Qt::LeftButton, {5, 9});
    EXPECT_EQ(f.en(0, 0), bleu);
    EXPECT_EQ(f.en(9, 9), rouge);
    f.form.clicProche = false;
    CouleurActive = rouge;
    f.form.debut(Qt::LeftButton, {5, 9});
    EXPECT_EQ(f.en(0, 0), bleu);
}

// With three steps, Ctrl+Z goes back fill by fill to the blank page, and
// Ctrl+Y, or Ctrl+Shift+Z, does the first fill again.
TEST(Clavier, undoAndRedoKeysWithThreeSteps)
{
    FenetreDessin f(QStringLiteral("dessin.bmp"));
    f.form.annulations.fixerCapacite(3);
    const Couleur couleurs[] = {Couleur::rgb(255, 0, 0), Couleur::rgb(0, 0, 255), Couleur::rgb(0, 255, 0)};
    for (const Couleur c : couleurs) {
        CouleurActive = c;
        f.form.debut(Qt::LeftButton, {9, 9});
    }
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&f.form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.en(9, 9), Blanc);
    QTest::keyClick(&f.form, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.en(9, 9), couleurs[0]);
    QTest::keyClick(&f.form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.en(9, 9), couleurs[1]);
    f.form.annulations.fixerCapacite(1);
    f.form.annuler();
    f.form.annuler();
    EXPECT_EQ(f.en(9, 9), couleurs[0]) << "one step: undo twice is undo once";
}

TEST(Clavier, arrowKeysMoveBetweenDrawingsAfterAPressOnTheSheet)
{
    QTemporaryDir dossier;
    for (const char *nom : {"a.bmp", "b.bmp"})
        ecrireBitmap(Bitmap(20, 20), QDir(dossier.path()).filePath(QString::fromUtf8(nom)));
    TForm1 form;
    form.FileListBox1.pointerVersDossier(dossier.path());
    form.FileListBox1.selectionner(0);
    form.feuille->image() = Bitmap(20, 20);
    form.feuille->imageRemplacee();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.feuille, Qt::LeftButton, {}, QPoint(3, 3));
    ImageModifiee = false;
    // The key goes where the keyboard focus is, as a real key press does.
    QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(cible, Qt::Key_Right);
    EXPECT_EQ(partieNom(form.FichierCourant()), QStringLiteral("b.bmp"));
}
