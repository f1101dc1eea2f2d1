// Saving the sheet under a name of the user's choice through the main window
// with scripted dialogs: the picture's entry found again by name, a name that
// only differs in letter case, the extension a filter forces, a picture
// saved as a drawing.
#include "globales/Globales.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/Chemins.h"
#include "platform/ui/VueImage.h"
#include "sheet/Conversion_Fichiers.h"
#include "shell/forms/Fond.h"
#include "tests/support/FenetreScriptee.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

// After a save the entry of the picture is found again by name, so that
// leaving it (quit, next, previous) can only write the file the title names.
TEST(Enregistrement, savingKeepsThePicturesEntryByName)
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
            FenetreScriptee f({QStringLiteral("b.vlx"), QStringLiteral("c.bmp"), QStringLiteral("d.vlx")}, 1);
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
TEST(Enregistrement, savingOverALookAlikeNameReplacesTheExistingFile)
{
    struct Cas {
        const char *nom;
        const char *tape;
        int filtre;
        bool quitter;        // the quit form's dialog rather than the save command
        const char *demande; // the file asked about, if any
        bool reponse;
        const char *remplace; // the file that then holds the sheet, if any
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
        FenetreScriptee f({QStringLiteral("chat.Vlx"), QStringLiteral("dessin.bmp")}, 1);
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

TEST(Enregistrement, forcedExtensionDoesNotReplaceSilently)
{
    FenetreScriptee f({QStringLiteral("a.bmp"), QStringLiteral("chat.VLX")});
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

// A picture saved as a drawing takes a drawing's form, undo copy included, so
// that the drawing's rules hold on the sheet: black paints RGB(1, 1, 1).
TEST(Enregistrement, aPictureSavedAsADrawingTakesADrawingsForm)
{
    for (const int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        FenetreScriptee f({QStringLiteral("a.bmp")});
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
