// The restore command of the main window: a .vlx drawing is reset without a
// dialog, any other picture goes through "Restauration"; the undo copy and
// the modified flag after each way out. Pictures drawn as text: '.' white,
// '#' black, 'o' RGB(1, 1, 1), 'r' red, 'g' green.
#include "globales/Globales.h"
#include "platform/ui/VueImage.h"
#include "replace/forms/Echantillon.h"
#include "replace/forms/Filtre.h"
#include "shell/forms/Fond.h"
#include "tests/support/Grilles.h"
#include "tests/support/Modales.h"
#include "tests/support/Outils.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

const Couleur Rouge = Couleur::rgb(230, 40, 30);
const Couleur Vert = Couleur::rgb(40, 160, 60);
const CouleursGrille Couleurs = {{'.', Blanc}, {'#', Noir}, {'o', PresqueNoir}, {'r', Rouge}, {'g', Vert}};
const std::vector<std::string> Dessin = {"#rr#..#", "#rr#oo#", "#######"};

// Chooses the replacement colour with "&Changer...": the colour dialog is
// answered as soon as its own loop runs.
void choisirRemplacement(TForm3 &dialogue, Couleur couleur)
{
    QTimer::singleShot(0, [couleur] {
        auto *couleurs = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(couleurs, nullptr);
        couleurs->setCurrentColor(QColor::fromRgb(couleur.versQRgb()));
        couleurs->accept();
    });
    dialogue.Button4->click();
}

class Restauration : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        dialogue.FormCreate();
        fenetre.lierFenetres({nullptr, nullptr, nullptr, &dialogue});
    }

    // The sheet shows `dessin` as the picture named `nom` (none when empty).
    void charger(const QString &nom)
    {
        fenetre.FileListBox1.pointerVersDossier(dossier.path());
        if (!nom.isEmpty()) {
            ecrireOctets(dossier.filePath(nom), {'x'});
            fenetre.FileListBox1.relire();
            fenetre.FileListBox1.selectionner(int(fenetre.FileListBox1.entrees().indexOf(nom)));
        }
        fenetre.feuille->image() = depuisGrille(Dessin, Couleurs);
        fenetre.copie->image() = Bitmap(1, 1);
        ImageModifiee = false;
    }

    QTemporaryDir dossier;
    TForm3 dialogue;
    TForm1 fenetre;
};

} // namespace

TEST_F(Restauration, resetOrDialogByTheCurrentFileName)
{
    const auto ok = [](QWidget *d) { static_cast<TForm3 *>(d)->Button5->click(); };
    const auto annuler = [](QWidget *d) { static_cast<TForm3 *>(d)->Button6->click(); };
    const struct {
        const char *nom;
        QString fichier;
        std::function<void(QWidget *)> dansDialogue; // none: no dialog expected
        std::vector<std::string> attendu;
        bool modifiee;
    } cas[] = {
        {".vlx", QStringLiteral("chat.vlx"), nullptr, {"#..#..#", "#..#..#", "#######"}, true},
        {".VLX", QStringLiteral("CHIEN.VLX"), nullptr, {"#..#..#", "#..#..#", "#######"}, true},
        {".Vlx", QStringLiteral("Lapin.Vlx"), nullptr, {"#..#..#", "#..#..#", "#######"}, true},
        {"Ok on first use: black by white", QStringLiteral("chat.bmp"), ok, {".rr....", ".rr.oo.", "......."}, true},
        {"not .vlx at the end", QStringLiteral("chat.vlx.bmp"), ok, {".rr....", ".rr.oo.", "......."}, true},
        {"no current file opens the dialog", QString(), ok, {".rr....", ".rr.oo.", "......."}, true},
        {"Annuler", QStringLiteral("chat.jpg"), annuler, Dessin, false},
        {"close box", QStringLiteral("chat.jpg"), [](QWidget *d) { d->close(); }, Dessin, false},
    };
    for (const auto &c : cas) {
        charger(c.fichier);
        TForm3 neuf;
        neuf.FormCreate();
        fenetre.lierFenetres({nullptr, nullptr, nullptr, &neuf});
        const bool dialogueMontre = pendantModale([&] { fenetre.restaurerImage(); }, c.dansDialogue) != nullptr;
        EXPECT_EQ(dialogueMontre, bool(c.dansDialogue)) << c.nom;
        EXPECT_EQ(versGrille(fenetre.feuille->image(), Couleurs), c.attendu) << c.nom;
        EXPECT_EQ(ImageModifiee, c.modifiee) << c.nom;
        // The undo copy holds the picture as it was before the command.
        EXPECT_EQ(versGrille(fenetre.copie->image(), Couleurs), Dessin) << c.nom;
        fenetre.annuler();
        EXPECT_EQ(versGrille(fenetre.feuille->image(), Couleurs), Dessin) << c.nom;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.nom;
    }
}

// The colours picked and chosen the first time are those of the second
// opening; picking a colour and choosing the same one changes no pixel but
// still marks the sheet as changed.
TEST_F(Restauration, theColoursCarryOverToTheNextOpening)
{
    charger(QStringLiteral("chat.bmp"));
    pendantModale([&] { fenetre.restaurerImage(); },
                  [&](QWidget *) {
                      dialogue.Image1MouseDown(Qt::LeftButton, {1, 0});
                      dialogue.Image1MouseUp();
                      choisirRemplacement(dialogue, Vert);
                      dialogue.Button5->click();
                  });
    EXPECT_EQ(versGrille(fenetre.feuille->image(), Couleurs),
              (std::vector<std::string>{"#gg#..#", "#gg#oo#", "#######"}));

    charger(QStringLiteral("chat.bmp"));
    Couleur aRemplacer, remplacement;
    pendantModale([&] { fenetre.restaurerImage(); },
                  [&](QWidget *) {
                      aRemplacer = dialogue.Shape1->couleur();
                      remplacement = dialogue.Shape2->couleur();
                      dialogue.Image1MouseDown(Qt::LeftButton, {0, 0});
                      choisirRemplacement(dialogue, Noir);
                      dialogue.Button5->click();
                  });
    EXPECT_EQ(aRemplacer, Rouge);
    EXPECT_EQ(remplacement, Vert);
    EXPECT_EQ(versGrille(fenetre.feuille->image(), Couleurs), Dessin);
    EXPECT_TRUE(ImageModifiee);
}

// A black-and-white picture (a colour table of two) takes the replacement
// colour exactly; the undo copy is in the picture's new form, with the old
// pixels.
TEST_F(Restauration, aPictureWithAFullColourTableTakesTheExactColour)
{
    charger(QStringLiteral("chat.bmp"));
    FormatPixel noirEtBlanc;
    noirEtBlanc.bitsParPixel = 1;
    noirEtBlanc.tableCouleurs = {Noir, Blanc};
    const std::vector<std::string> traits = {"#..#", "#..#", "####"};
    fenetre.feuille->image() = depuisGrille(traits, Couleurs, noirEtBlanc);
    pendantModale([&] { fenetre.restaurerImage(); },
                  [&](QWidget *) {
                      dialogue.Image1MouseDown(Qt::LeftButton, {0, 0});
                      dialogue.Image1MouseUp();
                      choisirRemplacement(dialogue, Rouge);
                      dialogue.Button5->click();
                  });
    EXPECT_EQ(versGrille(fenetre.feuille->image(), Couleurs), (std::vector<std::string>{"r..r", "r..r", "rrrr"}));
    EXPECT_EQ(fenetre.copie->image().format().bitsParPixel, fenetre.feuille->image().format().bitsParPixel);
    EXPECT_EQ(fenetre.copie->image().format().tableCouleurs, fenetre.feuille->image().format().tableCouleurs);
    EXPECT_EQ(versGrille(fenetre.copie->image(), Couleurs), traits);
}
