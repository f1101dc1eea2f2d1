// The start-up choice of the first drawing, the picture named on the command
// line, loading the current picture, and the start on an interrupted one.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "sheet/Conversion_Fichiers.h"
#include "sheet/ImageCourante.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Puts small sets of pictures in temporary folders, runs the start-up choice, the start and the
// loading on them, and compares the list's current file, the sheet and the undo copy with the
// expected ones. The first two tests look at the list alone, so creerFichiers is enough for them;
// the others write real bitmaps, because they read pixels back. In the last test a recovery copy
// is stored first, the picture file is then changed, and only after that is a picture opened. PNG
// is absent from these patterns, which is what the photo.png case depends on.
const QString Motifs = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.vlx");

// A small drawing written as the program writes pictures.
void dessin(const QString &nom, Couleur c)
{
    // Only pixel (1, 1) takes the colour and the others stay white, so one pixel is enough to tell
    // which picture was loaded.
    Bitmap image(4, 3);
    image.fixerPixel(1, 1, c);
    ecrireBitmap(image, nom);
}

} // namespace

// Each row starts from a program folder with its own pictures and an Images subfolder. One drawing
// in Images, even spelled .VLX, makes that folder the choice; the selection is then its first name
// in order, a.jpg, and not the drawing c.VLX. With JPEGs alone in Images the program folder is
// used instead, where o.ico comes before p.bmp.
TEST(PremierDessin, chosenFolderByTheVlxTest)
{
    struct Cas {
        const char *nom;
        QStringList images;
        QStringList programme;
        const char *attendu; // relative to the program folder; "" for no selection
    };
    const Cas cas[] = {
        {"Images with one vlx and JPEGs",
         {QStringLiteral("b.jpg"), QStringLiteral("c.VLX"), QStringLiteral("a.jpg")},
         {QStringLiteral("p.bmp")},
         "Images/a.jpg"},
        {"Images with only JPEGs",
         {QStringLiteral("a.jpg")},
         {QStringLiteral("p.bmp"), QStringLiteral("o.ico")},
         "o.ico"},
        {"no picture at all", {}, {}, ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir d;
        const QString programme = d.path() + u'/';
        QDir(d.path()).mkdir(QStringLiteral("Images"));
        creerFichiers(programme + QStringLiteral("Images"), c.images);
        creerFichiers(d.path(), c.programme);
        ListeFichiers liste(Motifs);
        choisirPremierDessin(liste, emplacements(programme), QString());
        // An empty `attendu` has to stay an empty string: with the folder put in front, "no
        // selection" would become the path of the folder.
        const QString attendu =
            *c.attendu ? QDir(d.path()).absolutePath() + u'/' + QString::fromUtf8(c.attendu) : QString();
        EXPECT_EQ(liste.fichierCourant(), attendu);
    }
}

// The argument is taken whole, space included, and may be absolute or relative. Choosing a file
// also points the list at that file's folder, which is why the entries are compared as well as the
// selection.
TEST(PremierDessin, pictureNamedOnTheCommandLineIsAPath)
{
    QTemporaryDir d;
    const QString dossier = QDir(d.path()).absolutePath();
    QDir(dossier).mkpath(QStringLiteral("Mes dessins"));
    creerFichiers(dossier + QStringLiteral("/Mes dessins"), {QStringLiteral("a.bmp"), QStringLiteral("chat.vlx")});
    creerFichiers(dossier, {QStringLiteral("photo.png"), QStringLiteral("z.jpg")});
    struct Cas {
        const char *argument;
        const char *attendu; // "" for no selection
        QStringList entrees;
    };
    // In the absent.vlx row nothing is selected, yet the list still shows the folder that was
    // named: z.jpg alone, since photo.png matches none of the patterns.
    const Cas cas[] = {
        {"%1/Mes dessins/chat.vlx", "%1/Mes dessins/chat.vlx", {QStringLiteral("a.bmp"), QStringLiteral("chat.vlx")}},
        {"Mes dessins/chat.vlx", "%1/Mes dessins/chat.vlx", {QStringLiteral("a.bmp"), QStringLiteral("chat.vlx")}},
        {"%1/absent.vlx", "", {QStringLiteral("z.jpg")}},
        // Another kind narrows the list to that one file.
        {"%1/photo.png", "%1/photo.png", {QStringLiteral("photo.png")}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.argument);
        // The relative row is resolved against the working directory, so that has to be the
        // temporary folder before the choice is made.
        QDir::setCurrent(dossier);
        ListeFichiers liste(Motifs);
        // Empty places leave the argument as the only lead to a picture. Where a string has no %1,
        // as in the relative row, arg() returns it unchanged.
        choisirPremierDessin(liste, Emplacements(), QString::fromUtf8(c.argument).arg(dossier));
        EXPECT_EQ(liste.fichierCourant(), QString::fromUtf8(c.attendu).arg(dossier));
        EXPECT_EQ(liste.entrees(), c.entrees);
    }
}

TEST(ImageCourante, loadingFillsTheSheetAndTheUndoCopy)
{
    QTemporaryDir d;
    dessin(d.filePath(QStringLiteral("a.vlx")), Couleur::rgb(9, 8, 7));
    ListeFichiers liste(Motifs);
    liste.pointerVersDossier(d.path());
    // Both bitmaps start at 10 by 10, unlike the 4 by 3 file, so a width of 4 afterwards shows
    // that the sheet was replaced and not drawn over.
    Bitmap feuille(10, 10), copie(10, 10);

    liste.selectionner(0);
    // A null store means that no recovery copy is looked for: the picture comes from its file.
    const Chargement chargement = chargerImageCourante(liste, nullptr, QString(), feuille, copie);
    EXPECT_EQ(feuille.largeur(), 4);
    EXPECT_EQ(feuille.pixel(1, 1), Couleur::rgb(9, 8, 7));
    EXPECT_EQ(copie.pixel(1, 1), Couleur::rgb(9, 8, 7));
    feuille.fixerPixel(0, 0, Noir);
    EXPECT_EQ(copie.pixel(0, 0), Blanc) << "the undo copy is a copy, not a share";
    EXPECT_FALSE(chargement.modifiee);
    EXPECT_EQ(chargement.source, decrireSource(d.filePath(QStringLiteral("a.vlx")))) << "the file as it was read";

    // No current file: both become empty pictures.
    liste.selectionner(-1);
    // The bitmaps still hold a.vlx here, so finding them empty proves that loading without a
    // current file clears them.
    EXPECT_TRUE(chargerImageCourante(liste, nullptr, QString(), feuille, copie).source.chemin.isEmpty());
    EXPECT_TRUE(feuille.vide());
    EXPECT_TRUE(copie.vide());
}

// Whatever road leads to a picture, its recovery copy is resumed: a start
// without a name (the newest copy), a start with the picture named, and a
// load of the list's entry (previous, next, the open command). Other copies
// stay for their own pictures.
TEST(Demarrage, everyRoadResumesThePicturesCopy)
{
    // The colour tells where pixels came from: Fichier is only in the picture files, Reprise only
    // in the recovery copy.
    const Couleur Fichier = Couleur::rgb(9, 8, 7);
    const Couleur Reprise = Couleur::rgb(200, 30, 40);
    enum class Copie { Aucune, Bonne, Abimee };
    enum class Route { Demarrage, DemarrageNomme, Chargement };
    struct Cas {
        const char *nom;
        const char *source; // the picture the copy belongs to, relative to the folder
        Copie copie;
        // Runs after the copy is stored, so the copy describes the file as it was before this
        // change.
        std::function<void(const QString &dossier)> ensuite; // what happened to the files since
        Route route;
        const char *vise;   // the picture named or selected, relative to the folder; "" for none
        const char *choisi; // the picture on the sheet, relative to the folder
        // A copy resumed over its unchanged file gives Reprise on the sheet and Fichier for undo,
        // and counts as modified. One recovered into a new file gives Reprise in both and is not
        // modified, as that file already holds the work.
        Couleur feuille, annulation;
        bool modifiee, recuperee;
    };
    const auto rien = [](const QString &) {};
    // Six by six where the file was 4 by 3: the size in bytes differs, so the change shows even if
    // both writes fall within the same clock tick.
    const auto reecrire = [](const char *n) {
        return [n](const QString &d) { ecrireBitmap(Bitmap(6, 6), d + QString::fromUtf8(n)); };
    };
    const auto retirer = [](const char *n) {
        return [n](const QString &d) { QFile::remove(d + QString::fromUtf8(n)); };
    };
    const char *canard = "dessins/canard.vlx";
    const char *recupere = "dessins/canard (récupéré).vlx";
    const Cas cas[] = {
        {"no copy: the first drawing", canard, Copie::Aucune, rien, Route::Demarrage, "", "prog/Images/a.vlx", Fichier,
         Fichier, false, false},
        {"copy of an unchanged drawing", canard, Copie::Bonne, rien, Route::Demarrage, "", canard, Reprise, Fichier,
         true, false},
        {"copy of a drawing changed since", canard, Copie::Bonne, reecrire(canard), Route::Demarrage, "", recupere,
         Reprise, Reprise, false, true},
        {"copy of a drawing removed since", canard, Copie::Bonne, retirer(canard), Route::Demarrage, "", recupere,
         Reprise, Reprise, false, true},
        {"its folder removed: the drawings folder", canard, Copie::Bonne,
         [](const QString &d) { QDir(d + QStringLiteral("dessins")).removeRecursively(); }, Route::Demarrage, "",
         "prog/Images/canard (récupéré).vlx", Reprise, Reprise, false, true},
        {"a JPEG changed since: a bitmap beside it", "dessins/photo.jpg", Copie::Bonne,
         [](const QString &d) {
             // Neither these bytes nor the single one written at first form a JPEG. The case needs
             // only a file that changed, as the picture shown comes from the copy.
             ecrireOctets(d + QStringLiteral("dessins/photo.jpg"), {1, 2, 3});
         },
         Route::Demarrage, "", "dessins/photo (récupéré).bmp", Reprise, Reprise, false, true},
        {"damaged copy: the first drawing", canard, Copie::Abimee, rien, Route::Demarrage, "", "prog/Images/a.vlx",
         Fichier, Fichier, false, false},
        {"named, no copy", canard, Copie::Aucune, rien, Route::DemarrageNomme, canard, canard, Fichier, Fichier, false,
         false},
        {"named, its copy", canard, Copie::Bonne, rien, Route::DemarrageNomme, canard, canard, Reprise, Fichier, true,
         false},
        {"named, its copy, changed since", canard, Copie::Bonne, reecrire(canard), Route::DemarrageNomme, canard,
         recupere, Reprise, Reprise, false, true},
        {"named, removed since, its copy", canard, Copie::Bonne, retirer(canard), Route::DemarrageNomme, canard,
         recupere, Reprise, Reprise, false, true},
        {"named another: that one, the copy kept", canard, Copie::Bonne, rien, Route::DemarrageNomme,
         "prog/Images/a.vlx", "prog/Images/a.vlx", Fichier, Fichier, false, false},
        {"loaded, no copy", canard, Copie::Aucune, rien, Route::Chargement, canard, canard, Fichier, Fichier, false,
         false},
        {"loaded, its copy", canard, Copie::Bonne, rien, Route::Chargement, canard, canard, Reprise, Fichier, true,
         false},
        {"loaded, its copy, changed since", canard, Copie::Bonne, reecrire(canard), Route::Chargement, canard, recupere,
         Reprise, Reprise, false, true},
        {"loaded another: the copy kept", canard, Copie::Bonne, rien, Route::Chargement, "prog/Images/a.vlx",
         "prog/Images/a.vlx", Fichier, Fichier, false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir d;
        const QString dossier = QDir(d.path()).absolutePath() + u'/';
        QDir(dossier).mkpath(QStringLiteral("prog/Images"));
        QDir(dossier).mkpath(QStringLiteral("dessins"));
        dessin(dossier + QStringLiteral("prog/Images/a.vlx"), Fichier);
        dessin(dossier + QStringLiteral("dessins/canard.vlx"), Fichier);
        ecrireOctets(dossier + QStringLiteral("dessins/photo.jpg"), {0});
        const QString source = dossier + QString::fromUtf8(c.source);
        const QString vise = *c.vise ? dossier + QString::fromUtf8(c.vise) : QString();
        const MagasinReprise magasin(dossier + QStringLiteral("etat"));
        if (c.copie != Copie::Aucune) {
            Bitmap colorie(4, 3);
            colorie.fixerPixel(1, 1, Reprise);
            // The source has to be described before `ensuite` runs; described later, the changed
            // file would pass for the one that was coloured.
            magasin.ecrire(decrireSource(source), colorie);
        }
        // Written over a copy that was stored normally, so the file is where the store looks for
        // it but its content cannot be read.
        if (c.copie == Copie::Abimee)
            ecrireOctets(magasin.fichier(source), {'Z', 'I', 'N', 'N', 'A'});
        c.ensuite(dossier);

        QDir::setCurrent(dossier);
        ListeFichiers liste(Motifs);
        Bitmap feuille(10, 10), copie(10, 10);
        const Emplacements dossiers = emplacements(dossier + QStringLiteral("prog/"));
        Chargement chargement;
        // Loading works on the entry the list already has selected, whereas the start makes the
        // selection itself. The drawings folder is passed along for a recovered picture whose own
        // folder is gone.
        if (c.route == Route::Chargement) {
            selectionnerFichier(liste, vise);
            chargement = chargerImageCourante(liste, &magasin, dossiers.dessins, feuille, copie);
        } else {
            chargement = demarrer(liste, dossiers, vise, magasin, feuille, copie);
        }

        EXPECT_EQ(liste.fichierCourant(), dossier + QString::fromUtf8(c.choisi));
        EXPECT_EQ(feuille.pixel(1, 1), c.feuille);
        EXPECT_EQ(copie.pixel(1, 1), c.annulation);
        EXPECT_EQ(chargement.modifiee, c.modifiee);
        // Names the picture the copy belongs to, not the new file, and is set only when the work
        // went into a new file.
        EXPECT_EQ(chargement.copieAEffacer, c.recuperee ? std::optional(source) : std::optional<QString>());
        // What the leaving and the next copies compare with: the file now on
        // the sheet's list, as it is.
        EXPECT_EQ(chargement.source, decrireSource(liste.fichierCourant()));
        // A recovered picture that could not go back to its file is in a new one.
        if (c.recuperee) {
            // Read back from disk: the recovered work must already be in the file, not only on the
            // sheet.
            EXPECT_EQ(ConvertirFichier(liste.fichierCourant())->pixel(1, 1), Reprise);
        }
        // The copy stays for the caller to remove once the work is safe; a
        // damaged one is set aside.
        EXPECT_EQ(QFileInfo::exists(magasin.fichier(source)), c.copie == Copie::Bonne);
    }
}
