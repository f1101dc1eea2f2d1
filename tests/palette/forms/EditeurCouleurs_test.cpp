// The colour editor: picking squares, the boxes and track bars, cancel and
// OK with the palette window, saving palette files and rereading the chosen
// one.
#include "globales/Globales.h"
#include "palette/FichierPalette.h"
#include "palette/Grille.h"
#include "palette/Transformations.h"
#include "palette/forms/CadreCurseur.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/palette.h"
#include "platform/textes/Textes.h"
#include "platform/ui/BoutonImage.h"
#include "platform/valeurs/Erreur.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Programme.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Entry i is (i, i + decalage, 3i + decalage), each kept to eight bits. Red alone makes the
// entries distinct, and another shift gives another palette: entry 40 is (40, 40, 120) with 0 and
// (40, 140, 220) with 100.
Palette256 degrade(int decalage)
{
    Palette256 p{};
    for (int i = 0; i < TaillePalette; ++i)
        p[i] = Couleur::rgb(uint8_t(i), uint8_t(i + decalage), uint8_t(3 * i + decalage));
    return p;
}

const Palette256 Couleurs = degrade(0); // the colour file
const Palette256 Aaa = degrade(100);    // the first palette file of the list

// Runs `etape` on the next modal window opened, once its event loop runs.
void surLaProchaineBoite(std::function<void(QWidget *)> etape)
{
    // Call this just before the code that opens the window: that call blocks until the window
    // closes, so nothing after it could act on the window. The zero delay holds the step back
    // until an event loop runs, which is then the window's own.
    QTimer::singleShot(0, [etape] { etape(QApplication::activeModalWidget()); });
}

// Gives each test real windows over a temporary folder holding a colour file and two palettes,
// whose contents all differ so that a test can tell which one was loaded. The tests read the
// shared tables as well as the windows: PaletteEdition is what the editor changes, TablePalette
// what the palette window shows.
class EditeurCouleurs : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dossiers.donnees = dossier.path() + u'/';
        // The files are written before FormCreate, which loads the colour file and fills the list
        // of palettes from them.
        EcrireFichierPalette(RepertoireProgramme + Textes::NomFichierCouleurs, Couleurs);
        QDir().mkpath(RepertoireProgramme + QStringLiteral("Palettes"));
        EcrireFichierPalette(RepertoireProgramme + QStringLiteral("Palettes/Aaa.Pal"), Aaa);
        EcrireFichierPalette(RepertoireProgramme + QStringLiteral("Palettes/Zzz.pal"), degrade(50));
        relierPalette(fenetrePalette, principale, editeur);
        editeur.FormCreate();
        fenetrePalette.FormCreate();
    }

    // Reads the drawn image and not the table, so a change that was stored but not painted is
    // noticed. The offset of 5 is the middle of an 11-pixel square.
    Couleur couleurDeLaCase(int numero) const
    {
        const QPoint coin = coinDeCase(numero) + QPoint(5, 5);
        return Couleur::depuisQRgb(editeur.Image1->image().pixel(coin));
    }
    void choisirCase(int numero)
    {
        // A real click at a point inside the square, so the hit test takes part as it does for a
        // user.
        QTest::mouseClick(editeur.Image1, Qt::LeftButton, {}, coinDeCase(numero) + QPoint(2, 3));
    }
    // Saves the palette under the name typed into the save dialog, answering
    // the question about replacing a file with `bouton`; returns the question
    // (empty when none was asked).
    QString enregistrerEnRepondant(const QString &tape, const QString &bouton)
    {
        QString question;
        // The outer step runs in the save dialog and queues the inner one before accepting.
        // Accepting may open the question, which blocks in turn, so its answer has to be waiting
        // already.
        surLaProchaineBoite([&](QWidget *boite) {
            surLaProchaineBoite([&](QWidget *boiteQuestion) {
                auto *message = qobject_cast<QMessageBox *>(boiteQuestion);
                ASSERT_NE(message, nullptr);
                question = message->text();
                // The button is found by its label, since the question uses the program's own
                // texts for Oui and Non.
                for (QAbstractButton *b : message->buttons())
                    if (b->text() == bouton)
                        b->click();
            });
            auto *dialogue = qobject_cast<QFileDialog *>(boite);
            ASSERT_NE(dialogue, nullptr);
            dialogue->selectFile(RepertoireProgramme + tape);
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialogue, "accept");
        });
        editeur.EnregistrerPalette();
        return question;
    }
    std::array<QString, 3> textes() const
    {
        return {editeur.Edit1->text(), editeur.Edit2->text(), editeur.Edit3->text()};
    }

    // Declared before the windows, so the folder is removed after they are destroyed.
    QTemporaryDir dossier;
    TForm1 principale;
    TForm6 editeur;
    TForm5 fenetrePalette;
};

TEST_F(EditeurCouleurs, creationListsThePalettesAndShowsTheColourFile)
{
    EXPECT_EQ(editeur.size(), QSize(592, 285));
    EXPECT_EQ(editeur.windowTitle(), QStringLiteral("Couleurs"));
    // Both palettes are listed although one ends in .Pal and the other in .pal.
    EXPECT_EQ(editeur.ComboBox1->count(), 2);
    EXPECT_EQ(editeur.ComboBox1->currentText(), QStringLiteral("Aaa.Pal"));
    EXPECT_EQ(editeur.ComboBox2->currentText(), QStringLiteral("Inversion horizontale"));
    EXPECT_EQ(PaletteEdition, Couleurs);
    EXPECT_EQ(couleurDeLaCase(255), Couleurs[255]);
    // Column 12 is the line between the first two squares and must stay black.
    EXPECT_EQ(Couleur::depuisQRgb(editeur.Image1->image().pixel(12, 30)), Noir);
    EXPECT_EQ(editeur.Curseur->pos(), QPoint(8, 38));
    // Square 0 is black in the colour file, and the boxes show each channel plus one.
    EXPECT_EQ(textes(), (std::array<QString, 3>{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
}

TEST_F(EditeurCouleurs, choosingASquareShowsItsColourWithoutChangingIt)
{
    editeur.TrackBar2->setValue(200); // a drag: paints square 0 with (0, 199, 0)
    EXPECT_EQ(PaletteEdition[0], Couleur::rgb(0, 199, 0));
    EXPECT_EQ(couleurDeLaCase(0), Couleur::rgb(0, 199, 0));

    // The table is changed behind the editor's back, so the values shown after the click can only
    // come from the table and not from an earlier display.
    PaletteEdition[17] = Couleur::rgb(0, 128, 255);
    choisirCase(17);
    EXPECT_EQ(editeur.CaseChoisie, 17);
    EXPECT_EQ(editeur.Curseur->pos(), placeDuCurseur(17));
    EXPECT_FALSE(editeur.ReglageAuto);
    EXPECT_EQ(editeur.TrackBar1->value(), 1);
    EXPECT_EQ(editeur.TrackBar2->value(), 129);
    EXPECT_EQ(editeur.TrackBar3->value(), 256);
    EXPECT_EQ(textes(), (std::array<QString, 3>{QStringLiteral("1"), QStringLiteral("129"), QStringLiteral("256")}));
    // Moving a track bar normally paints the chosen square, as the drag above shows. Setting the
    // three bars for a newly chosen square must not leave a different colour in it.
    EXPECT_EQ(PaletteEdition[17], Couleur::rgb(0, 128, 255));

    QTest::mouseClick(editeur.Image1, Qt::RightButton, {}, QPoint(24, 30)); // a black line
    EXPECT_EQ(editeur.CaseChoisie, 17);
}

TEST_F(EditeurCouleurs, theBoxSettlesAndPaintsTheChosenSquare)
{
    struct Cas {
        const char *nom;
        QString tape;
        QString texte;
        int position;
    };
    const Cas cas[] = {
        {"trop grand", QStringLiteral("300"), QStringLiteral("256"), 256},
        {"zeros devant", QStringLiteral("007"), QStringLiteral("7"), 7},
        {"vide", QString(), QStringLiteral("1"), 1},
        {"zero", QStringLiteral("0"), QStringLiteral("1"), 1},
        {"negatif", QStringLiteral("-5"), QStringLiteral("1"), 1},
    };
    choisirCase(3); // red 3 and blue 9 stay in their boxes
    for (const Cas &c : cas) {
        // Moves the bar off the expected position first. Three cases in a row settle on 1, and
        // without this a box that did nothing would still pass.
        editeur.TrackBar2->setValue(100);
        editeur.Edit2->setText(c.tape);
        EXPECT_EQ(editeur.Edit2->text(), c.texte) << c.nom;
        EXPECT_EQ(editeur.TrackBar2->value(), c.position) << c.nom;
        // The stored channel is the position less one, so 300 settles on 256 and stores 255. Red
        // and blue must keep the values of square 3.
        EXPECT_EQ(PaletteEdition[3], Couleur::rgb(3, uint8_t(c.position - 1), 9)) << c.nom;
        EXPECT_EQ(couleurDeLaCase(3), PaletteEdition[3]) << c.nom;
    }

    // Sets a known good state, against which the refused text below is compared.
    editeur.Edit2->setText(QStringLiteral("42"));
    try {
        // The error is thrown from the box's change handler and comes out through setText, so it
        // can be caught here.
        editeur.Edit2->setText(QStringLiteral("4x"));
        FAIL() << "a letter is a conversion error";
    } catch (const Erreur &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'4x' n'est pas une valeur entière correcte"));
    }
    // A refused text stays in the box for the user to correct, while the bar and the colour keep
    // the last good value, 42 and so 41.
    EXPECT_EQ(editeur.Edit2->text(), QStringLiteral("4x"));
    EXPECT_EQ(editeur.TrackBar2->value(), 42);
    EXPECT_EQ(PaletteEdition[3], Couleur::rgb(3, 41, 9));
}

TEST_F(EditeurCouleurs, cancelKeepsTheChangesAndOkGivesThemToThePalette)
{
    // Square 2 starts as (2, 2, 6); typing 100 in the third box stores 99 as its blue.
    const Couleur nouvelle = Couleur::rgb(2, 2, 99); // square 2 with its red and green kept
    // The step is queued first because exec returns only when the editor closes, which the click
    // on Button3 at its end brings about.
    surLaProchaineBoite([&](QWidget *boite) {
        EXPECT_EQ(boite, &editeur);
        EXPECT_EQ(editeur.focusWidget(), editeur.Button3) << "the focus starts on Annuler";
        choisirCase(2);
        editeur.Edit3->setText(QStringLiteral("100"));
        QTest::mouseClick(editeur.Button3, Qt::LeftButton);
    });
    editeur.exec();
    EXPECT_EQ(PaletteEdition[2], nouvelle);
    // Annuler closes the editor without copying, so the edited table and the palette window's
    // table now differ at entry 2.
    EXPECT_EQ(TablePalette[2], Couleurs[2]) << "the palette window keeps its colours";
    // Makes swatch 2 the active one, which the check after OK needs: the active colour must then
    // follow the change of its swatch.
    QTest::mouseClick(fenetrePalette.pastilles[2], Qt::LeftButton);
    EXPECT_EQ(CouleurActive, Couleurs[2]);

    // The second opening starts from the edited table, so the cancelled change is still there and
    // OK can hand it over without any new typing.
    surLaProchaineBoite([&](QWidget *) {
        EXPECT_EQ(couleurDeLaCase(2), nouvelle) << "the next opening shows the change";
        EXPECT_EQ(editeur.Edit3->text(), QStringLiteral("100"));
        QTest::mouseClick(editeur.Button2, Qt::LeftButton);
    });
    editeur.exec();
    EXPECT_EQ(TablePalette[2], nouvelle);
    EXPECT_EQ(CouleurActive, nouvelle) << "the next fill uses the new colour without another click";
    // The icon must be redrawn as well as the table; pixel (9, 9) lies inside the swatch's black
    // frame.
    const QImage pastille = fenetrePalette.pastilles[2]->icon().pixmap(18, 18).toImage();
    EXPECT_EQ(Couleur::depuisQRgb(pastille.pixel(9, 9)), nouvelle);
}

TEST_F(EditeurCouleurs, saveWritesAPalFile)
{
    // Makes the edited palette differ from every file on disk, so a save that wrote the colour
    // file's content would be caught.
    PaletteEdition[9] = Couleur::rgb(1, 2, 3);
    // A typed name already ending in ".Pal", in any letter case, is kept.
    const std::pair<const char *, const char *> cas[] = {
        {"Bleu", "Bleu.Pal"}, {"Bleu.txt", "Bleu.Pal"}, {"Bleu.PAL", "Bleu.PAL"}};
    for (const auto &[tape, ecrit] : cas) {
        SCOPED_TRACE(tape);
        surLaProchaineBoite([&](QWidget *boite) {
            auto *dialogue = qobject_cast<QFileDialog *>(boite);
            ASSERT_NE(dialogue, nullptr);
            dialogue->selectFile(RepertoireProgramme + QString::fromUtf8(tape));
            QMetaObject::invokeMethod(dialogue, "accept");
        });
        editeur.EnregistrerPalette();
        const QString nom = RepertoireProgramme + QString::fromUtf8(ecrit);
        Palette256 relue{};
        LireFichierPalette(nom, relue);
        EXPECT_EQ(relue, PaletteEdition);
        // Listing every name that starts with Bleu shows that one file was written, with the
        // expected letter case and no Bleu.txt beside it.
        const QStringList palettes = QDir(RepertoireProgramme).entryList({QStringLiteral("Bleu*")}, QDir::Files);
        EXPECT_EQ(palettes, QStringList{QString::fromUtf8(ecrit)});
        // The first two cases both write Bleu.Pal. If the file stayed, the second save would ask
        // about replacing it and wait for an answer that nothing has queued.
        QFile::remove(nom);
    }
}

// "Essai" over an existing "Essai.PAL": that file is the one asked about and
// replaced; no second "Essai.Pal" appears beside it.
TEST_F(EditeurCouleurs, saveOverALookAlikeNameReplacesTheExistingFile)
{
    const QString essai = RepertoireProgramme + QStringLiteral("Essai.PAL");
    EcrireFichierPalette(essai, Aaa);
    PaletteEdition[9] = Couleur::rgb(1, 2, 3);
    const QString question = enregistrerEnRepondant(QStringLiteral("Essai"), Textes::BoutonOui);
    // The question must name the file found on disk, ending in .PAL, and not the name built from
    // what was typed.
    EXPECT_TRUE(question.contains(essai + QStringLiteral(" existe"))) << qPrintable(question);
    // The pattern Essai* would also match a second file, so a single entry proves the old one was
    // reused.
    EXPECT_EQ(QDir(RepertoireProgramme).entryList({QStringLiteral("Essai*")}, QDir::Files),
              QStringList{QStringLiteral("Essai.PAL")});
    Palette256 relue{};
    LireFichierPalette(essai, relue);
    EXPECT_EQ(relue, PaletteEdition);
}

// "O&uvrir..." with a name that differs only in letter case opens the file.
TEST_F(EditeurCouleurs, openingALookAlikeNameOpensTheExistingFile)
{
    surLaProchaineBoite([&](QWidget *boite) {
        auto *dialogue = qobject_cast<QFileDialog *>(boite);
        ASSERT_NE(dialogue, nullptr);
        // The file on disk is Zzz.pal, so this name differs from it in letter case alone.
        dialogue->selectFile(RepertoireProgramme + QStringLiteral("Palettes/ZZZ.PAL"));
        QMetaObject::invokeMethod(dialogue, "accept");
    });
    editeur.Button1Click();
    EXPECT_EQ(PaletteEdition, degrade(50));
    // The list shows the name as it is on disk, and its count stays at 2 because the file lies in
    // the folder already listed.
    EXPECT_EQ(editeur.ComboBox1->currentText(), QStringLiteral("Zzz.pal"));
    EXPECT_EQ(editeur.ComboBox1->count(), 2);
}

TEST_F(EditeurCouleurs, saveAsksBeforeReplacingTheRenamedFile)
{
    const QString bleu = RepertoireProgramme + QStringLiteral("Bleu.Pal");
    EcrireFichierPalette(bleu, Aaa);
    // The typed name ends in .txt, and no such file exists. The question must come from the name
    // after its extension is replaced, or Bleu.Pal would be overwritten unasked.
    const QString question = enregistrerEnRepondant(QStringLiteral("Bleu.txt"), Textes::BoutonNon);
    EXPECT_TRUE(question.contains(QStringLiteral("Bleu.Pal")));
    Palette256 relue{};
    LireFichierPalette(bleu, relue);
    // The edited palette is the colour file's, not Aaa, so a file written despite the answer Non
    // would differ here.
    EXPECT_EQ(relue, Aaa);
}

TEST_F(EditeurCouleurs, paletteOrderRereadsTheChosenFile)
{
    choisirCase(40);
    // Changes the edited palette first, so the rereading has something to undo.
    editeur.ComboBox2Change(PlusClair);
    EXPECT_NE(PaletteEdition, Couleurs);
    editeur.ComboBox2Change(OrdreDeLaPalette);
    EXPECT_EQ(PaletteEdition, Aaa) << "the file of the list, not the colour file";
    EXPECT_EQ(couleurDeLaCase(40), Aaa[40]);
    // Aaa gives entry 40 a blue of 3 times 40 plus 100, so the third bar must stand at 221.
    EXPECT_EQ(editeur.TrackBar3->value(), Aaa[40].bleu() + 1);
    EXPECT_EQ(editeur.CaseChoisie, 40);
    // The bars are moved to show the reread colour, and those moves must not write an altered
    // colour back into the chosen square.
    EXPECT_EQ(PaletteEdition[40], Aaa[40]) << "the track bars store nothing";
}

} // namespace
