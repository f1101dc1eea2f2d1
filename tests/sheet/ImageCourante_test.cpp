// The start-up choice of the first drawing, the picture named on the command
// line, and loading the current picture.
#include "platform/bmp/EcritureBitmap.h"
#include "sheet/ImageCourante.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Motifs = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.vlx");

// A small drawing written as the program writes pictures.
void dessin(const QString &nom, Couleur c)
{
    Bitmap image(4, 3);
    image.fixerPixel(1, 1, c);
    ecrireBitmap(image, nom);
}

} // namespace

TEST(PremierDessin, chosenFolderByTheVlxTest)
{
    struct Cas {
        const char *nom;
        QStringList images;
        QStringList programme;
        const char *attendu; // relative to the program folder; "" for no selection
    };
    const Cas cas[] = {
        {"Images with one vlx and JPEGs", {QStringLiteral("b.jpg"), QStringLiteral("c.VLX"), QStringLiteral("a.jpg")},
         {QStringLiteral("p.bmp")}, "Images/a.jpg"},
        {"Images with only JPEGs", {QStringLiteral("a.jpg")}, {QStringLiteral("p.bmp"), QStringLiteral("o.ico")}, "o.ico"},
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
        const QString attendu = *c.attendu ? QDir(d.path()).absolutePath() + u'/' + QString::fromUtf8(c.attendu) : QString();
        EXPECT_EQ(liste.fichierCourant(), attendu);
    }
}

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
    const Cas cas[] = {
        {"%1/Mes dessins/chat.vlx", "%1/Mes dessins/chat.vlx", {QStringLiteral("a.bmp"), QStringLiteral("chat.vlx")}},
        {"Mes dessins/chat.vlx", "%1/Mes dessins/chat.vlx", {QStringLiteral("a.bmp"), QStringLiteral("chat.vlx")}},
        {"%1/absent.vlx", "", {QStringLiteral("z.jpg")}},
        // Another kind narrows the list to that one file.
        {"%1/photo.png", "%1/photo.png", {QStringLiteral("photo.png")}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.argument);
        QDir::setCurrent(dossier);
        ListeFichiers liste(Motifs);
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
    Bitmap feuille(10, 10), copie(10, 10);

    liste.selectionner(0);
    chargerImageCourante(liste, feuille, copie);
    EXPECT_EQ(feuille.largeur(), 4);
    EXPECT_EQ(feuille.pixel(1, 1), Couleur::rgb(9, 8, 7));
    EXPECT_EQ(copie.pixel(1, 1), Couleur::rgb(9, 8, 7));
    feuille.fixerPixel(0, 0, Noir);
    EXPECT_EQ(copie.pixel(0, 0), Blanc) << "the undo copy is a copy, not a share";

    // No current file: both become empty pictures.
    liste.selectionner(-1);
    chargerImageCourante(liste, feuille, copie);
    EXPECT_TRUE(feuille.vide());
    EXPECT_TRUE(copie.vide());
}
