// The main window's side of the recovery copies: the end asked by the system
// keeps the work without a question, and the copy goes once the changes are
// dealt with.
#include "globales/Globales.h"
#include "palette/forms/palette.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/Conversion_Fichiers.h"
#include "sheet/ImageCourante.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const Couleur Coloriage = Couleur::rgb(200, 30, 40);

// No question may be asked here but the ones scripted: any counts, and is
// answered "Non".
struct DialoguesMuets : Dialogues {
    DialoguesMuets() : Dialogues(nullptr) {}
    int questions = 0;
    std::optional<QString> aOuvrir;
    bool quitterQuandMeme = false;
    int erreursEnQuittant = 0;
    bool questionSauvegarde() override { return ++questions, false; }
    std::optional<QString> enregistrer(const QString &, int &) override { return std::nullopt; }
    std::optional<QString> ouvrir(const QString &, int &) override { return aOuvrir; }
    bool quitterMalgreErreur(const QString &) override { return ++erreursEnQuittant, quitterQuandMeme; }
};

// The main window on a folder of small pictures, `nom` loaded as any road
// loads a picture.
struct Fenetre {
    QTemporaryDir dossier;
    TForm1 form;
    QString etat() const { return dossier.filePath(QStringLiteral("etat")); }
    DialoguesMuets *dialogues;
    QString fichier;

    explicit Fenetre(const QString &nom, bool lectureSeule = false,
                     const QStringList &autres = {QStringLiteral("z.bmp")})
    {
        form.travail.fixerDossierEtat(etat());
        auto d = std::make_unique<DialoguesMuets>();
        dialogues = d.get();
        form.dialogues = std::move(d);
        fichier = chemin(nom);
        ecrireBitmap(Bitmap(6, 4), fichier);
        for (const QString &autre : autres)
            ecrireBitmap(Bitmap(6, 4), chemin(autre));
        if (lectureSeule)
            QFile::setPermissions(fichier, QFileDevice::ReadOwner);
        selectionnerFichier(form.FileListBox1, fichier);
        form.chargerImageAffichee();
        CouleurActive = Coloriage;
    }
    QString chemin(const QString &nom) const { return QDir(dossier.path()).absoluteFilePath(nom); }
    void colorier() { form.debut(Qt::LeftButton, QPoint(3, 2)); }
    Couleur pixelDuFichier(const QString &nom) const { return ConvertirFichier(nom)->pixel(3, 2); }
    Couleur pixelDuFichier() const { return pixelDuFichier(fichier); }
    Couleur pixelDeLaFeuille() const { return form.feuille->image().pixel(3, 2); }
    bool copie(const QString &de) const { return QFileInfo::exists(magasin().fichier(de)); }
    bool copie() const { return copie(fichier); }
    MagasinReprise magasin() const { return MagasinReprise(etat()); }
    // A copy of `nom` left by a run that was interrupted, the picture coloured.
    void copieInterrompue(const QString &nom) const
    {
        Bitmap colorie(6, 4);
        colorie.fixerPixel(3, 2, Coloriage);
        magasin().ecrire(decrireSource(chemin(nom)), colorie);
    }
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
        EXPECT_EQ(f.pixelDuFichier() == Coloriage, c.ecrit);
        EXPECT_EQ(f.copie(), c.copie);
        EXPECT_EQ(f.dialogues->questions, 0);
        EXPECT_EQ(ImageModifiee, c.copie);
        if (c.copie) {
            const std::optional<Reprise> reprise = f.magasin().plusRecente();
            ASSERT_TRUE(reprise);
            EXPECT_EQ(reprise->source.chemin, f.fichier);
            EXPECT_EQ(reprise->image.pixel(3, 2), Coloriage);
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
        f.form.travail.garder();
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

// Whatever road leads to a picture, its recovery copy is resumed: the sheet
// shows the colouring, which is still to be dealt with; a picture changed
// since goes into a file of its own. The copy of the picture left and the
// copies of other pictures stay until they are reached.
TEST(Reprise, everyRoadToAPictureResumesItsCopy)
{
    enum class Copie { Aucune, Presente, SourceChangee };
    struct Route {
        const char *nom;
        const char *depart;
        std::function<void(Fenetre &)> aller;
    };
    const Route routes[] = {
        {"next", "a.vlx", [](Fenetre &f) { f.form.ImageSuivante(); }},
        {"previous", "c.vlx", [](Fenetre &f) { f.form.ImagePrecedente(); }},
        {"the open command", "a.vlx",
         [](Fenetre &f) {
             f.dialogues->aOuvrir = f.chemin(QStringLiteral("b.vlx"));
             f.form.ouvrirImage();
         }},
    };
    for (const Route &route : routes)
        for (const Copie copie : {Copie::Aucune, Copie::Presente, Copie::SourceChangee}) {
            SCOPED_TRACE(std::string(route.nom) + ", copy " + std::to_string(int(copie)));
            QStringList autres = {QStringLiteral("a.vlx"), QStringLiteral("b.vlx"), QStringLiteral("c.vlx"),
                                  QStringLiteral("z.vlx")};
            autres.removeOne(QString::fromUtf8(route.depart));
            Fenetre f(QString::fromUtf8(route.depart), false, autres);
            f.copieInterrompue(QStringLiteral("z.vlx")); // another interrupted picture
            if (copie != Copie::Aucune)
                f.copieInterrompue(QStringLiteral("b.vlx"));
            if (copie == Copie::SourceChangee)
                ecrireBitmap(Bitmap(6, 5), f.chemin(QStringLiteral("b.vlx")));
            route.aller(f);
            const QString attendu =
                copie == Copie::SourceChangee ? QStringLiteral("b (récupéré).vlx") : QStringLiteral("b.vlx");
            EXPECT_EQ(f.form.FichierCourant(), f.chemin(attendu));
            EXPECT_EQ(f.pixelDeLaFeuille() == Coloriage, copie != Copie::Aucune);
            EXPECT_EQ(ImageModifiee, copie == Copie::Presente) << "resumed changes are still to be dealt with";
            EXPECT_EQ(f.copie(f.chemin(QStringLiteral("b.vlx"))), copie == Copie::Presente);
            EXPECT_TRUE(f.copie(f.chemin(QStringLiteral("z.vlx"))));
            if (copie == Copie::SourceChangee) {
                EXPECT_EQ(f.pixelDuFichier(f.chemin(attendu)), Coloriage);
            }
        }
}

// Two seats on one shared drawing: the one who leaves after the other wrote
// it puts their colouring beside it, never over it.
TEST(Reprise, leavingADrawingSomeoneElseWroteGoesBesideIt)
{
    Fenetre f(QStringLiteral("chat.vlx"), false, {});
    f.colorier();
    Bitmap autre(6, 4);
    autre.fixerPixel(1, 1, Couleur::rgb(1, 2, 3));
    ecrireBitmap(autre, f.fichier);
    EXPECT_TRUE(f.form.QuitterImage(TForm1::FormeDepart::Quitter));
    EXPECT_EQ(ConvertirFichier(f.fichier)->pixel(1, 1), Couleur::rgb(1, 2, 3)) << "the other's work is kept";
    EXPECT_EQ(f.pixelDuFichier(f.chemin(QStringLiteral("chat (2).vlx"))), Coloriage);
    EXPECT_EQ(f.form.FichierCourant(), f.chemin(QStringLiteral("chat (2).vlx")));
    EXPECT_FALSE(ImageModifiee);

    // The program's own write is no one else's: writing again goes there.
    f.colorier();
    EXPECT_TRUE(f.form.QuitterImage(TForm1::FormeDepart::Quitter));
    EXPECT_FALSE(QFileInfo::exists(f.chemin(QStringLiteral("chat (3).vlx"))));
    EXPECT_EQ(f.form.FichierCourant(), f.chemin(QStringLiteral("chat (2).vlx")));
}

// An open that fails leaves the picture on the sheet current: its changes
// are still copied and kept by the end, in its own file.
TEST(Reprise, aFailedOpenKeepsThePictureCurrent)
{
    for (const char *ouvert : {"absent.vlx", "abime.bmp"}) {
        SCOPED_TRACE(ouvert);
        Fenetre f(QStringLiteral("a.vlx"), false, {});
        QDir(f.dossier.path()).mkdir(QStringLiteral("ailleurs"));
        const QString nom = f.chemin(QStringLiteral("ailleurs/") + QString::fromUtf8(ouvert));
        if (nom.endsWith(QStringLiteral(".bmp")))
            ecrireOctets(nom, {'B', 'M', 1, 2});
        f.dialogues->aOuvrir = nom;
        EXPECT_THROW(f.form.ouvrirImage(), Erreur);
        EXPECT_EQ(f.form.FichierCourant(), f.fichier);
        f.colorier();
        f.form.garderSansQuestion();
        EXPECT_EQ(f.pixelDuFichier(), Coloriage);
    }
}

// A drawing that can be written nowhere: the quit offers to end all the
// same, the colouring kept in its copy; "Non" keeps the program open.
TEST(Reprise, aFailedWriteWhileQuittingMayEndAllTheSame)
{
    for (const bool quitter : {false, true}) {
        SCOPED_TRACE(quitter);
        const DossiersXdg xdg;
        TForm5 palette;
        Fenetre f(QStringLiteral("a.vlx"), true);
        f.form.lierFenetres({nullptr, nullptr, &palette, nullptr});
        Dossiers.dessins = f.fichier + QStringLiteral("/dessins/");
        f.dialogues->quitterQuandMeme = quitter;
        f.form.show();
        f.colorier();
        f.form.quitter();
        EXPECT_EQ(f.dialogues->erreursEnQuittant, 1);
        EXPECT_EQ(f.form.isVisible(), !quitter);
        EXPECT_TRUE(ImageModifiee);
        if (quitter) {
            EXPECT_TRUE(f.copie()) << "the colouring is in its copy";
            f.form.changementsTraites();
            EXPECT_TRUE(f.copie()) << "nothing removes it once the program ends";
        }
    }
    Dossiers = {};
}
