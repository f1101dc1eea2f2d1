// The children of a shared account: the names refused, and each child's
// folders beside the others'.
#include "enfants/Enfants.h"
#include "platform/systeme/Chemins.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Checks how a list of names separated by semicolons becomes children, and how each child's
// folders are derived and filled. lireEnfants turns the text into the children kept and the error
// messages; dossiersEnfant derives one child's places from the account's, and
// preparerDossierEnfant copies drawings into them. The folder tests work on real files: octets
// gives a short marker text to write, lu reads it back, and the text tells whether a drawing was
// copied, kept or replaced. Preparing the same child twice shows what happens to files already
// there.
std::vector<uint8_t> octets(const char *texte) { return {texte, texte + std::strlen(texte)}; }

// Makes one character of each byte, so the texts compared through it are plain ASCII: an accent
// stored as two UTF-8 bytes would come back as two characters.
QString lu(const QString &nom)
{
    const std::vector<uint8_t> o = lireOctets(nom);
    return QString::fromLatin1(reinterpret_cast<const char *>(o.data()), qsizetype(o.size()));
}

} // namespace

TEST(Enfants, listKeepsOrderAndRefusesNamesSharingAFolder)
{
    struct Cas {
        const char *nom;
        QString liste;
        QStringList gardes;
        // Matched by position and in part: entry i must occur somewhere in error i, and an empty
        // list means that no error may be given.
        QStringList erreursContiennent; // one entry per expected line
    };
    // Names sharing a folder are all dropped, not just the later ones: "Tom;Léa;tom" keeps Léa
    // alone, and A/B, A-B and A\B give a single error naming the three. Blank entries are skipped
    // without an error, whereas ". " is trimmed and refused as « . ».
    const Cas cas[] = {
        {"three children",
         QStringLiteral("Léa;Tom;Inès"),
         {QStringLiteral("Léa"), QStringLiteral("Tom"), QStringLiteral("Inès")},
         {}},
        {"empty entries skipped", QStringLiteral(";Léa;; ;Tom;"), {QStringLiteral("Léa"), QStringLiteral("Tom")}, {}},
        {"letter case aside",
         QStringLiteral("Tom;Léa;tom"),
         {QStringLiteral("Léa")},
         {QStringLiteral("« Tom » et « tom »")}},
        {"an accent typed apart", QStringLiteral("Léa;Le\u0301a"), {}, {QStringLiteral("« Léa » et « Léa »")}},
        {"three names, one folder",
         QStringLiteral("A/B;Zoé;A-B;A\\B"),
         {QStringLiteral("Zoé")},
         {QStringLiteral("« A/B », « A-B » et « A\\B »")}},
        {"a name without a folder", QStringLiteral("..;Tom"), {QStringLiteral("Tom")}, {QStringLiteral("« .. »")}},
        {"names that would climb out",
         QStringLiteral("Léa;. ..;. ;Tom"),
         {QStringLiteral("Léa"), QStringLiteral("Tom")},
         {QStringLiteral("« . .. » ne donne aucun nom de dossier"), QStringLiteral("« . » ne donne aucun")}},
        {"nothing", QString(), {}, {}},
    };
    for (const Cas &c : cas) {
        const ListeEnfants l = lireEnfants(c.liste);
        QStringList noms;
        for (int i = 0; i < l.enfants.size(); ++i) {
            noms << l.enfants[i].nom;
            // The animal follows the place among the children kept, not in the text: in
            // "Tom;Léa;tom", Léa is typed second but gets animal 0.
            EXPECT_EQ(l.enfants[i].animal, i) << c.nom << ": animals in the order of the children kept";
            EXPECT_EQ(l.enfants[i].dossier, nomDeFichier(l.enfants[i].nom)) << c.nom;
        }
        EXPECT_EQ(noms, c.gardes) << c.nom;
        // A different count ends the test, since the loop below uses the same index in both lists.
        ASSERT_EQ(l.erreurs.size(), c.erreursContiennent.size()) << c.nom << ": " << l.erreurs.join(u'|').toStdString();
        for (int i = 0; i < l.erreurs.size(); ++i)
            EXPECT_TRUE(l.erreurs[i].contains(c.erreursContiennent[i])) << c.nom << ": " << l.erreurs[i].toStdString();
    }
}

// Each child starts with the shipped drawings in a folder of its own, and
// colours there without touching the others' or the shipped ones.
TEST(Enfants, eachChildHasItsOwnDrawingsAndRecoveryFolder)
{
    DossiersXdg xdg;
    ASSERT_TRUE(xdg.valide());
    // The closing slash is needed because folder and file names are joined by plain concatenation.
    const QString programme = xdg.chemin(QStringLiteral("programme")) + u'/';
    ecrireOctets(programme + QStringLiteral("Images/chat.vlx"), octets("chat vierge"));
    ecrireOctets(programme + QStringLiteral("Images/lapin.vlx"), octets("lapin vierge"));
    const Emplacements compte = emplacements(programme);
    const ListeEnfants liste = lireEnfants(QStringLiteral("Léa;Tom"));
    ASSERT_EQ(liste.enfants.size(), 2);

    const Emplacements lea = dossiersEnfant(compte, liste.enfants[0]);
    const Emplacements tom = dossiersEnfant(compte, liste.enfants[1]);
    EXPECT_EQ(lea.dessins, compte.dessins + QStringLiteral("Léa/"));
    EXPECT_EQ(lea.etat, compte.etat + QStringLiteral("Léa/"));
    EXPECT_EQ(lea.donnees, compte.donnees) << "the palette and colours stay the account's";
    EXPECT_NE(lea.etat, tom.etat);

    preparerDossierEnfant(lea);
    EXPECT_EQ(lu(lea.dessins + QStringLiteral("chat.vlx")), QStringLiteral("chat vierge"));
    // Léa's page now differs from the shipped one, so her second preparation would betray itself
    // by bringing back "chat vierge"; Tom's first one must still copy that blank page.
    ecrireOctets(lea.dessins + QStringLiteral("chat.vlx"), octets("chat de Lea"));
    preparerDossierEnfant(lea);
    preparerDossierEnfant(tom);
    EXPECT_EQ(lu(lea.dessins + QStringLiteral("chat.vlx")), QStringLiteral("chat de Lea")) << "never overwritten";
    EXPECT_EQ(lu(tom.dessins + QStringLiteral("chat.vlx")), QStringLiteral("chat vierge"));
    EXPECT_EQ(lu(programme + QStringLiteral("Images/chat.vlx")), QStringLiteral("chat vierge"));
    // The two are chat.vlx and lapin.vlx: every shipped drawing arrived and nothing else.
    EXPECT_EQ(QDir(tom.dessins).entryList(QDir::Files).size(), 2);

    // In an adult's drawings folder the child's folder is filled when it is
    // made, and a drawing the adult took away later stays away.
    Emplacements classe = compte;
    classe.dessins = xdg.chemin(QStringLiteral("classe")) + u'/';
    classe.dessinsDeLAdulte = true;
    const Emplacements leaEnClasse = dossiersEnfant(classe, liste.enfants[0]);
    preparerDossierEnfant(leaEnClasse);
    EXPECT_EQ(lu(leaEnClasse.dessins + QStringLiteral("lapin.vlx")), QStringLiteral("lapin vierge"));
    QFile::remove(leaEnClasse.dessins + QStringLiteral("lapin.vlx"));
    // The class folder holds no page of its own, so the first call copied the shipped ones. Now
    // the child's folder exists, and lapin.vlx must not return although the program's folder still
    // has it.
    preparerDossierEnfant(leaEnClasse);
    EXPECT_FALSE(QFileInfo::exists(leaEnClasse.dessins + QStringLiteral("lapin.vlx")));

    // A child's folder is made even when no drawing is shipped.
    const Emplacements ines = dossiersEnfant(emplacements(xdg.chemin(QStringLiteral("vide"))), liste.enfants[0]);
    preparerDossierEnfant(ines);
    EXPECT_TRUE(QFileInfo(ines.dessins).isDir());
}

// The pages in the folder above the children's are the class's: each child
// gets those it lacks at each pick, in place of the shipped ones; a coloured
// page is never touched, and a page taken off the shelf stays where it is.
TEST(Enfants, theClassPagesReachEveryChild)
{
    DossiersXdg xdg;
    ASSERT_TRUE(xdg.valide());
    const QString programme = xdg.chemin(QStringLiteral("programme")) + u'/';
    ecrireOctets(programme + QStringLiteral("Images/chat.vlx"), octets("chat livre"));
    Emplacements classe = emplacements(programme);
    classe.dessins = xdg.chemin(QStringLiteral("classe")) + u'/';
    classe.dessinsDeLAdulte = true;
    const ListeEnfants liste = lireEnfants(QStringLiteral("Léa;Tom"));
    const Emplacements lea = dossiersEnfant(classe, liste.enfants[0]);
    const Emplacements tom = dossiersEnfant(classe, liste.enfants[1]);

    // Four files try the choice of pages: ecole.vlx and photo.JPG count, the extension in capitals
    // included; notes.txt is no picture, and .cache.vlx has a right extension but is hidden.
    ecrireOctets(classe.dessins + QStringLiteral("ecole.vlx"), octets("ecole de la maitresse"));
    ecrireOctets(classe.dessins + QStringLiteral("photo.JPG"), octets("photo"));
    ecrireOctets(classe.dessins + QStringLiteral("notes.txt"), octets("pas un dessin"));
    ecrireOctets(classe.dessins + QStringLiteral(".cache.vlx"), octets("cache"));
    preparerDossierEnfant(lea);
    // Without QDir::Hidden a wrongly copied .cache.vlx would go unseen here. QDir sorts by name,
    // so the expected order is fixed.
    EXPECT_EQ(QDir(lea.dessins).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("ecole.vlx"), QStringLiteral("photo.JPG")}))
        << "the class's pictures alone, no shipped page beside them";

    ecrireOctets(lea.dessins + QStringLiteral("ecole.vlx"), octets("ecole de Lea"));
    // Added once Léa's folder is made, so her next preparation must look for single missing pages
    // rather than stop at an existing folder.
    ecrireOctets(classe.dessins + QStringLiteral("sapin.vlx"), octets("sapin"));
    // Removed between Léa's first preparation and Tom's: she keeps the copy she has, while he
    // never gets one and ends with two files.
    QFile::remove(classe.dessins + QStringLiteral("photo.JPG"));
    preparerDossierEnfant(lea);
    preparerDossierEnfant(tom);
    EXPECT_EQ(lu(lea.dessins + QStringLiteral("ecole.vlx")), QStringLiteral("ecole de Lea"));
    EXPECT_EQ(lu(lea.dessins + QStringLiteral("sapin.vlx")), QStringLiteral("sapin"));
    EXPECT_TRUE(QFileInfo::exists(lea.dessins + QStringLiteral("photo.JPG"))) << "taken off the shelf only";
    EXPECT_EQ(QDir(tom.dessins).entryList(QDir::Files),
              (QStringList{QStringLiteral("ecole.vlx"), QStringLiteral("sapin.vlx")}));
    // Tom's page comes from the class folder, not from the one Léa coloured.
    EXPECT_EQ(lu(tom.dessins + QStringLiteral("ecole.vlx")), QStringLiteral("ecole de la maitresse"));
}
