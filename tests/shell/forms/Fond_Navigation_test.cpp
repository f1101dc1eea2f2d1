// Moving between pictures and the leaving rule, through the main window with
// scripted dialogs.
#include "globales/Globales.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/palette.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/Chemins.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/Conversion_Fichiers.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Programme.h"
#include "tests/support/FenetreScriptee.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Contenus = std::map<QString, std::vector<uint8_t>>;

// After a way out of a picture coloured `peinte` at (3, 2): every scripted
// answer was used, no file but `ecrit` (if any) was written, `ecrit` holds
// the colouring, and the sheet is on `montre` (relative to the folder).
void verifierSortie(const FenetreScriptee &f, const Contenus &avant, const char *ecrit, Couleur peinte,
                    const char *montre)
{
    EXPECT_TRUE(f.dialogues->reponses.empty() && f.dialogues->noms.empty()) << "every scripted answer used";
    const auto apres = contenus(f.dossier.path());
    for (const auto &[fichier, octets] : apres) {
        if (!ecrit || fichier != QString::fromUtf8(ecrit)) {
            EXPECT_TRUE(avant.count(fichier) && avant.at(fichier) == octets) << qPrintable(fichier) << " written";
        }
    }
    if (ecrit) {
        ASSERT_EQ(apres.count(QString::fromUtf8(ecrit)), 1u);
        EXPECT_EQ(ConvertirFichier(f.chemin(QString::fromUtf8(ecrit)))->pixel(3, 2), peinte);
    }
    EXPECT_EQ(QDir(f.dossier.path()).relativeFilePath(f.form.FichierCourant()), QString::fromUtf8(montre));
}

} // namespace

TEST(Navigation, endsOfTheListAndAnEmptyFolder)
{
    FenetreScriptee f({QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    f.form.ImagePrecedente();
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp"));
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));
    EXPECT_EQ(f.form.feuille->image().pixel(0, 0), Couleur::rgb(10, 0, 0));
    EXPECT_EQ(f.form.Label1->text(), QStringLiteral("b.bmp"));
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));

    FenetreScriptee vide({}, -1);
    vide.form.ImageSuivante();
    vide.form.ImagePrecedente();
    EXPECT_EQ(vide.form.FichierCourant(), QString());
}

// Left and Right pressed in the palette window reach the main window.
TEST(Navigation, arrowKeysOfThePaletteWindowBrowseTheDrawings)
{
    FenetreScriptee f({QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    TForm6 couleurs;
    TForm5 palette;
    relierPalette(palette, f.form, couleurs);
    QTest::keyClick(&palette, Qt::Key_Right);
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));
    QTest::keyClick(&palette, Qt::Key_Left);
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp"));
}

// Every road out of a picture, from the middle entry of three: what is
// written, which picture the sheet is on afterwards and whether the picture
// was left (for a quit: whether the program may close). The drawings folder
// already holds a b.vlx, so a drawing that cannot be written back lands there
// under a name of its own.
TEST(Navigation, leavingRuleRoads)
{
    enum Depart { Suivant, Precedent, Quitter };
    struct Cas {
        const char *nom;
        bool vlx, modifiee, lectureSeule;
        Depart depart;
        std::vector<bool> reponses;     // the question, then any replacement asked about
        std::vector<const char *> noms; // the save dialogs' answers; nullptr cancels
        const char *ecrit;              // the file that then holds the colouring, if any
        const char *montre;             // the current file afterwards
        bool parti;
    };
    const Cas cas[] = {
        {"vlx changed, next", true, true, false, Suivant, {}, {}, "b.vlx", "c.bmp", true},
        {"vlx unchanged, next", true, false, false, Suivant, {}, {}, nullptr, "c.bmp", true},
        {"vlx unchanged, quit: not rewritten", true, false, false, Quitter, {}, {}, nullptr, "b.vlx", true},
        {"vlx changed, quit", true, true, false, Quitter, {}, {}, "b.vlx", "b.vlx", true},
        {"read-only vlx, next",
         true,
         true,
         true,
         Suivant,
         {},
         {},
         "programme/Images/b (2).vlx",
         "programme/Images/b.vlx",
         true},
        {"read-only vlx, quit",
         true,
         true,
         true,
         Quitter,
         {},
         {},
         "programme/Images/b (2).vlx",
         "programme/Images/b (2).vlx",
         true},
        {"bmp unchanged, next", false, false, false, Suivant, {}, {}, nullptr, "c.bmp", true},
        {"bmp unchanged, quit", false, false, false, Quitter, {}, {}, nullptr, "b.bmp", true},
        {"bmp changed, next, no", false, true, false, Suivant, {false}, {}, nullptr, "c.bmp", true},
        {"bmp changed, quit, no", false, true, false, Quitter, {false}, {}, nullptr, "b.bmp", true},
        {"bmp changed, next, yes", false, true, false, Suivant, {true}, {"sauve"}, "sauve.BMP", "c.bmp", true},
        {"bmp changed, quit, yes: the extension added",
         false,
         true,
         false,
         Quitter,
         {true},
         {"sauve"},
         "sauve.BMP",
         "b.bmp",
         true},
        {"bmp changed, quit, yes: a typed extension kept",
         false,
         true,
         false,
         Quitter,
         {true},
         {"sauve.vlx"},
         "sauve.vlx",
         "b.bmp",
         true},
        {"bmp changed, next, yes then cancel", false, true, false, Suivant, {true}, {nullptr}, nullptr, "b.bmp", false},
        {"bmp changed, previous, yes then cancel",
         false,
         true,
         false,
         Precedent,
         {true},
         {nullptr},
         nullptr,
         "b.bmp",
         false},
        {"bmp changed, quit, yes then cancel", false, true, false, Quitter, {true}, {nullptr}, nullptr, "b.bmp", false},
        {"replacement refused, the dialog again, next",
         false,
         true,
         false,
         Suivant,
         {true, false},
         {"A", "sauve"},
         "sauve.BMP",
         "c.bmp",
         true},
        {"replacement refused, then cancel, next",
         false,
         true,
         false,
         Suivant,
         {true, false},
         {"A", nullptr},
         nullptr,
         "b.bmp",
         false},
        {"replacement refused, then cancel, quit",
         false,
         true,
         false,
         Quitter,
         {true, false},
         {"C", nullptr},
         nullptr,
         "b.bmp",
         false},
        {"saved under a name that sorts first, next",
         false,
         true,
         false,
         Suivant,
         {true},
         {"a0"},
         "a0.BMP",
         "c.bmp",
         true},
        {"saved under a name that sorts first, previous",
         false,
         true,
         false,
         Precedent,
         {true},
         {"a0"},
         "a0.BMP",
         "a0.BMP",
         true},
        {"saved under a name that sorts last, next",
         false,
         true,
         false,
         Suivant,
         {true},
         {"z"},
         "z.BMP",
         "c.bmp",
         true},
    };
    const QString dessinsAvant = Dossiers.dessins;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = c.vlx ? QStringLiteral("b.vlx") : QStringLiteral("b.bmp");
        FenetreScriptee f({QStringLiteral("a.bmp"), nom, QStringLiteral("c.bmp")}, 1);
        Dossiers.dessins = f.chemin(QStringLiteral("programme/Images/"));
        QDir().mkpath(f.chemin(QStringLiteral("programme/Images")));
        ecrireBitmap(Bitmap(6, 4), f.chemin(QStringLiteral("programme/Images/b.vlx")));
        if (c.lectureSeule)
            QFile::setPermissions(f.chemin(nom), QFileDevice::ReadOwner);
        if (c.modifiee)
            f.colorier();
        const Couleur peinte = f.form.feuille->image().pixel(3, 2);
        f.scripter(c.reponses, c.noms);
        const auto avant = contenus(f.dossier.path());

        switch (c.depart) {
        case Suivant: f.form.ImageSuivante(); break;
        case Precedent: f.form.ImagePrecedente(); break;
        case Quitter:
            EXPECT_EQ(f.form.QuitterImage(TForm1::FormeDepart::Quitter), c.parti) << "whether the program may close";
            break;
        }

        verifierSortie(f, avant, c.ecrit, peinte, c.montre);
        EXPECT_EQ(f.form.Label1->text(), partieNom(f.form.FichierCourant()));
        EXPECT_EQ(ImageModifiee, !c.parti);
        if (!c.parti) {
            EXPECT_EQ(f.form.feuille->image().pixel(3, 2), peinte) << "the picture stays on the sheet";
        }
    }
    Dossiers.dessins = dessinsAvant;
}

// An open that fails, for a missing file or one of a kind the loader
// refuses, leaves the picture on the sheet current: the list stays on it.
TEST(Navigation, openCommandWithMissingAndOtherKindFiles)
{
    FenetreScriptee f({QStringLiteral("a.bmp")});
    QDir(f.dossier.path()).mkdir(QStringLiteral("autre"));
    const QString autre = f.chemin(QStringLiteral("autre"));
    ecrireBitmap(Bitmap(3, 3), autre + QStringLiteral("/x.bmp"));
    ecrireOctets(autre + QStringLiteral("/dessin.gif"), {'G', 'I', 'F'});

    f.dialogues->noms = {autre + QStringLiteral("/absent.bmp")};
    EXPECT_EQ(f.erreurDe(&TForm1::ouvrirImage), QStringLiteral("Nom de fichier incorrect - %1/absent.bmp").arg(autre));
    EXPECT_EQ(f.form.feuille->image().largeur(), 6) << "the sheet keeps the previous picture";
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp"));
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp")) << "the list is still the previous one, a.bmp its last entry";

    f.dialogues->noms = {autre + QStringLiteral("/dessin.gif")};
    EXPECT_TRUE(f.erreurDe(&TForm1::ouvrirImage).startsWith(QStringLiteral("Echec de l'assert")));
    EXPECT_EQ(f.form.FileListBox1.entrees(), QStringList{QStringLiteral("a.bmp")});
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp"));
    EXPECT_EQ(f.form.feuille->image().largeur(), 6);
}

// The open command leaves the picture shown as next does, once a picture is
// chosen: a drawing is written back, another picture brings the question, and
// a cancelled save keeps the picture and the list where they were.
TEST(Navigation, openCommandLeavesThePictureFirst)
{
    struct Cas {
        const char *nom;
        const char *depart;
        bool choisi; // a picture chosen in the open dialog, or the dialog cancelled
        std::vector<bool> reponses;
        std::vector<const char *> noms; // the save dialogs' answers; nullptr cancels
        const char *ecrit;
        const char *montre;
    };
    const Cas cas[] = {
        {"drawing", "a.vlx", true, {}, {}, "a.vlx", "autre/x.bmp"},
        {"open dialog cancelled", "a.vlx", false, {}, {}, nullptr, "a.vlx"},
        {"picture, no", "a.bmp", true, {false}, {}, nullptr, "autre/x.bmp"},
        {"picture, yes", "a.bmp", true, {true}, {"sauve"}, "sauve.BMP", "autre/x.bmp"},
        {"picture, yes then cancel", "a.bmp", true, {true}, {nullptr}, nullptr, "a.bmp"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        FenetreScriptee f({QString::fromUtf8(c.depart)});
        QDir(f.dossier.path()).mkdir(QStringLiteral("autre"));
        ecrireBitmap(Bitmap(3, 3), f.chemin(QStringLiteral("autre/x.bmp")));
        f.colorier();
        const Couleur peinte = f.form.feuille->image().pixel(3, 2);
        f.dialogues->noms.push_back(c.choisi ? std::optional<QString>(f.chemin(QStringLiteral("autre/x.bmp")))
                                             : std::nullopt);
        f.scripter(c.reponses, c.noms);
        const auto avant = contenus(f.dossier.path());

        f.form.ouvrirImage();

        verifierSortie(f, avant, c.ecrit, peinte, c.montre);
        const bool ouvert = c.montre == std::string("autre/x.bmp");
        EXPECT_EQ(f.form.feuille->image().largeur(), ouvert ? 3 : 6);
        EXPECT_EQ(ImageModifiee, !ouvert);
    }
}

// A drawing that can be written neither where it is nor in the drawings
// folder stops the move and the quit with the writer's error.
TEST(Navigation, aDrawingWrittenNowhereStopsTheMoveAndTheQuit)
{
    FenetreScriptee f({QStringLiteral("a.vlx"), QStringLiteral("b.vlx")});
    const QString dessinsAvant = Dossiers.dessins;
    Dossiers.dessins = f.chemin(QStringLiteral("programme/Images/"));
    ecrireOctets(f.chemin(QStringLiteral("programme/Images")), {0}); // a file where the folder should be
    QFile::setPermissions(f.chemin(QStringLiteral("a.vlx")), QFileDevice::ReadOwner);
    f.colorier();
    EXPECT_TRUE(f.erreurDe(&TForm1::ImageSuivante).startsWith(QStringLiteral("Impossible de créer le fichier")));
    EXPECT_EQ(f.courant(), QStringLiteral("a.vlx"));
    EXPECT_TRUE(ImageModifiee);
    EXPECT_THROW(f.form.QuitterImage(TForm1::FormeDepart::Quitter), Erreur);
    Dossiers.dessins = dessinsAvant;
}
