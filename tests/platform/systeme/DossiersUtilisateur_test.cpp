// Where the program keeps its data: beside a build, or in each user's own
// folders for an installed copy, with the shipped files copied in at each
// start and the user's own never replaced. The installed layout and the
// user's folders are made in a temporary folder.
#include "platform/systeme/AssociationBureau.h"
#include "platform/systeme/DossiersUtilisateur.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace {

std::vector<uint8_t> octets(const char *texte) { return {texte, texte + std::strlen(texte)}; }

class DossiersUtilisateur : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.valide());
        images = xdg.chemin(QStringLiteral("Mes images"));
        ecrireOctets(xdg.configuration() + QStringLiteral("/user-dirs.dirs"),
                     octets(qPrintable(QStringLiteral("XDG_PICTURES_DIR=\"%1\"\n").arg(images))));
        bin = xdg.chemin(QStringLiteral("usr/bin")) + u'/';
        partage = QDir::cleanPath(bin + PartageRelatif) + u'/';
    }
    // The shipped data of an installed copy: two drawings, a palette, the
    // colour file.
    void installer()
    {
        ASSERT_TRUE(QDir().mkpath(bin));
        ecrireOctets(partage + QStringLiteral("Images/chat.vlx"), octets("chat vierge"));
        ecrireOctets(partage + QStringLiteral("Images/lapin.vlx"), octets("lapin vierge"));
        ecrireOctets(partage + QStringLiteral("Palettes/Arc.Pal"), octets("arc livre"));
        ecrireOctets(partage + QStringLiteral("Zinnabel.col"), octets("couleurs livrees"));
    }
    QString donnees() const { return xdg.chemin(QStringLiteral("donnees/zinnabel/")); }
    QString dessins() const { return images + QStringLiteral("/ZINNABEL/"); }
    static QString lu(const QString &nom)
    {
        const std::vector<uint8_t> o = lireOctets(nom);
        return QString::fromLatin1(reinterpret_cast<const char *>(o.data()), qsizetype(o.size()));
    }

    DossiersXdg xdg;
    QString images, bin, partage;
};

TEST_F(DossiersUtilisateur, aBuildKeepsEverythingBesideTheProgram)
{
    const QString programme = xdg.chemin(QStringLiteral("build/programme")) + u'/';
    ecrireOctets(programme + QStringLiteral("Images/chat.vlx"), octets("chat"));
    ecrireOctets(programme + QStringLiteral("Zinnabel.col"), octets("couleurs"));

    const Emplacements e = emplacements(programme);
    EXPECT_FALSE(e.installe);
    EXPECT_FALSE(e.parUtilisateur);
    for (const QString &dossier : {e.programme, e.livres, e.bibliotheque, e.donnees})
        EXPECT_EQ(dossier, programme);
    EXPECT_EQ(e.dessins, programme + QStringLiteral("Images/"));
    EXPECT_EQ(e.aide, programme + QStringLiteral("Aide/"));
    preparerDonnees(e);
    EXPECT_FALSE(QFileInfo::exists(donnees()));
    EXPECT_FALSE(QFileInfo::exists(dessins()));
}

TEST_F(DossiersUtilisateur, anInstalledCopyGivesTheUserTheirOwnCopies)
{
    installer();
    const Emplacements e = emplacements(bin);
    EXPECT_TRUE(e.installe);
    EXPECT_TRUE(e.parUtilisateur);
    EXPECT_EQ(e.programme, bin);
    EXPECT_EQ(e.livres, partage);
    EXPECT_EQ(e.bibliotheque, QDir::cleanPath(bin + BibliothequeRelative) + u'/');
    EXPECT_EQ(e.donnees, donnees());
    EXPECT_EQ(e.dessins, dessins());
    EXPECT_EQ(e.aide, partage + QStringLiteral("Aide/"));

    preparerDonnees(e);
    EXPECT_EQ(lu(dessins() + QStringLiteral("chat.vlx")), QStringLiteral("chat vierge"));
    EXPECT_EQ(lu(dessins() + QStringLiteral("lapin.vlx")), QStringLiteral("lapin vierge"));
    EXPECT_EQ(lu(donnees() + QStringLiteral("Palettes/Arc.Pal")), QStringLiteral("arc livre"));
    EXPECT_EQ(lu(donnees() + QStringLiteral("Zinnabel.col")), QStringLiteral("couleurs livrees"));
    EXPECT_TRUE(QFileInfo(dessins() + QStringLiteral("chat.vlx")).isWritable());
}

// A new version ships a changed drawing and a new one: the child's coloured
// drawing, changed colour file and palette stay, the new drawing comes in,
// and a drawing the child threw away comes back blank.
TEST_F(DossiersUtilisateur, theUsersFilesAreNeverReplacedAndNewOnesComeIn)
{
    installer();
    preparerDonnees(emplacements(bin));
    ecrireOctets(dessins() + QStringLiteral("chat.vlx"), octets("chat colorie"));
    ecrireOctets(donnees() + QStringLiteral("Zinnabel.col"), octets("couleurs changees"));
    ecrireOctets(donnees() + QStringLiteral("Palettes/Arc.Pal"), octets("arc change"));
    ASSERT_TRUE(QFile::remove(dessins() + QStringLiteral("lapin.vlx")));
    ecrireOctets(partage + QStringLiteral("Images/chat.vlx"), octets("chat nouvelle version"));
    ecrireOctets(partage + QStringLiteral("Images/tortue.vlx"), octets("tortue vierge"));

    preparerDonnees(emplacements(bin));
    EXPECT_EQ(lu(dessins() + QStringLiteral("chat.vlx")), QStringLiteral("chat colorie"));
    EXPECT_EQ(lu(donnees() + QStringLiteral("Zinnabel.col")), QStringLiteral("couleurs changees"));
    EXPECT_EQ(lu(donnees() + QStringLiteral("Palettes/Arc.Pal")), QStringLiteral("arc change"));
    EXPECT_EQ(lu(dessins() + QStringLiteral("tortue.vlx")), QStringLiteral("tortue vierge"));
    EXPECT_EQ(lu(dessins() + QStringLiteral("lapin.vlx")), QStringLiteral("lapin vierge"));
    EXPECT_EQ(QDir(dessins()).entryList(QDir::Files).size(), 3);
}

// An adult's drawings folder gets the shipped drawings when it is made,
// installed or not, and never again: a drawing the adult took away, or a new
// shipped one, does not come in.
TEST_F(DossiersUtilisateur, anAdultsDrawingsFolderIsFilledOnlyWhenMade)
{
    installer();
    const QString classe = xdg.chemin(QStringLiteral("srv/classe/dessins/"));
    for (const bool installe : {true, false}) {
        QDir(classe).removeRecursively();
        Emplacements e = emplacements(bin);
        if (!installe) {
            e.livres = partage;
            e.parUtilisateur = false;
        }
        e.dessins = classe;
        e.dessinsDeLAdulte = true;
        preparerDonnees(e);
        EXPECT_EQ(QDir(classe).entryList(QDir::Files),
                  QStringList({QStringLiteral("chat.vlx"), QStringLiteral("lapin.vlx")}))
            << installe;
        ASSERT_TRUE(QFile::remove(classe + QStringLiteral("lapin.vlx")));
        ecrireOctets(partage + QStringLiteral("Images/tortue.vlx"), octets("tortue vierge"));
        preparerDonnees(e);
        EXPECT_EQ(QDir(classe).entryList(QDir::Files), QStringList({QStringLiteral("chat.vlx")})) << installe;
        ASSERT_TRUE(QFile::remove(partage + QStringLiteral("Images/tortue.vlx")));
    }
    EXPECT_FALSE(QFileInfo::exists(dessins())) << "the user's own drawings folder is left alone";
}

// The state folder is named, never made, for a build and an installed copy
// alike; a relative XDG_STATE_HOME is ignored.
TEST_F(DossiersUtilisateur, theStateFolderFollowsXdgStateHome)
{
    installer();
    const std::optional<QByteArray> avant =
        qEnvironmentVariableIsSet("XDG_STATE_HOME") ? std::optional(qgetenv("XDG_STATE_HOME")) : std::nullopt;
    const QString etat = xdg.chemin(QStringLiteral("etat"));
    const QString parDefaut = QDir::homePath() + QStringLiteral("/.local/state/zinnabel/");
    const struct {
        const char *nom;
        std::optional<QString> variable;
        QString attendu;
    } cas[] = {
        {"set", etat, etat + QStringLiteral("/zinnabel/")},
        {"unset", std::nullopt, parDefaut},
        {"relative", QStringLiteral("etat"), parDefaut},
    };
    for (const auto &c : cas) {
        if (c.variable)
            qputenv("XDG_STATE_HOME", c.variable->toUtf8());
        else
            qunsetenv("XDG_STATE_HOME");
        for (const QString &programme : {xdg.chemin(QStringLiteral("build/programme/")), bin})
            EXPECT_EQ(emplacements(programme).etat, c.attendu) << c.nom;
    }
    EXPECT_FALSE(QFileInfo::exists(etat));
    avant ? qputenv("XDG_STATE_HOME", *avant) : qunsetenv("XDG_STATE_HOME");
}

// The system's desktop entry and file type open the drawings for an installed
// copy: the user's own, left by a build that quit before, would hide them.
TEST_F(DossiersUtilisateur, anInstalledProgramLeavesTheAssociationToTheSystem)
{
    installer();
    const QString entree = xdg.chemin(QStringLiteral("donnees/applications/zinnabel.desktop"));
    const QString mime = xdg.chemin(QStringLiteral("donnees/mime/packages/zinnabel.xml"));
    associerTypeVlx(emplacements(xdg.chemin(QStringLiteral("build/programme"))),
                    QStringLiteral("Fichier image ZINNABEL"));
    ASSERT_TRUE(QFileInfo::exists(entree));
    ASSERT_TRUE(QFileInfo::exists(mime));

    associerTypeVlx(emplacements(bin), QStringLiteral("Fichier image ZINNABEL"));
    EXPECT_FALSE(QFileInfo::exists(entree));
    EXPECT_FALSE(QFileInfo::exists(mime));
}

} // namespace
