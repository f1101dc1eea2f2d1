/*
 * Checks which recording a phrase is said from, by laying small files out in temporary folders and
 * comparing the path that comes back. The first test hands the search its own list of folders. The
 * second compares the list built from the environment and the shipped folder with the one
 * expected, and the last joins the two steps, so that list decides which of several recordings
 * wins. The environment is shared by the whole process, so the tests change XDG_DATA_DIRS through
 * an object that puts it back when it goes out of scope.
 */
#include "platform/son/Phrases.h"
#include "tests/support/DossiersXdg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The folder must end with a slash, because the file name is joined straight onto it. A failed
// ASSERT_TRUE leaves this function only: the calling test goes on, already marked as failed.
void poser(const QString &dossier, const QString &nom)
{
    QDir().mkpath(dossier);
    QFile fichier(dossier + nomFichierSon(nom));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("RIFF");
}

TEST(Phrases, theFirstFolderHoldingTheFileIsTheOneSaid)
{
    QTemporaryDir racine;
    const QString adulte = racine.filePath(QStringLiteral("adulte/"));
    const QString livre = racine.filePath(QStringLiteral("livre/"));
    poser(livre, QStringLiteral("bleu clair"));
    poser(livre, QStringLiteral("Annuler"));
    poser(adulte, QStringLiteral("Annuler"));
    QDir().mkpath(adulte + QStringLiteral("rouge.wav")); // a folder is no recording
    // The adult's folder comes first in the list but has only a directory called rouge.wav, so the
    // search must pass over it and reach this file.
    poser(livre, QStringLiteral("rouge"));
    const QStringList dossiers{adulte, livre};

    EXPECT_EQ(fichierSon(QStringLiteral("Annuler"), dossiers), adulte + QStringLiteral("Annuler.wav"));
    EXPECT_EQ(fichierSon(QStringLiteral("bleu clair"), dossiers), livre + QStringLiteral("bleu clair.wav"));
    EXPECT_EQ(fichierSon(QStringLiteral("rouge"), dossiers), livre + QStringLiteral("rouge.wav"));
    EXPECT_TRUE(fichierSon(QStringLiteral("vert"), dossiers).isEmpty());
}

// XDG_DATA_DIRS set for as long as this object lives, or unset for a null
// value; the earlier value comes back at its end.
class DossiersDonnees {
public:
    // Both members are read before the body runs, so they hold the state from before the change.
    explicit DossiersDonnees(const char *valeur)
        : avant_(qgetenv("XDG_DATA_DIRS")), etait_(qEnvironmentVariableIsSet("XDG_DATA_DIRS"))
    {
        if (valeur)
            qputenv("XDG_DATA_DIRS", valeur);
        else
            qunsetenv("XDG_DATA_DIRS");
    }
    ~DossiersDonnees()
    {
        if (etait_)
            qputenv("XDG_DATA_DIRS", avant_);
        else
            qunsetenv("XDG_DATA_DIRS");
    }

private:
    QByteArray avant_;
    // Needed beside the value: qgetenv gives an empty array for an unset variable and for an empty
    // one alike, and the destructor must tell them apart.
    bool etait_;
};

// The user's folder, then the administrator's (each XDG_DATA_DIRS folder),
// then the shipped one, which stays last even where XDG_DATA_DIRS names it.
TEST(Phrases, voiceFoldersGoFromTheUserToTheAdministratorToTheShippedOne)
{
    const DossiersXdg xdg;
    const QString utilisateur = xdg.chemin(QStringLiteral("donnees/zinnabel/Voix/"));
    const struct {
        const char *nom;
        const char *xdgDataDirs; // null: unset
        const char *livres;
        QStringList apres; // after the user's own
    } cas[] = {
        {"installed, XDG_DATA_DIRS unset: its default",
         nullptr,
         "/usr/share/zinnabel/",
         {QStringLiteral("/usr/local/share/zinnabel/Voix/"), QStringLiteral("/usr/share/zinnabel/Voix/")}},
        {"installed elsewhere",
         nullptr,
         "/opt/zinna/share/zinnabel/",
         {QStringLiteral("/usr/local/share/zinnabel/Voix/"), QStringLiteral("/usr/share/zinnabel/Voix/"),
          QStringLiteral("/opt/zinna/share/zinnabel/Voix/")}},
        {"a class's folder named first",
         "/srv/classe:/usr/share/",
         "/usr/share/zinnabel/",
         {QStringLiteral("/srv/classe/zinnabel/Voix/"), QStringLiteral("/usr/share/zinnabel/Voix/")}},
        {"the shipped folder named before the administrator's still comes last",
         "/usr/share:/usr/local/share",
         "/usr/share/zinnabel/",
         {QStringLiteral("/usr/local/share/zinnabel/Voix/"), QStringLiteral("/usr/share/zinnabel/Voix/")}},
        {"a folder named twice is looked in once",
         "/srv/classe:/srv/classe/",
         "/usr/share/zinnabel/",
         {QStringLiteral("/srv/classe/zinnabel/Voix/"), QStringLiteral("/usr/share/zinnabel/Voix/")}},
    };
    for (const auto &c : cas) {
        // Made anew for each row, so the variable is restored before the next row sets its own.
        const DossiersDonnees donnees(c.xdgDataDirs);
        // Whole lists are compared, so order and repeats count too: "/srv/classe:/srv/classe/"
        // must give three folders, not four.
        EXPECT_EQ(dossiersVoix(QString::fromUtf8(c.livres)), QStringList{utilisateur} + c.apres) << c.nom;
    }
}

// Each phrase is said from the first of the three folders that has it.
TEST(Phrases, aRecordingOfTheUserWinsOverTheAdministratorsWhichWinsOverTheShippedOne)
{
    const DossiersXdg xdg;
    QTemporaryDir racine;
    const QString administrateur = racine.filePath(QStringLiteral("local/zinnabel/Voix/"));
    const QString livre = racine.filePath(QStringLiteral("livre/Voix/"));
    const QString utilisateur = xdg.chemin(QStringLiteral("donnees/zinnabel/Voix/"));
    const struct {
        const char *phrase;
        QStringList dans;
        QString dit;
    } cas[] = {
        {"rouge", {utilisateur, administrateur, livre}, utilisateur},
        {"Annuler", {administrateur, livre}, administrateur},
        {"vert", {utilisateur, livre}, utilisateur},
        {"Imprimer", {livre}, livre},
        {"bleu", {}, QString()},
    };
    // All rows are laid out before any is looked up, so each search runs with the other phrases'
    // files present.
    for (const auto &c : cas)
        for (const QString &dossier : c.dans)
            poser(dossier, QString::fromUtf8(c.phrase));
    // The variable names the parent folder: "local" here becomes local/zinnabel/Voix/, the
    // administrator's folder above.
    const DossiersDonnees donnees(racine.filePath(QStringLiteral("local")).toUtf8().constData());
    const QStringList dossiers = dossiersVoix(racine.filePath(QStringLiteral("livre/")));
    for (const auto &c : cas) {
        const QString attendu =
            c.dit.isEmpty() ? QString() : c.dit + QString::fromUtf8(c.phrase) + QStringLiteral(".wav");
        EXPECT_EQ(fichierSon(QString::fromUtf8(c.phrase), dossiers), attendu) << c.phrase;
    }
}
} // namespace
