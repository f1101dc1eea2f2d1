// The open dialog's icon view: a small picture for each picture file, made in
// the background, a plain icon for a damaged file, kept for the session and
// in the desktop's cache, made again when the file changes, and no longer
// made once the dialog is closed.
#include "platform/cache/CacheVignettes.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/valeurs/Bitmap.h"
#include "shell/forms/Dialogues.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Modales.h"
#include "tests/support/Outils.h"
#include "vignettes/forms/VueVignettes.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

Bitmap uni(int largeur, int hauteur, Couleur couleur)
{
    Bitmap image(largeur, hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.fixerPixel(x, y, couleur);
    return image;
}

void ecrireImageQt(const QString &nom, QRgb couleur, const char *format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(couleur);
    // A failed assertion here leaves only this helper: the failure is recorded, but the caller
    // goes on.
    ASSERT_TRUE(image.save(nom, format)) << nom.toStdString();
}

// What the dialog's icon view shows, by file name, once no small picture is
// still being made.
struct Vue {
    std::map<std::string, EtatVignette> etats;
    std::map<std::string, QImage> images;
    // Stays false when the window has no list view, as the two maps then stay empty.
    bool vueIcones = false;
};

Vue regarder(QWidget *fenetre, int fichiers)
{
    Vue vue;
    // The name Qt's own file dialog gives its list; a native dialog has no such child.
    auto *liste = fenetre->findChild<QListView *>(QStringLiteral("listView"));
    if (!liste)
        return vue;
    vue.vueIcones = liste->isVisible() && liste->viewMode() == QListView::IconMode;
    QAbstractItemModel *modele = liste->model();
    // The dialog reads its folder in the background, so rows may still be missing at an early
    // look. The states are therefore rebuilt at each look, and the count must match too: three
    // finished rows out of eight are not the end.
    const auto lire = [&] {
        vue.etats.clear();
        for (int ligne = 0; ligne < modele->rowCount(liste->rootIndex()); ++ligne) {
            const QModelIndex index = modele->index(ligne, 0, liste->rootIndex());
            vue.etats[index.data().toString().toStdString()] =
                EtatVignette(index.data(ModeleVignettes::RoleEtat).toInt());
        }
        return int(vue.etats.size()) == fichiers && std::none_of(vue.etats.begin(), vue.etats.end(), [](const auto &e) {
                   return e.second == EtatVignette::EnCours;
               });
    };
    // qWaitFor handles events between two looks, without which neither the rows nor the finished
    // pictures could reach the model in this thread.
    EXPECT_TRUE(QTest::qWaitFor(lire, 20000)) << "the small pictures never came";
    // The icons are taken only now, when no row is in progress, so that none is a passing
    // placeholder.
    for (int ligne = 0; ligne < modele->rowCount(liste->rootIndex()); ++ligne) {
        const QModelIndex index = modele->index(ligne, 0, liste->rootIndex());
        const QIcon icone = index.data(Qt::DecorationRole).value<QIcon>();
        // An icon gives a pixmap no larger than asked for but possibly smaller, so a small
        // picture's own size can be checked.
        vue.images[index.data().toString().toStdString()] = icone.pixmap(CoteVignette).toImage();
    }
    return vue;
}

// Gives each test a fresh folder with six readable pictures and two damaged ones. That makes the
// eight rows ouvrir waits for: a file added in SetUp must be counted there too.
class VueVignettes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that was not made.
        ASSERT_TRUE(xdg.valide());
        ASSERT_TRUE(dossier.isValid());
        ecrireBitmap(uni(80, 60, Couleur::rgb(255, 0, 0)), chemin("rouge.vlx"));
        ecrireBitmap(uni(30, 90, Couleur::rgb(0, 0, 255)), chemin("bleu.bmp"));
        ecrireImageQt(chemin("vert.jpg"), qRgb(0, 200, 0), "JPG");
        ecrireImageQt(chemin("jaune.ico"), qRgb(255, 255, 0), "ICO");
        ASSERT_TRUE(QFile::copy(donneeTest(QStringLiteral("metafile/dessin.wmf")), chemin("dessin.wmf")));
        ASSERT_TRUE(QFile::copy(donneeTest(QStringLiteral("metafile/dessin.emf")), chemin("dessin.emf")));
        ecrireOctets(chemin("abime.bmp"), {'B', 'M', 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0, 1, 2, 3});
        ecrireOctets(chemin("abime.jpg"), {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0});
    }

    QString chemin(const char *nom) const { return dossier.filePath(QLatin1String(nom)); }

    // Opens the real open dialog on the folder and looks at it.
    Vue ouvrir()
    {
        Vue vue;
        bool boiteErreur = false;
        Dialogues dialogues(nullptr);
        int filtre = 0;
        // The first function stays blocked in the dialog while the second looks at it from a
        // timer. Everything is captured by reference, which holds because pendantModale returns
        // only after both are done.
        pendantModale([&] { dialogues.ouvrir(dossier.path(), filtre); },
                      [&](QWidget *fenetre) {
                          vue = regarder(fenetre, 8);
                          // Looked for while the dialog is still open: a damaged file must show as
                          // a plain icon and not raise a message box.
                          for (QWidget *w : QApplication::topLevelWidgets())
                              boiteErreur |= qobject_cast<QMessageBox *>(w) && w->isVisible();
                          // Lets dialogues.ouvrir return; otherwise the test would sit there until
                          // pendantModale's ten second guard closed the window.
                          fenetre->close();
                      });
        EXPECT_FALSE(boiteErreur);
        return vue;
    }

    DossiersXdg xdg;
    QTemporaryDir dossier;
};

QRgb centre(const QImage &image) { return image.pixel(image.width() / 2, image.height() / 2); }

TEST_F(VueVignettes, eachPictureShowsItselfAndADamagedFileAPlainIcon)
{
    const Vue vue = ouvrir();
    EXPECT_TRUE(vue.vueIcones);
    const std::map<std::string, EtatVignette> attendus = {
        {"rouge.vlx", EtatVignette::Image},  {"bleu.bmp", EtatVignette::Image},   {"vert.jpg", EtatVignette::Image},
        {"jaune.ico", EtatVignette::Image},  {"dessin.wmf", EtatVignette::Image}, {"dessin.emf", EtatVignette::Image},
        {"abime.bmp", EtatVignette::Simple}, {"abime.jpg", EtatVignette::Simple},
    };
    EXPECT_EQ(vue.etats, attendus);
    EXPECT_EQ(centre(vue.images.at("rouge.vlx")), qRgb(255, 0, 0));
    EXPECT_EQ(centre(vue.images.at("bleu.bmp")), qRgb(0, 0, 255));
    // JPEG is lossy, so the green may be a few levels off, while the other formats checked here
    // must give their exact colour.
    EXPECT_NEAR(qGreen(centre(vue.images.at("vert.jpg"))), 200, 4);
    EXPECT_EQ(centre(vue.images.at("jaune.ico")), qRgb(255, 255, 0));
    // Fitted into the square without enlarging, keeping the proportions.
    EXPECT_EQ(vue.images.at("bleu.bmp").size(), QSize(30, 90));
    // The drawing is wider than high and larger than the square, so its width fills the side and
    // its height falls short of it.
    EXPECT_EQ(vue.images.at("dessin.emf").width(), CoteVignette);
    EXPECT_LT(vue.images.at("dessin.emf").height(), CoteVignette);
}

TEST_F(VueVignettes, keptForTheSessionAndMadeAgainWhenTheFileChanges)
{
    ouvrir();
    FabriqueVignettes &fabrique = FabriqueVignettes::instance();
    // Asked with no dialog open: the picture outlives the dialog that had it made.
    EXPECT_EQ(fabrique.etat(QFileInfo(chemin("rouge.vlx"))), EtatVignette::Image);

    ecrireBitmap(uni(80, 60, Couleur::rgb(0, 255, 0)), chemin("rouge.vlx"));
    QFile fichier(chemin("rouge.vlx"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
    // Set a minute ahead, since the rewrite may fall so close to the first one that the time alone
    // would not show it.
    ASSERT_TRUE(fichier.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    fichier.close();
    // The red picture is no longer given for the changed file, not even while the new one is being
    // made.
    EXPECT_EQ(fabrique.etat(QFileInfo(chemin("rouge.vlx"))), EtatVignette::EnCours);

    const Vue vue = ouvrir();
    EXPECT_EQ(centre(vue.images.at("rouge.vlx")), qRgb(0, 255, 0));
}

TEST_F(VueVignettes, takenFromAndKeptInTheDesktopsCache)
{
    // The file manager already made a picture of the JPEG: it is the one shown.
    QImage duGestionnaire(64, 48, QImage::Format_RGB32);
    duGestionnaire.fill(qRgb(255, 0, 255));
    // Must be there before the dialog first asks for the JPEG, which would otherwise be decoded
    // and show its own green.
    ecrireVignetteEnCache(QFileInfo(chemin("vert.jpg")), duGestionnaire);

    const Vue vue = ouvrir();
    EXPECT_EQ(centre(vue.images.at("vert.jpg")), qRgb(255, 0, 255));
    for (const char *nom : {"rouge.vlx", "bleu.bmp", "jaune.ico", "dessin.wmf", "dessin.emf"}) {
        SCOPED_TRACE(nom);
        const QImage enCache = lireVignetteEnCache(QFileInfo(chemin(nom)), CoteVignette);
        ASSERT_FALSE(enCache.isNull()) << "not kept for the next time";
        EXPECT_EQ(centre(enCache), centre(vue.images.at(nom)));
    }
    EXPECT_FALSE(QFile::exists(cheminEnCache(chemin("abime.bmp"), CoteVignette)));
}

TEST_F(VueVignettes, closingTheDialogDropsThePicturesNotBegun)
{
    // Noisy photos, slow enough to decode that a worker is still on the first
    // ones when the dialog closes, a few microseconds after they were asked for.
    QImage bruit(2400, 1800, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same decoding work, at every run.
    uint32_t graine = 1;
    for (int y = 0; y < bruit.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(bruit.scanLine(y));
        // Unsigned arithmetic wraps at 32 bits, which keeps the sequence going. The shift drops
        // the low byte, whose bits vary least, and leaves 24 bits of colour under a full top byte:
        // the first value, 1015568748, gives 3967065.
        for (int x = 0; x < bruit.width(); ++x)
            ligne[x] = 0xFF000000u | (graine = graine * 1664525u + 1013904223u) >> 8;
    }
    ASSERT_TRUE(bruit.save(chemin("photo.jpg"), "JPG", 95));
    constexpr int Photos = 24;
    QStringList photos;
    for (int i = 0; i < Photos; ++i) {
        photos << dossier.filePath(QStringLiteral("photo%1.jpg").arg(i));
        // Copies of one file, so the slow encoding is done once while each path still counts as a
        // picture of its own.
        ASSERT_TRUE(QFile::copy(chemin("photo.jpg"), photos.back()));
    }
    FabriqueVignettes &fabrique = FabriqueVignettes::instance();
    QFileDialog dialogue;
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    montrerVignettes(dialogue);
    // Returns at once, unlike exec, so the requests and the closing below follow each other with
    // no event handled between them.
    dialogue.open();
    // Asking for the state is also what orders the picture.
    for (const QString &photo : photos)
        ASSERT_EQ(fabrique.etat(QFileInfo(photo)), EtatVignette::EnCours);
    dialogue.reject();

    ASSERT_TRUE(QTest::qWaitFor([&] { return fabrique.auRepos(); }, 60000));
    // Handles what is already waiting for this thread before the cache is looked at.
    QCoreApplication::processEvents();
    int faites = 0;
    for (const QString &photo : photos)
        faites += QFile::exists(cheminEnCache(photo, CoteVignette));
    // Allows each worker two pictures: on four cores there are two workers, so at most 4 of the 24
    // may have been made.
    EXPECT_LE(faites, 2 * nombreTravailleurs(QThread::idealThreadCount()));
    // Those dropped are asked for again by the next view, and come.
    const QFileInfo derniere(photos.back());
    // This question orders the dropped picture anew, and the wait below repeats it until the
    // picture is there.
    ASSERT_EQ(fabrique.etat(derniere), EtatVignette::EnCours);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fabrique.etat(derniere) == EtatVignette::Image; }, 60000));
}

TEST(NombreTravailleurs, oneCoreLeftToTheProgramAndTwoAtMost)
{
    // One less than the cores, held between 1 and 2: a single core still gets a worker, 3 cores
    // give 2, and 64 give no more.
    const std::pair<int, int> lignes[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {64, 2}};
    for (const auto &[coeurs, travailleurs] : lignes)
        EXPECT_EQ(nombreTravailleurs(coeurs), travailleurs) << coeurs << " cores";
}

} // namespace
