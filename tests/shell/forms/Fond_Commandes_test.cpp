// The main window's toolbar and keys: the press and release of the picture
// buttons, help, quit, the full-screen view and the About box of the maker's
// library, on Qt's offscreen platform.
#include "globales/Globales.h"
#include "palette/forms/palette.h"
#include "platform/systeme/Aide.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "reglages/Reglages.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Images.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Modales.h"
#include "tests/support/Outils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

QUrl pageAttendue(const char *relatif)
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Aide/")
                               + QLatin1String(relatif));
}

// The close a window manager asks for (Alt+F4, the frame's button); the quit
// it brings runs once the close event is over.
void fermerParLeGestionnaire(TForm1 &f)
{
    f.close();
    QCoreApplication::processEvents();
}

// The three ways a user quits: the button, Escape, the window manager's close,
// all three a child's, which an adult may take away.
const struct {
    const char *nom;
    std::function<void(TForm1 &)> quitter;
} FaconsDeQuitter[] = {
    {"bouton", [](TForm1 &f) { QTest::mouseClick(f.menu10, Qt::LeftButton, {}, QPoint(14, 17)); }},
    {"Echap", [](TForm1 &f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    {"gestionnaire de fenetres", fermerParLeGestionnaire},
};

void ecrireFichierSysteme(const DossiersXdg &xdg, const char *texte)
{
    ecrireOctets(xdg.fichierSysteme(), std::vector<uint8_t>(texte, texte + std::strlen(texte)));
    chargerReglagesSysteme();
}

// The answers to the quit's question, in order; its save dialog is cancelled.
struct ReponsesQuitter : Dialogues {
    ReponsesQuitter() : Dialogues(nullptr) {}
    std::deque<bool> questions;
    int dialogues = 0;
    bool questionSauvegarde() override
    {
        EXPECT_FALSE(questions.empty());
        const bool r = !questions.empty() && questions.front();
        if (!questions.empty())
            questions.pop_front();
        return r;
    }
    std::optional<QString> enregistrer(const QString &, int &) override
    {
        ++dialogues;
        return std::nullopt;
    }
};

class Commandes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.valide());
        QApplication::setQuitOnLastWindowClosed(false);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &capteur, "ouvrir");
        Dossiers = emplacements(QStringLiteral(ZINNA_PROGRAM_DIR "/"));
        fixerDossierAide(QCoreApplication::applicationDirPath() + QStringLiteral("/Aide"));
        ImageModifiee = false;
        images.FormCreate();
        fenetre.lierFenetres({nullptr, &images, &palette, nullptr});
        fixerFichierAideApplication(QStringLiteral("Zinna.hlp"));
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ReglagesAdulte = {};
    }
    void montrer()
    {
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }

    DossiersXdg xdg;
    CapteurUrl capteur;
    TForm7 images;
    TForm5 palette;
    TForm1 fenetre;
};

// The help button (menu9) through its real control: the pressed look on the
// press with any mouse button, the released look on every release, and the
// command only for a release strictly inside.
TEST_F(Commandes, aButtonRunsItsCommandOnlyForAReleaseStrictlyInside)
{
    const struct {
        const char *nom;
        Qt::MouseButton bouton;
        QPoint relache;
        bool commande;
    } cas[] = {
        {"X = 0", Qt::LeftButton, {0, 17}, false},
        {"Y = 0", Qt::LeftButton, {14, 0}, false},
        {"dedans", Qt::LeftButton, {14, 17}, true},
        {"dernier pixel", Qt::LeftButton, {28, 33}, true},
        {"a droite", Qt::LeftButton, {29, 17}, false},
        {"en dessous", Qt::LeftButton, {14, 34}, false},
        {"loin dehors", Qt::LeftButton, {-60, 200}, false},
        {"bouton droit", Qt::RightButton, {14, 17}, true},
        {"bouton du milieu", Qt::MiddleButton, {14, 17}, true},
    };
    montrer();
    for (const auto &c : cas) {
        capteur.urls.clear();
        QTest::mousePress(fenetre.menu9, c.bouton, {}, QPoint(14, 17));
        EXPECT_EQ(fenetre.menu9->image(), images.ImageB[8]) << c.nom;
        EXPECT_TRUE(capteur.urls.isEmpty()) << c.nom;
        QTest::mouseRelease(fenetre.menu9, c.bouton, {}, c.relache);
        EXPECT_EQ(fenetre.menu9->image(), images.ImageA[8]) << c.nom;
        EXPECT_EQ(capteur.urls.size(), c.commande ? 1 : 0) << c.nom;
    }
}

// F1 and the help button make "ZINNA.HLP" the application's file, but the
// main window names "Zinnabel.hlp", which serves them while it is active.
TEST_F(Commandes, helpIsServedByTheActiveWindowsFile)
{
    montrer();
    QTest::keyClick(&fenetre, Qt::Key_F1);
    QTest::mouseClick(fenetre.menu9, Qt::LeftButton, {}, QPoint(14, 17));
    EXPECT_EQ(fichierAideApplication(), QStringLiteral("ZINNA.HLP"));
    EXPECT_EQ(capteur.urls, QList<QUrl>({pageAttendue("zinnabel/index.html"), pageAttendue("zinnabel/index.html")}));

    // With no active window, the application's file serves the request.
    capteur.urls.clear();
    fenetre.hide();
    QApplication::setActiveWindow(nullptr);
    QTest::keyClick(&fenetre, Qt::Key_F1);
    EXPECT_EQ(capteur.urls, QList<QUrl>({pageAttendue("zinna/index.html")}));
}

// A quit by the button, by Escape and by the window manager's close all close
// the window and keep the palette window's place for the next start.
TEST_F(Commandes, quittingClosesTheWindowAndKeepsThePalettesPlace)
{
    int decalage = 0;
    for (const auto &c : FaconsDeQuitter) {
        montrer();
        palette.move(600 + decalage, 20);
        c.quitter(fenetre);
        EXPECT_FALSE(fenetre.isVisible()) << c.nom;
        LireReglages();
        EXPECT_EQ(QPoint(PaletteXpos, PaletteYpos), QPoint(600 + decalage, 20)) << c.nom;
        decalage += 10;
    }
}

// A save cancelled while quitting keeps the program open with the picture
// still changed, and the settings unwritten; "Non" to the question then quits.
TEST_F(Commandes, aCancelledSaveKeepsTheProgramOpen)
{
    for (const auto &c : FaconsDeQuitter) {
        xdg.configurationNeuve();
        auto scriptes = std::make_unique<ReponsesQuitter>();
        ReponsesQuitter &reponses = *scriptes;
        fenetre.dialogues = std::move(scriptes);
        montrer();
        palette.move(600, 20);
        ImageModifiee = true; // a changed picture that is no drawing: the question comes
        reponses.questions = {true};
        c.quitter(fenetre);
        EXPECT_TRUE(fenetre.isVisible()) << c.nom;
        EXPECT_TRUE(ImageModifiee) << c.nom;
        EXPECT_EQ(reponses.dialogues, 1) << c.nom;
        LireReglages();
        EXPECT_EQ(QPoint(PaletteXpos, PaletteYpos), QPoint(DefautPaletteXpos, DefautPaletteYpos)) << c.nom;

        reponses.questions = {false};
        c.quitter(fenetre);
        EXPECT_FALSE(fenetre.isVisible()) << c.nom;
        EXPECT_FALSE(ImageModifiee) << c.nom;
        EXPECT_EQ(reponses.dialogues, 1) << c.nom;
        LireReglages();
        EXPECT_EQ(QPoint(PaletteXpos, PaletteYpos), QPoint(600, 20)) << c.nom;
    }
}

// The full-screen view shows the sheet's picture as large as the screen
// allows, centred on black; a key or a click closes it.
TEST_F(Commandes, theFullScreenViewShowsTheSheetUntilAKeyOrAClick)
{
    fenetre.feuille->image() = Bitmap(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            fenetre.feuille->image().fixerPixel(x, y, Couleur::rgb(230, 40, 30));
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    const std::function<void(QWidget *)> fermetures[] = {
        [](QWidget *vue) { QTest::keyClick(vue, Qt::Key_Space); },
        [](QWidget *vue) { QTest::mouseClick(vue, Qt::RightButton, {}, QPoint(5, 5)); },
    };
    for (const auto &fermer : fermetures) {
        QImage vu;
        QWidget *vue = pendantModale([&] { fenetre.pleinEcran(); },
                                     [&](QWidget *v) {
                                         vu = v->grab().toImage();
                                         fermer(v);
                                     });
        ASSERT_NE(vue, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(vu.size(), ecran);
        EXPECT_EQ(vu.pixel(ecran.width() / 2, ecran.height() / 2), qRgb(230, 40, 30));
        EXPECT_EQ(vu.pixel(ecran.width() / 2, 2), qRgb(0, 0, 0));
        EXPECT_EQ(vu.pixel(2, ecran.height() / 2), qRgb(230, 40, 30));
    }
}

// The logo opens the About box; its help button opens the contents of
// "Zinnabel.hlp", and OK closes it.
TEST_F(Commandes, theLogoOpensTheAboutBox)
{
    montrer();
    QString titre;
    QWidget *boite = pendantModale([&] { QTest::mouseClick(fenetre.Vorelund, Qt::LeftButton, {}, QPoint(258, 52)); },
                                   [&](QWidget *b) {
                                       titre = b->windowTitle();
                                       for (QPushButton *bouton : b->findChildren<QPushButton *>())
                                           if (bouton->text() == QStringLiteral("&Aide"))
                                               bouton->click();
                                       for (QPushButton *bouton : b->findChildren<QPushButton *>())
                                           if (bouton->text() == QStringLiteral("OK"))
                                               bouton->click();
                                   });
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(titre, QStringLiteral("À propos de ZINNABEL"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(capteur.urls, QList<QUrl>({pageAttendue("zinnabel/index.html")}));
}

// Without the library, or with a library lacking the call, the command stops
// with a clear message and the window goes on.
TEST_F(Commandes, aMissingLibraryOrCallGivesTheError)
{
    const QString dossier = xdg.chemin(QStringLiteral("programme/"));
    const QString bibliotheque = dossier + QStringLiteral("libVorlWindows.so");
    const struct {
        const char *nom;
        std::function<void()> preparer;
        QString message;
    } cas[] = {
        {"absente", [] {}, QStringLiteral("La bibliothèque VorlWindows est introuvable")},
        {"pas une bibliotheque",
         [&] {
             ecrireOctets(bibliotheque, {'M', 'Z'});
         },
         QStringLiteral("La bibliothèque VorlWindows est introuvable")},
        {"sans les appels",
         [&] { ASSERT_EQ(executer(QStringLiteral("cc -shared -fPIC -x c /dev/null -o '%1'").arg(bibliotheque)), 0); },
         QStringLiteral("La fonction %1 est introuvable dans la bibliothèque VorlWindows")},
    };
    Dossiers.bibliotheque = dossier;
    fenetre.feuille->image() = Bitmap(4, 4);
    for (const auto &c : cas) {
        c.preparer();
        for (const auto &[appel, nom] :
             {std::pair<void (TForm1::*)(), QString>{&TForm1::pleinEcran, QStringLiteral("Fenetre_Ecran")},
              {&TForm1::aPropos, QStringLiteral("Fenetre_Apropos")}}) {
            try {
                (fenetre.*appel)();
                ADD_FAILURE() << c.nom << ": no error";
            } catch (const Erreur &e) {
                EXPECT_EQ(e.message(), c.message.contains(u'%') ? c.message.arg(nom) : c.message) << c.nom;
            }
        }
    }
}

// Where only an adult may quit, the child's button, Escape and the window
// manager's close end nothing and ask nothing; an adult's Ctrl+Shift+Escape
// quits, running the leaving rule and keeping the palette's place as Escape
// does.
TEST_F(Commandes, whereOnlyAnAdultMayQuitTheChildsCommandsEndNothing)
{
    ecrireFichierSysteme(xdg, "[ZINNABEL]\nQuitter=adulte\n");
    const std::function<void(TForm1 &)> adulte = [](TForm1 &f) {
        QTest::keyClick(&f, Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier);
    };
    std::vector<std::pair<std::string, std::function<void(TForm1 &)>>> facons;
    for (const auto &c : FaconsDeQuitter)
        facons.emplace_back(c.nom, c.quitter);
    facons.emplace_back("Ctrl+Maj+Echap", adulte);
    for (const auto &[nom, quitter] : facons) {
        xdg.configurationNeuve();
        auto scriptes = std::make_unique<ReponsesQuitter>();
        ReponsesQuitter &reponses = *scriptes;
        fenetre.dialogues = std::move(scriptes);
        montrer();
        palette.move(640, 30);
        ImageModifiee = true;
        reponses.questions = {false};
        quitter(fenetre);
        const bool parEnfant = nom != "Ctrl+Maj+Echap";
        EXPECT_EQ(fenetre.isVisible(), parEnfant) << nom;
        EXPECT_EQ(reponses.questions.size(), parEnfant ? 1u : 0u) << nom << ": the leaving rule";
        EXPECT_EQ(ImageModifiee, parEnfant) << nom;
        LireReglages();
        EXPECT_EQ(QPoint(PaletteXpos, PaletteYpos), parEnfant ? QPoint(282, 459) : QPoint(640, 30)) << nom;
    }
}

// The print command under an adult's bounds: forbidden, it says so and opens
// no dialog; with a delay, a second print comes too early, in the same run or
// after the program was started again; the dialog is told the most copies.
TEST_F(Commandes, thePrintCommandKeepsToTheAdultsBounds)
{
    // What the prints of a row showed, whatever window made them.
    struct Vu {
        int dialoguesOuverts = 0;
        std::optional<int> copiesOffertes;
        QStringList messages;
    };
    struct DialoguesImpression : Dialogues {
        DialoguesImpression(Vu &v, QString fichier) : Dialogues(nullptr), vu(v), pdf(std::move(fichier)) {}
        Vu &vu;
        QString pdf;
        bool choisirImprimante(QPrinter &imprimante) override
        {
            ++vu.dialoguesOuverts;
            vu.copiesOffertes = copiesMax;
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(pdf);
            return true;
        }
        void information(const QString &texte) override { vu.messages << texte; }
    };
    const QString refus = QStringLiteral("L'impression n'est pas possible ici. Demande à un adulte.");
    const QString tropTot = QStringLiteral("Attends un peu avant d'imprimer encore.");
    const struct {
        const char *nom;
        const char *systeme;
        bool relance;  // the second print comes from a new run
        int dialogues; // of two prints in a row
        QStringList messages;
        std::optional<int> copiesOffertes;
    } cas[] = {
        {"sans reglage", "[ZINNABEL]\n", false, 2, {}, std::nullopt},
        {"impression permise", "[ZINNABEL]\nImpression=oui\nDelaiImpression=0\n", false, 2, {}, std::nullopt},
        {"impression interdite", "[ZINNABEL]\nImpression=non\nCopiesMax=2\n", false, 0, {refus, refus}, std::nullopt},
        {"delai", "[ZINNABEL]\nDelaiImpression=3600\n", false, 1, {tropTot}, std::nullopt},
        {"delai apres une relance", "[ZINNABEL]\nDelaiImpression=3600\n", true, 1, {tropTot}, std::nullopt},
        {"copies", "[ZINNABEL]\nCopiesMax=2\n", false, 2, {}, 2},
    };
    for (const auto &c : cas) {
        ecrireFichierSysteme(xdg, c.systeme);
        QDir(xdg.etat()).removeRecursively(); // no print of an earlier row
        Vu vu;
        std::unique_ptr<TForm1> f;
        for (int impression = 0; impression < 2; ++impression) {
            if (!f || c.relance) {
                f = std::make_unique<TForm1>();
                f->dialogues = std::make_unique<DialoguesImpression>(vu, xdg.chemin(QStringLiteral("page.pdf")));
                f->feuille->image() = Bitmap(8, 6);
            }
            f->imprimerImage();
        }
        EXPECT_EQ(vu.dialoguesOuverts, c.dialogues) << c.nom;
        EXPECT_EQ(vu.messages, c.messages) << c.nom;
        EXPECT_EQ(vu.copiesOffertes, c.copiesOffertes) << c.nom;
    }
}

// The toolkit's print dialog offers no more copies than the bound.
TEST_F(Commandes, thePrintDialogOffersNoMoreCopiesThanTheBound)
{
    Dialogues dialogues(&fenetre);
    dialogues.copiesMax = 3;
    QPrinter imprimante;
    int maximum = -1;
    ASSERT_NE(pendantModale([&] { dialogues.choisirImprimante(imprimante); },
                            [&](QWidget *dialogue) {
                                const QList<QSpinBox *> copies =
                                    dialogue->findChildren<QSpinBox *>(QStringLiteral("copies"));
                                if (copies.size() == 1)
                                    maximum = copies[0]->maximum();
                                dialogue->close();
                            }),
              nullptr);
    EXPECT_EQ(maximum, 3);
}

} // namespace
