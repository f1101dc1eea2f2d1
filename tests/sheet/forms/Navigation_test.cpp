// Moving between pictures, the leaving rule, saving and printing, through the
// main window with scripted dialogs.
#include "globales/Globales.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/palette.h"
#include "platform/Erreur.h"
#include "platform/bmp/EcritureBitmap.h"
#include "platform/ui/VueImage.h"
#include "sheet/Conversion_Fichiers.h"
#include "sheet/Enregistrement.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Programme.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {

// Answers given in order; a question or dialog nobody scripted fails the test.
struct DialoguesScriptes : Dialogues {
    DialoguesScriptes() : Dialogues(nullptr) {}
    std::deque<bool> reponses;
    // An entry of nullopt stands for a dialog the user cancels, while an empty queue means the
    // dialog was not expected. Save and open dialogs draw from this same queue.
    std::deque<std::optional<QString>> noms;
    // Optional, unlike the names: with nothing queued, the filter the caller passed in is left as
    // it was.
    std::deque<int> filtres;
    // Counts replace questions too, since questionRemplacer gets its answer through
    // questionSauvegarde.
    int questions = 0;
    QString pdf;

    bool questionSauvegarde() override
    {
        ++questions;
        EXPECT_FALSE(reponses.empty());
        // EXPECT_FALSE records the failure but lets execution go on, so this return keeps front()
        // from being called on an empty deque, which is undefined.
        if (reponses.empty())
            return false;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    QStringList remplacements; // the files asked about before being replaced
    bool questionRemplacer(const QString &nom) override
    {
        // The name is noted before the shared answer queue is read. A test that expects a save
        // question and then a replace question must queue the two answers in that order.
        remplacements << nom;
        return questionSauvegarde();
    }
    std::optional<QString> enregistrer(const QString &, int &filtre) override { return suivant(filtre); }
    std::optional<QString> ouvrir(const QString &, int &filtre) override { return suivant(filtre); }
    bool choisirImprimante(QPrinter &imprimante) override
    {
        // Printing goes to a PDF file instead of a device. With no path set in `pdf`, the dialog
        // reports a refusal.
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        return !pdf.isEmpty();
    }
    // Takes the next scripted name and, if one is queued, the filter that goes with it. The filter
    // is changed even when the name is a cancel.
    std::optional<QString> suivant(int &filtre)
    {
        EXPECT_FALSE(noms.empty());
        if (noms.empty())
            return std::nullopt;
        std::optional<QString> nom = noms.front();
        noms.pop_front();
        if (!filtres.empty()) {
            filtre = filtres.front();
            filtres.pop_front();
        }
        return nom;
    }
};

// A main window on a folder of drawings, entry `selection` loaded.
struct Fenetre {
    // Declared before the form so that it is destroyed after it: the folder still exists while the
    // window is torn down.
    QTemporaryDir dossier;
    TForm1 form;
    // Not owned: the form holds the object, and this pointer lets a test queue answers and read
    // the records afterwards.
    DialoguesScriptes *dialogues;

    // `selection` is an index in the form's file list, not in `fichiers`. The tests pass their
    // names in sorted order so that the two agree; -1 selects nothing.
    explicit Fenetre(const QStringList &fichiers, int selection = 0)
    {
        auto d = std::make_unique<DialoguesScriptes>();
        dialogues = d.get();
        form.dialogues = std::move(d);
        for (int i = 0; i < fichiers.size(); ++i) {
            Bitmap image(6, 4);
            // The red of the top left pixel tells the files apart: 0 for the first, 10 for the
            // second, 20 for the third.
            image.fixerPixel(0, 0, Couleur::rgb(uint8_t(10 * i), 0, 0));
            ecrireBitmap(image, chemin(fichiers[i]));
        }
        // The files are written before this, so that the list finds them when it is pointed at the
        // folder.
        form.FileListBox1.pointerVersDossier(dossier.path());
        form.FileListBox1.selectionner(selection);
        // Without a selection there is no file to convert, so the sheet and its copy keep the
        // state the form gave them.
        if (selection >= 0) {
            form.feuille->image() = *ConvertirFichier(form.FichierCourant());
            form.copie->image() = form.feuille->image();
        }
        // The flag is a global that outlives the window, so it is cleared here or one case would
        // start with the change left by another.
        ImageModifiee = false;
    }
    QString chemin(const QString &nom) const { return QDir(dossier.path()).absoluteFilePath(nom); }
    QString courant() const { return partieNom(form.FichierCourant()); }
    // Clicks through the form's own mouse handler. The point (3, 2) lies inside the 6 by 4
    // pictures made above, and later checks read that same pixel from the saved files.
    void colorier() { form.debut(Qt::LeftButton, QPoint(3, 2)); }
    // Runs a command that takes no argument and returns the message of the Erreur it throws, or an
    // empty string if it throws none. Other exception types pass through to the test.
    QString erreurDe(void (TForm1::*commande)())
    {
        try {
            (form.*commande)();
        } catch (const Erreur &e) {
            return e.message();
        }
        return {};
    }
};

} // namespace

TEST(Navigation, endsOfTheListAndAnEmptyFolder)
{
    Fenetre f({QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    f.form.ImagePrecedente();
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp"));
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));
    // A red of 10 is the mark of the second file, so the picture was really loaded and not just
    // its name selected.
    EXPECT_EQ(f.form.feuille->image().pixel(0, 0), Couleur::rgb(10, 0, 0));
    EXPECT_EQ(f.form.Label1->text(), QStringLiteral("b.bmp"));
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));

    // With no entry selected, both moves must do nothing: no dialog is scripted, so a question
    // would fail the test as well.
    Fenetre vide({}, -1);
    vide.form.ImageSuivante();
    vide.form.ImagePrecedente();
    EXPECT_EQ(vide.form.FichierCourant(), QString());
}

// Left and Right pressed in the palette window reach the main window.
TEST(Navigation, arrowKeysOfThePaletteWindowBrowseTheDrawings)
{
    Fenetre f({QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    TForm6 couleurs;
    TForm5 palette;
    relierPalette(palette, f.form, couleurs);
    // The key goes to the palette, not the form, so the entry can change only through what
    // relierPalette connected. Right comes first because the list starts on its first entry, where
    // Left would show nothing.
    QTest::keyClick(&palette, Qt::Key_Right);
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));
    QTest::keyClick(&palette, Qt::Key_Left);
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp"));
}

TEST(Navigation, leavingRuleInBothForms)
{
    using F = TForm1::FormeDepart;
    struct Cas {
        const char *nom;
        bool vlx, modifiee;
        F forme;
        // Left empty, no answer is queued, so an unexpected question fails in the scripted dialogs
        // too.
        std::optional<bool> reponse; // the answer to the question, if asked
        // Matters only after a yes: false makes the save dialog return a cancel.
        bool sauvegardeConfirmee;
        bool questionPosee, fichierEcrit;
    };
    // A drawing is written without a question: when moving on, only if it changed; when quitting,
    // even if it did not. A bitmap leads to a question only if it changed, and a yes followed by a
    // cancelled dialog writes nothing.
    const Cas cas[] = {
        {"vlx changed, next", true, true, F::Navigation, {}, false, false, true},
        {"vlx unchanged, next", true, false, F::Navigation, {}, false, false, false},
        {"vlx unchanged, quit", true, false, F::Quitter, {}, false, false, true},
        {"bmp changed, next, yes", false, true, F::Navigation, true, true, true, true},
        {"bmp changed, next, yes then cancel", false, true, F::Navigation, true, false, true, false},
        {"bmp changed, next, no", false, true, F::Navigation, false, false, true, false},
        {"bmp unchanged, next", false, false, F::Navigation, {}, false, false, false},
        {"bmp changed, quit, yes", false, true, F::Quitter, true, true, true, true},
        {"bmp changed, quit, no", false, true, F::Quitter, false, false, true, false},
        {"bmp unchanged, quit", false, false, F::Quitter, {}, false, false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = c.vlx ? QStringLiteral("a.vlx") : QStringLiteral("a.bmp");
        Fenetre f({nom});
        if (c.modifiee)
            f.colorier();
        // Given without an extension, so that the file found afterwards shows whether one was
        // added.
        const QString sauve = f.chemin(QStringLiteral("sauve"));
        if (c.reponse)
            f.dialogues->reponses.push_back(*c.reponse);
        if (c.reponse.value_or(false))
            f.dialogues->noms.push_back(c.sauvegardeConfirmee ? std::optional<QString>(sauve) : std::nullopt);
        // The file on disk now differs from the sheet: a write shows.
        ecrireBitmap(Bitmap(2, 2), f.chemin(nom));
        // Calls the leaving step by itself, without moving to another entry, so the selected file
        // is still the one under test.
        f.form.QuitterImage(c.forme);
        EXPECT_EQ(f.dialogues->questions > 0, c.questionPosee);
        // The drawing on disk was just made 2 wide and the sheet is 6 wide, so a width of 6 proves
        // it was written back. For a bitmap, either spelling of the name counts here; the exact
        // one is checked next.
        const bool ecrit = c.vlx ? ConvertirFichier(f.chemin(nom))->largeur() == 6
                                 : QFile::exists(sauve) || QFile::exists(sauve + QStringLiteral(".BMP"));
        EXPECT_EQ(ecrit, c.fichierEcrit);
        // The quit form names the file exactly as given; the navigation form forces the extension.
        if (!c.vlx && c.fichierEcrit) {
            EXPECT_TRUE(QFile::exists(c.forme == F::Quitter ? sauve : sauve + QStringLiteral(".BMP")));
        }
        // Moving on must leave the flag clear even after a no or a cancelled save. Nothing is
        // required of it after quitting.
        EXPECT_FALSE(ImageModifiee && c.forme == F::Navigation);
    }
}

// The bytes of every file under a folder, by path relative to it.
std::map<QString, std::vector<uint8_t>> contenus(const QString &dossier)
{
    // Relative keys such as "autre/a.VLX" can be compared directly with the names in the tables,
    // and two snapshots taken in different temporary folders would use the same keys.
    std::map<QString, std::vector<uint8_t>> fichiers;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nom = it.next();
        fichiers[QDir(dossier).relativeFilePath(nom)] = lireOctets(nom);
    }
    return fichiers;
}

// After a save the entry of the picture is found again by name, so that
// leaving it (quit, next, previous) can only write the file the title names.
TEST(Navigation, savingKeepsThePicturesEntryByName)
{
    struct Cas {
        const char *nom;
        const char *tape; // relative to the folder
        // Filter 0 turns "a" into "a.BMP" and filter 1 into "a.VLX", while "bb.bmp" under filter 0
        // keeps the extension as typed.
        int filtre;
        const char *ecrit;
        // A save into another folder leaves the title and the list on c.bmp.
        const char *titre; // after the save
    };
    const Cas cas[] = {
        {"sorts first", "a", 0, "a.BMP", "a.BMP"},
        {"sorts first, as a drawing", "a", 1, "a.VLX", "a.VLX"},
        {"sorts between", "bb.bmp", 0, "bb.bmp", "bb.bmp"},
        {"sorts last", "z", 1, "z.VLX", "z.VLX"},
        {"the same name", "c.bmp", 0, "c.bmp", "c.bmp"},
        {"another folder, sorts first", "autre/a", 1, "autre/a.VLX", "c.bmp"},
        {"another folder, the same name", "autre/c.bmp", 0, "autre/c.bmp", "c.bmp"},
    };
    using Depart = std::function<void(TForm1 &)>;
    const std::pair<const char *, Depart> departs[] = {
        {"quit", [](TForm1 &f) { f.QuitterImage(TForm1::FormeDepart::Quitter); }},
        {"next", [](TForm1 &f) { f.ImageSuivante(); }},
        {"previous", [](TForm1 &f) { f.ImagePrecedente(); }},
    };
    const Couleur couleurAvant = CouleurActive;
    // A known colour, so that finding it at (3, 2) in the written file proves the coloured sheet
    // was saved.
    CouleurActive = Couleur::rgb(200, 30, 40);
    for (const Cas &c : cas)
        for (const auto &[depart, partir] : departs) {
            SCOPED_TRACE(std::string(c.nom) + ", then " + depart);
            // c.bmp is selected at index 1. Saving as "a" puts a.BMP in front, and index 1 becomes
            // b.vlx: an entry kept by position would make the next departure overwrite b.vlx with
            // this sheet.
            Fenetre f({QStringLiteral("b.vlx"), QStringLiteral("c.bmp"), QStringLiteral("d.vlx")}, 1);
            QDir(f.dossier.path()).mkdir(QStringLiteral("autre"));
            ecrireBitmap(Bitmap(2, 2), f.chemin(QStringLiteral("autre/x.vlx")));
            // Taken before the colouring and the save, so every later difference comes from the
            // commands under test.
            const auto avant = contenus(f.dossier.path());
            f.colorier();
            f.dialogues->noms = {f.chemin(QString::fromUtf8(c.tape))};
            f.dialogues->filtres = {c.filtre};
            f.form.enregistrerImage();
            EXPECT_EQ(f.form.Label1->text(), QString::fromUtf8(c.titre));
            EXPECT_EQ(f.courant(), QString::fromUtf8(c.titre));

            // Coloured again, then left: a drawing is written back silently,
            // another picture asks, and is not saved.
            f.colorier();
            // Read before leaving, because next and previous change the label to the picture they
            // arrive at.
            const QString titre = f.form.Label1->text();
            // One refusal is queued for a bitmap and none for a drawing, so a question about a
            // drawing would find the queue empty and fail.
            if (!estImageVlx(titre))
                f.dialogues->reponses = {false};
            partir(f.form);
            const auto apres = contenus(f.dossier.path());
            const QString ecrit = QString::fromUtf8(c.ecrit);
            ASSERT_EQ(apres.count(ecrit), 1u);
            EXPECT_EQ(ConvertirFichier(f.chemin(ecrit))->pixel(3, 2), CouleurActive);
            for (const auto &[nom, octets] : avant) {
                if (nom != ecrit && nom != titre) {
                    // at() throws for a missing key, so a file that vanished fails the test as
                    // surely as one that changed.
                    EXPECT_EQ(apres.at(nom), octets) << qPrintable(nom) << " changed";
                }
            }
            if (titre != ecrit) {
                EXPECT_EQ(apres.at(titre), avant.at(titre)) << "the picture's own file is kept unless it was saved";
            }
            // Saving as "c.bmp" replaces a file already counted, so the total stays equal; saving
            // as "z" adds one.
            EXPECT_EQ(apres.size(), avant.size() + (avant.count(ecrit) ? 0 : 1)) << "one file made at most";
        }
    CouleurActive = couleurAvant;
}

// A name that differs from an existing file only in letter case is that file
// to the user: it is the one asked about and replaced, never a second one.
TEST(Navigation, savingOverALookAlikeNameReplacesTheExistingFile)
{
    struct Cas {
        const char *nom;
        const char *tape;
        int filtre;
        bool quitter;           // the quit form's dialog rather than the save command
        const char *demande;    // the file asked about, if any
        // Not used when no file is to be asked about.
        bool reponse;
        const char *remplace;   // the file that then holds the sheet, if any
    };
    // "Chat" with filter 1 becomes a .VLX name that matches chat.Vlx except for case, so that file
    // is asked about and keeps its spelling on disk. The picture's own name, offered unchanged, is
    // replaced without a question, but the same name typed in capitals is asked about.
    const Cas cas[] = {
        {"the offered name keeps its extension", "dessin.bmp", 0, false, nullptr, true, "dessin.bmp"},
        {"forced extension onto a look-alike", "Chat", 1, false, "chat.Vlx", true, "chat.Vlx"},
        {"forced extension onto a look-alike, refused", "Chat", 1, false, "chat.Vlx", false, nullptr},
        {"typed name, look-alike", "DESSIN.BMP", 0, false, "dessin.bmp", true, "dessin.bmp"},
        {"quit form, look-alike", "Dessin.Bmp", 0, true, "dessin.bmp", true, "dessin.bmp"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre f({QStringLiteral("chat.Vlx"), QStringLiteral("dessin.bmp")}, 1);
        const auto avant = contenus(f.dossier.path());
        f.colorier();
        f.dialogues->noms = {f.chemin(QString::fromUtf8(c.tape))};
        f.dialogues->filtres = {c.filtre};
        // The quit form asks whether to save before it can ask about replacing, so this answer has
        // to be queued first.
        if (c.quitter)
            f.dialogues->reponses.push_back(true); // "save the picture?"
        if (c.demande)
            f.dialogues->reponses.push_back(c.reponse);
        if (c.quitter)
            f.form.QuitterImage(TForm1::FormeDepart::Quitter);
        else
            f.form.enregistrerImage();
        // The names are compared instead of the question count, which would include the quit
        // form's save question. They must carry the spelling found on disk, not the one typed.
        EXPECT_EQ(f.dialogues->remplacements,
                  c.demande ? QStringList{f.chemin(QString::fromUtf8(c.demande))} : QStringList());
        const auto apres = contenus(f.dossier.path());
        EXPECT_EQ(apres.size(), avant.size()) << "no look-alike made";
        // Both sides are booleans: a file's bytes must differ exactly when it is the one meant to
        // be replaced. After a refusal `remplace` is null, so each file must be unchanged.
        for (const auto &[nom, octets] : avant)
            EXPECT_EQ(apres.at(nom) != octets, c.remplace && nom == QString::fromUtf8(c.remplace)) << qPrintable(nom);
    }
}

TEST(Navigation, forcedExtensionDoesNotReplaceSilently)
{
    Fenetre f({QStringLiteral("a.bmp"), QStringLiteral("chat.VLX")});
    const std::vector<uint8_t> avant = lireOctets(f.chemin(QStringLiteral("chat.VLX")));
    f.colorier();
    // No chat.bmp exists, so checking the name as typed would find nothing to replace. The clash
    // appears once filter 1 has turned it into chat.VLX.
    f.dialogues->noms = {f.chemin(QStringLiteral("chat.bmp"))};
    f.dialogues->filtres = {1};
    f.dialogues->reponses = {false}; // "replace chat.VLX?" no
    f.form.enregistrerImage();
    EXPECT_EQ(lireOctets(f.chemin(QStringLiteral("chat.VLX"))), avant);
    EXPECT_FALSE(ImageModifiee) << "the save command clears the flag whatever happened";
    // The chosen filter is remembered although the save was refused.
    EXPECT_EQ(f.form.filtreEnregistrement, 1);
}

TEST(Navigation, openCommandWithMissingAndOtherKindFiles)
{
    Fenetre f({QStringLiteral("a.bmp")});
    QDir(f.dossier.path()).mkdir(QStringLiteral("autre"));
    const QString autre = f.chemin(QStringLiteral("autre"));
    ecrireBitmap(Bitmap(3, 3), autre + QStringLiteral("/x.bmp"));
    ecrireOctets(autre + QStringLiteral("/dessin.gif"), {'G', 'I', 'F'});

    // The failed open still moves the list to the other folder, with nothing selected. That is why
    // going back finds no file and going forward lands on x.bmp.
    f.dialogues->noms = {autre + QStringLiteral("/absent.bmp")};
    EXPECT_EQ(f.erreurDe(&TForm1::ouvrirImage), QStringLiteral("Nom de fichier incorrect - %1/absent.bmp").arg(autre));
    EXPECT_EQ(f.form.feuille->image().largeur(), 6) << "the sheet keeps the previous picture";
    f.form.ImagePrecedente();
    EXPECT_EQ(f.form.FichierCourant(), QString());
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("x.bmp"));

    f.dialogues->noms = {autre + QStringLiteral("/dessin.gif")};
    EXPECT_TRUE(f.erreurDe(&TForm1::ouvrirImage).startsWith(QStringLiteral("Echec de l'assert")));
    // The list now shows files of the kind that was asked for, and x.bmp is gone from it, even
    // though the open failed.
    EXPECT_EQ(f.form.FileListBox1.entrees(), QStringList{QStringLiteral("dessin.gif")});
    // Still the 3 wide x.bmp loaded by the move above: the failed open did not touch the sheet.
    EXPECT_EQ(f.form.feuille->image().largeur(), 3);

    // Opening a picture after colouring another asks nothing and starts clean.
    f.colorier();
    f.dialogues->noms = {f.chemin(QStringLiteral("a.bmp"))};
    f.form.ouvrirImage();
    EXPECT_FALSE(ImageModifiee);
    // The count covers the whole test, so none of the opens or moves above asked anything either.
    EXPECT_EQ(f.dialogues->questions, 0);
    EXPECT_EQ(f.form.feuille->image().largeur(), 6);
}

TEST(Navigation, readOnlyVlxStopsTheMoveAndTheQuit)
{
    Fenetre f({QStringLiteral("a.vlx"), QStringLiteral("b.vlx")});
    // Takes away the right to write while the file stays readable. This works only for a user
    // bound by file permissions, so not for root on Unix.
    QFile::setPermissions(f.chemin(QStringLiteral("a.vlx")), QFileDevice::ReadOwner);
    f.colorier();
    EXPECT_TRUE(f.erreurDe(&TForm1::ImageSuivante).startsWith(QStringLiteral("Impossible de créer le fichier")));
    // The write comes before the move, so when it fails the selection stays on a.vlx and the flag
    // stays set, and the change can still be saved.
    EXPECT_EQ(f.courant(), QStringLiteral("a.vlx"));
    EXPECT_TRUE(ImageModifiee);
    // Called directly because erreurDe takes commands without arguments.
    EXPECT_THROW(f.form.QuitterImage(TForm1::FormeDepart::Quitter), Erreur);
}

TEST(Impression, pdfPageHoldsThePictureStretchedOver3200By2400)
{
    QTemporaryDir dossier;
    Fenetre f({QStringLiteral("a.bmp")});
    // 730 by 460 has a ratio of about 1.59 and the printed area 3200 by 2400 one of 1.33, so the
    // picture must be stretched on each axis separately.
    f.form.feuille->image() = Bitmap(730, 460);
    for (int y = 0; y < 460; ++y)
        for (int x = 0; x < 730; ++x)
            f.form.feuille->image().fixerPixel(x, y, Couleur::rgb(200, 30, 40));
    f.dialogues->pdf = dossier.filePath(QStringLiteral("page.pdf"));
    f.form.imprimerImage();
    // Needs pdftoppm on the path. At 300 dots per inch the page is measured in the pixels used
    // below, and -singlefile keeps a page number out of the name, giving page.png.
    ASSERT_EQ(executer(QStringLiteral("pdftoppm -r 300 -png -singlefile '%1' '%2'")
                           .arg(f.dialogues->pdf, dossier.filePath(QStringLiteral("page")))),
              0);
    const QImage page(dossier.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape";
    // Starts null and grows to the bounding box of the coloured pixels, as uniting a null
    // rectangle with another gives the other. White paper has a green of 255 and fails the test
    // below, while the printed colour has 30.
    QRect coloree;
    for (int y = 0; y < page.height(); y += 1)
        for (int x = 0; x < page.width(); x += 1)
            if (qRed(page.pixel(x, y)) > 150 && qGreen(page.pixel(x, y)) < 100)
                coloree |= QRect(x, y, 1, 1);
    // Three pixels are allowed for rounding and blended edges.
    EXPECT_NEAR(coloree.width(), 3200, 3);
    EXPECT_NEAR(coloree.height(), 2400, 3);
}
