// Which help file and topic every window and dialog asks for. Qt's dialogs
// are really open and made the active window, as a window manager makes
// them: the file that serves a request must not change with it.
#include "globales/Globales.h"
#include "palette/FichierPalette.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/palette.h"
#include "platform/systeme/Aide.h"
#include "platform/textes/Textes.h"
#include "platform/ui/BoutonImage.h"
#include "replace/forms/Filtre.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Images.h"
#include "shell/forms/Programme.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Modales.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString DossierPages = QStringLiteral(ZINNA_PROGRAM_DIR "/Aide");

// Hands the window back so that the call can stand as the target of a key click.
QWidget *activer(QWidget *fenetre)
{
    QApplication::setActiveWindow(fenetre);
    return fenetre;
}

// The help button Qt's dialog got from us.
void cliquerAide(QWidget *modale)
{
    // A failed ASSERT leaves only this function; dansLaModale still closes the dialog afterwards.
    auto *boutons = modale->findChild<QDialogButtonBox *>();
    ASSERT_NE(boutons, nullptr);
    QPushButton *aide = boutons->button(QDialogButtonBox::Help);
    ASSERT_NE(aide, nullptr);
    aide->click();
}

// Opens a modal dialog with `ouvrir`, makes it active, asks for help in it
// with `demander`, then closes it.
void dansLaModale(const std::function<void()> &ouvrir, const std::function<void(QWidget *)> &demander)
{
    // The close comes after `demander` whatever that found, so the modal loop in `ouvrir` ends and
    // the test goes on. A null result means that no dialog was seen.
    const QWidget *vue = pendantModale(ouvrir, [&](QWidget *modale) {
        demander(activer(modale));
        modale->close();
    });
    ASSERT_NE(vue, nullptr);
}

// Builds the program's windows around temporary folders and catches each file URL that the help
// would open, so a test reads the requested pages from `capteur.urls` and no browser starts.
class Aide : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.valide());
        // The dialogs and windows closed along the way must not end the application the tests
        // share.
        QApplication::setQuitOnLastWindowClosed(false);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &capteur, "ouvrir");
        fixerDossierAide(DossierPages);
        Dossiers.donnees = dossier.path() + u'/';
        Palette256 couleurs{};
        // The colour file and the Palettes folder are in place before any FormCreate() of the
        // windows below runs.
        EcrireFichierPalette(RepertoireProgramme + Textes::NomFichierCouleurs, couleurs);
        QDir().mkpath(RepertoireProgramme + QStringLiteral("Palettes"));
        images.FormCreate();
        relierPalette(palette, principale, editeur);
        principale.lierFenetres({&editeur, &images, &palette, &restauration});
        editeur.FormCreate();
        palette.FormCreate();
        restauration.FormCreate();
    }
    void TearDown() override
    {
        // The handler is registered for the whole process, while `capteur` dies with the fixture;
        // left in place, it would point to a destroyed object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        fixerDossierAide(QString());
    }

    // Members are destroyed in reverse order, so the folders and `images` outlive the windows that
    // are linked to them.
    DossiersXdg xdg;
    QTemporaryDir dossier;
    CapteurUrl capteur;
    TForm7 images;
    TForm1 principale;
    TForm6 editeur;
    TForm5 palette;
    TForm3 restauration;
};

} // namespace

TEST_F(Aide, everyWindowAndDialogAsksForItsOwnFileAndTopic)
{
    int filtre = 0;
    QPrinter imprimante;
    // Each row pairs a way of asking for help with the page expected under DossierPages. The
    // lambdas capture by reference and run only in the loop below, one row at a time.
    const struct {
        const char *nom;
        std::function<void()> demander;
        const char *page;
    } cas[] = {
        {"fenetre principale, F1", [&] { QTest::keyClick(activer(&principale), Qt::Key_F1); }, "zinnabel/index.html"},
        {"fenetre principale, bouton d'aide",
         [&] {
             activer(&principale);
             // The point lies inside the button, as a release outside would not run its command.
             QTest::mouseClick(principale.menu9, Qt::LeftButton, {}, QPoint(14, 17));
         },
         "zinnabel/index.html"},
        {"ouvrir une image",
         [&] { dansLaModale([&] { principale.dialogues->ouvrir(dossier.path(), filtre); }, cliquerAide); },
         "zinnabel/14.html"},
        {"enregistrer une image",
         [&] { dansLaModale([&] { principale.dialogues->enregistrer(QString(), filtre); }, cliquerAide); },
         "zinnabel/15.html"},
        {"imprimer, F1",
         [&] {
             // Here the key goes to the dialog itself, without its help button.
             dansLaModale([&] { principale.dialogues->choisirImprimante(imprimante); },
                          [](QWidget *modale) { QTest::keyClick(modale, Qt::Key_F1); });
         },
         "zinnabel/16.html"},
        {"editeur de couleurs, Aide",
         [&] { dansLaModale([&] { editeur.exec(); }, [&](QWidget *) { editeur.Button4->click(); }); },
         "zinnabel/12.html"},
        {"editeur de couleurs, ouvrir une palette",
         [&] {
             // Two modal dialogs are nested: the editor opens first, and its button opens the file
             // dialog from inside the outer callback. The inner one is closed before the editor,
             // and the page must be that of the file dialog, 14.html, not the editor's 12.html.
             dansLaModale([&] { editeur.exec(); },
                          [&](QWidget *) { dansLaModale([&] { editeur.Button1->click(); }, cliquerAide); });
         },
         "zinnabel/14.html"},
        {"editeur de couleurs, enregistrer une palette",
         [&] {
             // Same nesting as for opening, with the save dialog's page, 15.html, expected.
             dansLaModale([&] { editeur.exec(); },
                          [&](QWidget *) { dansLaModale([&] { editeur.Button5->click(); }, cliquerAide); });
         },
         "zinnabel/15.html"},
        {"Restauration, Aide",
         [&] { dansLaModale([&] { restauration.exec(); }, [&](QWidget *) { restauration.Button7->click(); }); },
         "zinnabel/13.html"},
        {"palette, F1", [&] { QTest::keyClick(activer(&palette), Qt::Key_F1); }, "zinna/21.html"},
    };
    principale.show();
    for (const auto &c : cas) {
        capteur.urls.clear();
        // A request can replace the application's help file, so each row starts again from the
        // same one and does not depend on the rows before it.
        fixerFichierAideApplication(QStringLiteral("Zinna.hlp"));
        c.demander();
        const QString page = DossierPages + u'/' + QLatin1String(c.page);
        // Comparing URLs alone would accept a page that is not on the disk.
        EXPECT_TRUE(QFile::exists(page)) << c.nom;
        // Comparing the whole list also fails a row that asked for nothing or asked twice. For
        // "zinnabel/14.html" the list must hold just the URL of that file under DossierPages.
        EXPECT_EQ(capteur.urls, QList<QUrl>{QUrl::fromLocalFile(page)}) << c.nom;
    }
}
