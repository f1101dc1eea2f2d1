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
    std::deque<std::optional<QString>> noms;
    std::deque<int> filtres;
    int questions = 0;
    QString pdf;

    bool questionSauvegarde() override
    {
        ++questions;
        EXPECT_FALSE(reponses.empty());
        if (reponses.empty())
            return false;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    QStringList remplacements; // the files asked about before being replaced
    bool questionRemplacer(const QString &nom) override
    {
        remplacements << nom;
        return questionSauvegarde();
    }
    std::optional<QString> enregistrer(const QString &, int &filtre) override { return suivant(filtre); }
    std::optional<QString> ouvrir(const QString &, int &filtre) override { return suivant(filtre); }
    bool choisirImprimante(QPrinter &imprimante) override
    {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        return !pdf.isEmpty();
    }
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
    QTemporaryDir dossier;
    TForm1 form;
    DialoguesScriptes *dialogues;

    explicit Fenetre(const QStringList &fichiers, int selection = 0)
    {
        auto d = std::make_unique<DialoguesScriptes>();
        dialogues = d.get();
        form.dialogues = std::move(d);
        for (int i = 0; i < fichiers.size(); ++i) {
            Bitmap image(6, 4);
            image.fixerPixel(0, 0, Couleur::rgb(uint8_t(10 * i), 0, 0));
            ecrireBitmap(image, chemin(fichiers[i]));
        }
        form.FileListBox1.pointerVersDossier(dossier.path());
        form.FileListBox1.selectionner(selection);
        if (selection >= 0) {
            form.feuille->image() = *ConvertirFichier(form.FichierCourant());
            form.copie->image() = form.feuille->image();
            form.AfficherTitre(partieNom(form.FichierCourant()));
        }
        ImageModifiee = false;
    }
    QString chemin(const QString &nom) const { return QDir(dossier.path()).absoluteFilePath(nom); }
    QString courant() const { return partieNom(form.FichierCourant()); }
    void colorier() { form.debut(Qt::LeftButton, QPoint(3, 2)); }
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
    EXPECT_EQ(f.form.feuille->image().pixel(0, 0), Couleur::rgb(10, 0, 0));
    EXPECT_EQ(f.form.Label1->text(), QStringLiteral("b.bmp"));
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));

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
    QTest::keyClick(&palette, Qt::Key_Right);
    EXPECT_EQ(f.courant(), QStringLiteral("b.bmp"));
    QTest::keyClick(&palette, Qt::Key_Left);
    EXPECT_EQ(f.courant(), QStringLiteral("a.bmp"));
}

// The bytes of every file under a folder, by path relative to it.
std::map<QString, std::vector<uint8_t>> contenus(const QString &dossier)
{
    std::map<QString, std::vector<uint8_t>> fichiers;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nom = it.next();
        fichiers[QDir(dossier).relativeFilePath(nom)] = lireOctets(nom);
    }
    return fichiers;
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
        {"read-only vlx, next", true, true, true, Suivant, {}, {}, "programme/Images/b (2).vlx",
         "programme/Images/b.vlx", true},
        {"read-only vlx, quit", true, true, true, Quitter, {}, {}, "programme/Images/b (2).vlx",
         "programme/Images/b (2).vlx", true},
        {"bmp unchanged, next", false, false, false, Suivant, {}, {}, nullptr, "c.bmp", true},
        {"bmp unchanged, quit", false, false, false, Quitter, {}, {}, nullptr, "b.bmp", true},
        {"bmp changed, next, no", false, true, false, Suivant, {false}, {}, nullptr, "c.bmp", true},
        {"bmp changed, quit, no", false, true, false, Quitter, {false}, {}, nullptr, "b.bmp", true},
        {"bmp changed, next, yes", false, true, false, Suivant, {true}, {"sauve"}, "sauve.BMP", "c.bmp", true},
        {"bmp changed, quit, yes: the extension added", false, true, false, Quitter, {true}, {"sauve"}, "sauve.BMP",
         "b.bmp", true},
        {"bmp changed, quit, yes: a typed extension kept", false, true, false, Quitter, {true}, {"sauve.vlx"},
         "sauve.vlx", "b.bmp", true},
        {"bmp changed, next, yes then cancel", false, true, false, Suivant, {true}, {nullptr}, nullptr, "b.bmp", false},
        {"bmp changed, previous, yes then cancel", false, true, false, Precedent, {true}, {nullptr}, nullptr, "b.bmp",
         false},
        {"bmp changed, quit, yes then cancel", false, true, false, Quitter, {true}, {nullptr}, nullptr, "b.bmp", false},
        {"replacement refused, the dialog again, next", false, true, false, Suivant, {true, false}, {"A", "sauve"},
         "sauve.BMP", "c.bmp", true},
        {"replacement refused, then cancel, next", false, true, false, Suivant, {true, false}, {"A", nullptr}, nullptr,
         "b.bmp", false},
        {"replacement refused, then cancel, quit", false, true, false, Quitter, {true, false}, {"C", nullptr}, nullptr,
         "b.bmp", false},
        {"saved under a name that sorts first, next", false, true, false, Suivant, {true}, {"a0"}, "a0.BMP", "c.bmp",
         true},
        {"saved under a name that sorts first, previous", false, true, false, Precedent, {true}, {"a0"}, "a0.BMP",
         "a0.BMP", true},
        {"saved under a name that sorts last, next", false, true, false, Suivant, {true}, {"z"}, "z.BMP", "c.bmp", true},
    };
    const QString dessinsAvant = Dossiers.dessins;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = c.vlx ? QStringLiteral("b.vlx") : QStringLiteral("b.bmp");
        Fenetre f({QStringLiteral("a.bmp"), nom, QStringLiteral("c.bmp")}, 1);
        Dossiers.dessins = f.chemin(QStringLiteral("programme/Images/"));
        QDir().mkpath(f.chemin(QStringLiteral("programme/Images")));
        ecrireBitmap(Bitmap(6, 4), f.chemin(QStringLiteral("programme/Images/b.vlx")));
        if (c.lectureSeule)
            QFile::setPermissions(f.chemin(nom), QFileDevice::ReadOwner);
        if (c.modifiee)
            f.colorier();
        const Couleur peinte = f.form.feuille->image().pixel(3, 2);
        for (bool r : c.reponses)
            f.dialogues->reponses.push_back(r);
        for (const char *n : c.noms)
            f.dialogues->noms.push_back(n ? std::optional<QString>(f.chemin(QString::fromUtf8(n))) : std::nullopt);
        const auto avant = contenus(f.dossier.path());

        switch (c.depart) {
        case Suivant: f.form.ImageSuivante(); break;
        case Precedent: f.form.ImagePrecedente(); break;
        case Quitter:
            EXPECT_EQ(f.form.QuitterImage(TForm1::FormeDepart::Quitter), c.parti) << "whether the program may close";
            break;
        }

        EXPECT_TRUE(f.dialogues->reponses.empty() && f.dialogues->noms.empty()) << "every scripted answer used";
        const auto apres = contenus(f.dossier.path());
        for (const auto &[fichier, octets] : apres) {
            if (!c.ecrit || fichier != QString::fromUtf8(c.ecrit)) {
                EXPECT_TRUE(avant.count(fichier) && avant.at(fichier) == octets) << qPrintable(fichier) << " written";
            }
        }
        if (c.ecrit) {
            ASSERT_EQ(apres.count(QString::fromUtf8(c.ecrit)), 1u);
            EXPECT_EQ(ConvertirFichier(f.chemin(QString::fromUtf8(c.ecrit)))->pixel(3, 2), peinte);
        }
        EXPECT_EQ(QDir(f.dossier.path()).relativeFilePath(f.form.FichierCourant()), QString::fromUtf8(c.montre));
        EXPECT_EQ(f.form.Label1->text(), partieNom(f.form.FichierCourant()));
        EXPECT_EQ(ImageModifiee, !c.parti);
        if (!c.parti) {
            EXPECT_EQ(f.form.feuille->image().pixel(3, 2), peinte) << "the picture stays on the sheet";
        }
    }
    Dossiers.dessins = dessinsAvant;
}

// After a save the entry of the picture is found again by name, so that
// leaving it (quit, next, previous) can only write the file the title names.
TEST(Navigation, savingKeepsThePicturesEntryByName)
{
    struct Cas {
        const char *nom;
        const char *tape; // relative to the folder
        int filtre;
        const char *ecrit;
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
    CouleurActive = Couleur::rgb(200, 30, 40);
    for (const Cas &c : cas)
        for (const auto &[depart, partir] : departs) {
            SCOPED_TRACE(std::string(c.nom) + ", then " + depart);
            Fenetre f({QStringLiteral("b.vlx"), QStringLiteral("c.bmp"), QStringLiteral("d.vlx")}, 1);
            QDir(f.dossier.path()).mkdir(QStringLiteral("autre"));
            ecrireBitmap(Bitmap(2, 2), f.chemin(QStringLiteral("autre/x.vlx")));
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
            const QString titre = f.form.Label1->text();
            if (!estImageVlx(titre))
                f.dialogues->reponses = {false};
            partir(f.form);
            const auto apres = contenus(f.dossier.path());
            const QString ecrit = QString::fromUtf8(c.ecrit);
            ASSERT_EQ(apres.count(ecrit), 1u);
            EXPECT_EQ(ConvertirFichier(f.chemin(ecrit))->pixel(3, 2), CouleurActive);
            for (const auto &[nom, octets] : avant) {
                if (nom != ecrit && nom != titre) {
                    EXPECT_EQ(apres.at(nom), octets) << qPrintable(nom) << " changed";
                }
            }
            if (titre != ecrit) {
                EXPECT_EQ(apres.at(titre), avant.at(titre)) << "the picture's own file is kept unless it was saved";
            }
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
        bool reponse;
        const char *remplace;   // the file that then holds the sheet, if any
    };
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
        if (c.quitter)
            f.dialogues->reponses.push_back(true); // "save the picture?"
        if (c.demande)
            f.dialogues->reponses.push_back(c.reponse);
        if (c.quitter)
            f.form.QuitterImage(TForm1::FormeDepart::Quitter);
        else
            f.form.enregistrerImage();
        EXPECT_EQ(f.dialogues->remplacements,
                  c.demande ? QStringList{f.chemin(QString::fromUtf8(c.demande))} : QStringList());
        const auto apres = contenus(f.dossier.path());
        EXPECT_EQ(apres.size(), avant.size()) << "no look-alike made";
        for (const auto &[nom, octets] : avant)
            EXPECT_EQ(apres.at(nom) != octets, c.remplace && nom == QString::fromUtf8(c.remplace)) << qPrintable(nom);
    }
}

TEST(Navigation, forcedExtensionDoesNotReplaceSilently)
{
    Fenetre f({QStringLiteral("a.bmp"), QStringLiteral("chat.VLX")});
    const std::vector<uint8_t> avant = lireOctets(f.chemin(QStringLiteral("chat.VLX")));
    f.colorier();
    f.dialogues->noms = {f.chemin(QStringLiteral("chat.bmp"))};
    f.dialogues->filtres = {1};
    f.dialogues->reponses = {false}; // "replace chat.VLX?" no
    f.form.enregistrerImage();
    EXPECT_EQ(lireOctets(f.chemin(QStringLiteral("chat.VLX"))), avant);
    EXPECT_TRUE(ImageModifiee) << "nothing was written: leaving must still deal with the changes";
    EXPECT_EQ(f.form.filtreEnregistrement, 1);
}

TEST(Navigation, openCommandWithMissingAndOtherKindFiles)
{
    Fenetre f({QStringLiteral("a.bmp")});
    QDir(f.dossier.path()).mkdir(QStringLiteral("autre"));
    const QString autre = f.chemin(QStringLiteral("autre"));
    ecrireBitmap(Bitmap(3, 3), autre + QStringLiteral("/x.bmp"));
    ecrireOctets(autre + QStringLiteral("/dessin.gif"), {'G', 'I', 'F'});

    f.dialogues->noms = {autre + QStringLiteral("/absent.bmp")};
    EXPECT_EQ(f.erreurDe(&TForm1::ouvrirImage), QStringLiteral("Nom de fichier incorrect - %1/absent.bmp").arg(autre));
    EXPECT_EQ(f.form.feuille->image().largeur(), 6) << "the sheet keeps the previous picture";
    f.form.ImagePrecedente();
    EXPECT_EQ(f.form.FichierCourant(), QString());
    f.form.ImageSuivante();
    EXPECT_EQ(f.courant(), QStringLiteral("x.bmp"));

    f.dialogues->noms = {autre + QStringLiteral("/dessin.gif")};
    EXPECT_TRUE(f.erreurDe(&TForm1::ouvrirImage).startsWith(QStringLiteral("Echec de l'assert")));
    EXPECT_EQ(f.form.FileListBox1.entrees(), QStringList{QStringLiteral("dessin.gif")});
    EXPECT_EQ(f.form.feuille->image().largeur(), 3);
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
        Fenetre f({QString::fromUtf8(c.depart)});
        QDir(f.dossier.path()).mkdir(QStringLiteral("autre"));
        ecrireBitmap(Bitmap(3, 3), f.chemin(QStringLiteral("autre/x.bmp")));
        f.colorier();
        const Couleur peinte = f.form.feuille->image().pixel(3, 2);
        f.dialogues->noms.push_back(c.choisi ? std::optional<QString>(f.chemin(QStringLiteral("autre/x.bmp")))
                                             : std::nullopt);
        for (bool r : c.reponses)
            f.dialogues->reponses.push_back(r);
        for (const char *n : c.noms)
            f.dialogues->noms.push_back(n ? std::optional<QString>(f.chemin(QString::fromUtf8(n))) : std::nullopt);
        const auto avant = contenus(f.dossier.path());

        f.form.ouvrirImage();

        EXPECT_TRUE(f.dialogues->reponses.empty() && f.dialogues->noms.empty()) << "every scripted answer used";
        const auto apres = contenus(f.dossier.path());
        for (const auto &[fichier, octets] : apres) {
            if (!c.ecrit || fichier != QString::fromUtf8(c.ecrit)) {
                EXPECT_TRUE(avant.count(fichier) && avant.at(fichier) == octets) << qPrintable(fichier) << " written";
            }
        }
        if (c.ecrit) {
            ASSERT_EQ(apres.count(QString::fromUtf8(c.ecrit)), 1u);
            EXPECT_EQ(ConvertirFichier(f.chemin(QString::fromUtf8(c.ecrit)))->pixel(3, 2), peinte);
        }
        EXPECT_EQ(QDir(f.dossier.path()).relativeFilePath(f.form.FichierCourant()), QString::fromUtf8(c.montre));
        const bool ouvert = c.montre == std::string("autre/x.bmp");
        EXPECT_EQ(f.form.feuille->image().largeur(), ouvert ? 3 : 6);
        EXPECT_EQ(ImageModifiee, !ouvert);
    }
}

// A drawing that can be written neither where it is nor in the drawings
// folder stops the move and the quit with the writer's error.
TEST(Navigation, aDrawingWrittenNowhereStopsTheMoveAndTheQuit)
{
    Fenetre f({QStringLiteral("a.vlx"), QStringLiteral("b.vlx")});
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

// A picture saved as a drawing takes a drawing's form, undo copy included, so
// that the drawing's rules hold on the sheet: black paints RGB(1, 1, 1).
TEST(Navigation, aPictureSavedAsADrawingTakesADrawingsForm)
{
    for (const int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        Fenetre f({QStringLiteral("a.bmp")});
        FormatPixel forme;
        forme.bitsParPixel = bits;
        if (bits == 8)
            forme.tableCouleurs = {Noir, Blanc};
        ecrireBitmap(Bitmap(6, 4, forme), f.chemin(QStringLiteral("a.bmp")));
        f.form.feuille->image() = *ConvertirFichier(f.chemin(QStringLiteral("a.bmp")));
        f.form.copie->image() = f.form.feuille->image();
        ASSERT_EQ(f.form.feuille->image().format().bitsParPixel, bits);
        f.dialogues->noms = {f.chemin(QStringLiteral("chat"))};
        f.dialogues->filtres = {1};
        f.form.enregistrerImage();
        ASSERT_EQ(f.courant(), QStringLiteral("chat.VLX"));
        EXPECT_EQ(f.form.feuille->image().format().bitsParPixel, 24);
        EXPECT_EQ(f.form.copie->image().format().bitsParPixel, 24);
        EXPECT_EQ(lireOctets(f.chemin(QStringLiteral("chat.VLX")))[28], 24) << "bits per pixel in the file";
        const Couleur couleurAvant = CouleurActive;
        CouleurActive = Noir;
        f.colorier();
        CouleurActive = couleurAvant;
        EXPECT_EQ(f.form.feuille->image().pixel(3, 2), Couleur::rgb(1, 1, 1));
    }
}

TEST(Impression, pdfPageHoldsThePictureStretchedOver3200By2400)
{
    QTemporaryDir dossier;
    Fenetre f({QStringLiteral("a.bmp")});
    f.form.feuille->image() = Bitmap(730, 460);
    for (int y = 0; y < 460; ++y)
        for (int x = 0; x < 730; ++x)
            f.form.feuille->image().fixerPixel(x, y, Couleur::rgb(200, 30, 40));
    f.dialogues->pdf = dossier.filePath(QStringLiteral("page.pdf"));
    f.form.imprimerImage();
    ASSERT_EQ(executer(QStringLiteral("pdftoppm -r 300 -png -singlefile '%1' '%2'")
                           .arg(f.dialogues->pdf, dossier.filePath(QStringLiteral("page")))),
              0);
    const QImage page(dossier.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape";
    QRect coloree;
    for (int y = 0; y < page.height(); y += 1)
        for (int x = 0; x < page.width(); x += 1)
            if (qRed(page.pixel(x, y)) > 150 && qGreen(page.pixel(x, y)) < 100)
                coloree |= QRect(x, y, 1, 1);
    EXPECT_NEAR(coloree.width(), 3200, 3);
    EXPECT_NEAR(coloree.height(), 2400, 3);
}
