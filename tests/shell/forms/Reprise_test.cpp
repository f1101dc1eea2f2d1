// The main window's side of the recovery copies: the end asked by the system
// keeps the work without a question, and the copy goes once the changes are
// dealt with.
#include "globales/Globales.h"
#include "platform/bmp/EcritureBitmap.h"
#include "platform/ui/VueImage.h"
#include "sheet/Conversion_Fichiers.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// No question may be asked here: any counts, and is answered "Non".
struct DialoguesMuets : Dialogues {
    DialoguesMuets() : Dialogues(nullptr) {}
    int questions = 0;
    bool questionSauvegarde() override { return ++questions, false; }
    std::optional<QString> enregistrer(const QString &, int &) override { return std::nullopt; }
};

// The main window on a folder of small pictures, `nom` loaded.
struct Fenetre {
    QTemporaryDir dossier;
    TForm1 form;
    QString etat() const { return dossier.filePath(QStringLiteral("etat")); }
    DialoguesMuets *dialogues;
    QString fichier;

    explicit Fenetre(const QString &nom, bool lectureSeule = false)
    {
        form.fixerDossierEtat(etat());
        auto d = std::make_unique<DialoguesMuets>();
        dialogues = d.get();
        form.dialogues = std::move(d);
        fichier = QDir(dossier.path()).absoluteFilePath(nom);
        ecrireBitmap(Bitmap(6, 4), fichier);
        ecrireBitmap(Bitmap(6, 4), QDir(dossier.path()).absoluteFilePath(QStringLiteral("z.bmp")));
        if (lectureSeule)
            QFile::setPermissions(fichier, QFileDevice::ReadOwner);
        form.FileListBox1.pointerVersDossier(dossier.path());
        form.FileListBox1.selectionner(0);
        form.feuille->image() = *ConvertirFichier(fichier);
        form.copie->image() = form.feuille->image();
        ImageModifiee = false;
        CouleurActive = Couleur::rgb(200, 30, 40);
    }
    void colorier() { form.debut(Qt::LeftButton, QPoint(3, 2)); }
    Couleur pixelDuFichier() const { return ConvertirFichier(fichier)->pixel(3, 2); }
    bool copie() const { return QFileInfo::exists(MagasinReprise(etat()).fichier(fichier)); }
    MagasinReprise magasin() const { return MagasinReprise(etat()); }
};

} // namespace

TEST(FinDeSession, keepsTheWorkWithoutAQuestion)
{
    struct Cas {
        const char *nom;
        const char *fichier;
        bool lectureSeule, colorie;
        bool ecrit, copie;
    };
    const Cas cas[] = {
        {"changed .vlx: written back", "a.vlx", false, true, true, false},
        {"changed .bmp: kept as a copy only", "a.bmp", false, true, false, true},
        // Neither its file nor the drawings folder takes it.
        {".vlx that cannot be written: a copy", "a.vlx", true, true, false, true},
        {"unchanged: nothing", "a.vlx", false, false, false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre f(QString::fromUtf8(c.fichier), c.lectureSeule);
        Dossiers.dessins = f.fichier + QStringLiteral("/dessins/");
        if (c.colorie)
            f.colorier();
        f.form.garderSansQuestion();
        EXPECT_EQ(f.pixelDuFichier() == Couleur::rgb(200, 30, 40), c.ecrit);
        EXPECT_EQ(f.copie(), c.copie);
        EXPECT_EQ(f.dialogues->questions, 0);
        EXPECT_EQ(ImageModifiee, c.copie);
        if (c.copie) {
            const std::optional<Reprise> reprise = f.magasin().plusRecente();
            ASSERT_TRUE(reprise);
            EXPECT_EQ(reprise->source.chemin, f.fichier);
            EXPECT_EQ(reprise->image.pixel(3, 2), Couleur::rgb(200, 30, 40));
        }
    }
    Dossiers = {};
}

TEST(FinDeSession, theCopyGoesOnceTheChangesAreDealtWith)
{
    struct Cas {
        const char *nom;
        const char *fichier;
        void (TForm1::*commande)();
        bool garde = false; // the changes are still to be dealt with
    };
    const Cas cas[] = {
        {"next writes the .vlx back", "a.vlx", &TForm1::ImageSuivante},
        {"next, and \"Non\" to the question", "a.bmp", &TForm1::ImageSuivante},
        {"a cancelled save command keeps it", "a.bmp", &TForm1::enregistrerImage, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre f(QString::fromUtf8(c.fichier));
        f.colorier();
        f.form.ecrireCopieReprise(); // records the picture and asks for a copy
        f.magasin().ecrire(decrireSource(f.fichier), f.form.feuille->image());
        ASSERT_TRUE(f.copie());
        (f.form.*c.commande)();
        EXPECT_EQ(f.copie(), c.garde);
        EXPECT_EQ(ImageModifiee, c.garde);
    }
}

// The close that follows the session's end asks nothing once the work is
// kept; a change made after a cancelled end is dealt with again.
TEST(FinDeSession, theCloseThatEndsTheSessionAsksNothing)
{
    Fenetre f(QStringLiteral("a.bmp"));
    f.colorier();
    f.form.garderSansQuestion();
    EXPECT_TRUE(f.form.close());
    EXPECT_EQ(f.dialogues->questions, 0);
    EXPECT_TRUE(f.copie());

    Fenetre g(QStringLiteral("a.bmp"));
    g.form.garderSansQuestion();
    g.colorier();
    EXPECT_FALSE(g.form.close()) << "the quit command deals with the new change";
}
