// The tool's command line: its arguments, and a picture made into a page
// file that the program reads, never over an existing file.
#include "createur/LigneDeCommande.h"
#include "sheet/Conversion_Fichiers.h"
#include "tests/support/Outils.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LigneDeCommande, arguments)
{
    // With a single name, the output takes the input's folder and base name with .vlx as its
    // extension, and the settings keep their defaults.
    const Commande simple = lireCommande({QStringLiteral("/photos/livre.jpg")});
    EXPECT_EQ(simple.entree, QStringLiteral("/photos/livre.jpg"));
    EXPECT_EQ(simple.sortie, QStringLiteral("/photos/livre.vlx"));
    EXPECT_EQ(simple.parametres.details, DetailsParDefaut);
    EXPECT_EQ(simple.parametres.largeur, LargeurPage);

    // Options stand before and after the names here: each takes the argument that follows it as
    // its value, and what remains is the input, then the output.
    const Commande complete = lireCommande({QStringLiteral("--details"), QStringLiteral("3"), QStringLiteral("a.png"),
                                            QStringLiteral("b.vlx"), QStringLiteral("--largeur"), QStringLiteral("400"),
                                            QStringLiteral("--epaisseur"), QStringLiteral("6")});
    EXPECT_EQ(complete.entree, QStringLiteral("a.png"));
    EXPECT_EQ(complete.sortie, QStringLiteral("b.vlx"));
    EXPECT_EQ(complete.parametres.details, 3);
    EXPECT_EQ(complete.parametres.largeur, 400);
    EXPECT_EQ(complete.parametres.epaisseur, 6);
}

TEST(LigneDeCommande, erreursDeCommande)
{
    // Each row holds one mistake and the start of its message. No argument, --help and a third
    // name all lead to the usage text; an option left without its value is reported with nothing
    // after the colon.
    struct {
        const char *nom;
        QStringList arguments;
        QString debutMessage;
    } const cas[] = {
        {"rien", {}, QStringLiteral("usage : zinna-creer")},
        {"aide", {QStringLiteral("--help")}, QStringLiteral("usage : zinna-creer")},
        {"trois noms",
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         QStringLiteral("usage : zinna-creer")},
        {"option inconnue",
         {QStringLiteral("a"), QStringLiteral("--couleur")},
         QStringLiteral("Option inconnue : --couleur")},
        {"sans valeur",
         {QStringLiteral("a"), QStringLiteral("--details")},
         QStringLiteral("Valeur incorrecte pour --details : ")},
        {"pas un nombre",
         {QStringLiteral("a"), QStringLiteral("--details"), QStringLiteral("beaucoup")},
         QStringLiteral("Valeur incorrecte pour --details : beaucoup")},
        {"trop de détails",
         {QStringLiteral("a"), QStringLiteral("--details"), QStringLiteral("11")},
         QStringLiteral("Valeur incorrecte pour --details : 11")},
        {"trop large",
         {QStringLiteral("a"), QStringLiteral("--largeur"), QStringLiteral("731")},
         QStringLiteral("Valeur incorrecte pour --largeur : 731")},
        {"traits trop fins",
         {QStringLiteral("a"), QStringLiteral("--epaisseur"), QStringLiteral("2")},
         QStringLiteral("Valeur incorrecte pour --epaisseur : 2")},
    };
    // Only the start is compared, because the usage text goes on after the words given in the
    // table.
    for (const auto &c : cas)
        EXPECT_TRUE(messageDe([&] { lireCommande(c.arguments); }).startsWith(c.debutMessage)) << c.nom;
    // The usage gives every range filled in.
    const QString usage = messageDe([] { lireCommande({}); });
    // A remaining % would be a QString::arg marker that received no value. The usage text can
    // therefore hold no percent sign of its own.
    EXPECT_FALSE(usage.contains(QLatin1Char('%'))) << qPrintable(usage);
}

TEST(LigneDeCommande, uneImageDevientUnDessinDuProgramme)
{
    QTemporaryDir dossier;
    const QString entree = dossier.filePath(QStringLiteral("ovale.png"));
    // The line runs from the top of the ellipse to its bottom and cuts it in two. With the
    // outside, that makes the three zones reported below.
    ecrireTrace(entree, QSize(400, 300), 4, [](QPainter &peintre) {
        peintre.drawEllipse(50, 50, 300, 200);
        peintre.drawLine(200, 50, 200, 250);
    });

    Commande commande = lireCommande({entree, QStringLiteral("--largeur"), QStringLiteral("500")});
    // 400 x 300 brought to a width of 500 grows 1.25 times, hence 375. The output name was derived
    // from the input, so this run creates ovale.vlx, which the next checks rely on.
    EXPECT_EQ(executerCommande(commande), commande.sortie + QStringLiteral(" : 500 x 375 pixels, 3 zones"));
    // The page is read back through the program's own file conversion, which shows that the
    // program can open what the tool writes.
    const std::optional<Bitmap> dessin = ConvertirFichier(commande.sortie, 96);
    ASSERT_TRUE(dessin.has_value());
    EXPECT_EQ(dessin->largeur(), 500);
    EXPECT_EQ(dessin->format().bitsParPixel, 24);

    // Never over an existing file, whatever its letter case.
    commande.sortie = dossier.filePath(QStringLiteral("OVALE.VLX"));
    // On a file system that tells capitals apart, OVALE.VLX does not exist yet. The refusal comes
    // from comparing it, whatever the case, with the ovale.vlx written above.
    EXPECT_EQ(messageDe([&] { executerCommande(commande); }),
              QStringLiteral("Le fichier %1 existe déjà : il n'est pas remplacé").arg(commande.sortie));
    // Nor over anything else of that name: a named pipe, a device, a folder,
    // a link that points nowhere.
    ASSERT_EQ(executer(QStringLiteral("cd '%1' && mkfifo tube.vlx && mkdir dossier.vlx && ln -s nulle-part lien.vlx")
                           .arg(dossier.path())),
              0);
    // Opening a pipe for writing waits until someone reads it, so the name has to be refused
    // before any attempt to open it, or the test would hang.
    for (const QString &sortie :
         {dossier.filePath(QStringLiteral("tube.vlx")), QStringLiteral("/dev/null"),
          dossier.filePath(QStringLiteral("dossier.vlx")), dossier.filePath(QStringLiteral("lien.vlx"))}) {
        commande.sortie = sortie;
        EXPECT_EQ(messageDe([&] { executerCommande(commande); }),
                  QStringLiteral("Le fichier %1 existe déjà : il n'est pas remplacé").arg(sortie));
    }
    // Writing through the link would create its target. The link must still be there and
    // nulle-part must not. QFile::exists follows links and answers false for this one, so that
    // check alone would not protect it.
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("lien.vlx"))).isSymLink());
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("nulle-part"))));

    // A name without .vlx gets a warning: the program protects the outlines
    // of .vlx drawings only.
    EXPECT_TRUE(avertissementSortie(commande).isEmpty());
    // Up to here the output was still lien.vlx, left by the last turn of the loop, which is why
    // the check above expects no warning. The warning depends on the name; nothing is written for
    // this one.
    commande.sortie = dossier.filePath(QStringLiteral("ovale.bmp"));
    EXPECT_TRUE(avertissementSortie(commande).startsWith(QStringLiteral("Attention : ")));

    // A picture that cannot be read writes nothing.
    commande =
        lireCommande({dossier.filePath(QStringLiteral("absent.png")), dossier.filePath(QStringLiteral("rien.vlx"))});
    // The exact wording is tested with the reader; here it is enough that the command fails with a
    // message.
    EXPECT_FALSE(messageDe([&] { executerCommande(commande); }).isEmpty());
    // The input has to be read before the output is created, or a failure would leave an empty
    // rien.vlx behind and block the next try.
    EXPECT_FALSE(QFile::exists(commande.sortie));
}

} // namespace
