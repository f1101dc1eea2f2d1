// Opening the open dialog on a folder of 500 photos (1600 x 1200 JPEG files),
// with the small pictures of the icon view and without them, in the same run.
// Each time measured runs from showing the dialog until its view lists every
// file: the counter "ratio" (with over without) shows that the small pictures
// never hold the dialog back. "vignettes_visibles_s" is how long the files in
// sight took to show their small pictures the first time, made in the
// background while the dialog was already in use.
// "Premiere et seconde ouverture": the time from showing the dialog until the
// files in sight show their small pictures, in a new session each time: the
// first opening with the desktop's thumbnail cache empty, the second with the
// pictures the first one left there (counters "premiere_s", "seconde_s").
#include "shell/forms/VueVignettes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

constexpr int Photos = 500;

QApplication &application()
{
    static int argc = 1;
    static char nom[] = "vue_vignettes_bench";
    static char *argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The desktop's thumbnail cache of the run, never the user's own.
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    static QApplication app(argc, argv);
    return app;
}

const QTemporaryDir &dossierDePhotos()
{
    static QTemporaryDir dossier;
    static bool fait = false;
    if (!fait) {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        for (int i = 0; i < Photos; ++i) {
            photo.fill(qRgb(i % 256, (i * 7) % 256, (i * 13) % 256));
            QPainter(&photo).drawEllipse(200 + i % 400, 200, 800, 600);
            photo.save(dossier.filePath(QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'))), "JPG", 90);
        }
        fait = true;
    }
    return dossier;
}

QListView *listeDe(QFileDialog &dialogue) { return dialogue.findChild<QListView *>(QStringLiteral("listView")); }

// Seconds from showing the dialog until its view lists every photo.
double ouvrir(QFileDialog &dialogue)
{
    QElapsedTimer chrono;
    chrono.start();
    dialogue.setDirectory(dossierDePhotos().path());
    dialogue.show();
    QListView *liste = listeDe(dialogue);
    if (!QTest::qWaitFor([&] { return liste->model()->rowCount(liste->rootIndex()) == Photos; }, 60000))
        throw std::runtime_error("the dialog never listed the photos");
    return double(chrono.nsecsElapsed()) / 1e9;
}

bool vignettesVisiblesPretes(QListView *liste)
{
    const QRect vue = liste->viewport()->rect();
    for (int ligne = 0; ligne < liste->model()->rowCount(liste->rootIndex()); ++ligne) {
        const QModelIndex index = liste->model()->index(ligne, 0, liste->rootIndex());
        if (!liste->visualRect(index).intersects(vue))
            continue;
        if (EtatVignette(index.data(ModeleVignettes::RoleEtat).toInt()) == EtatVignette::EnCours)
            return false;
    }
    return true;
}

void OuvertureDe500Photos(benchmark::State &etat)
{
    application();
    dossierDePhotos();
    double avec = 0, sans = 0, visibles = -1;
    for (auto _ : etat) {
        {
            QFileDialog dialogue;
            dialogue.setOption(QFileDialog::DontUseNativeDialog);
            dialogue.resize(800, 560);
            sans += ouvrir(dialogue);
        }
        {
            QFileDialog dialogue;
            dialogue.setOption(QFileDialog::DontUseNativeDialog);
            dialogue.resize(800, 560);
            montrerVignettes(dialogue);
            QElapsedTimer chrono;
            chrono.start();
            avec += ouvrir(dialogue);
            if (visibles < 0) {
                if (!QTest::qWaitFor([&] { return vignettesVisiblesPretes(listeDe(dialogue)); }, 120000))
                    etat.SkipWithError("the small pictures never came");
                visibles = double(chrono.nsecsElapsed()) / 1e9;
            }
            dialogue.reject();
        }
    }
    etat.counters["ratio"] = avec / sans;
    etat.counters["vignettes_visibles_s"] = visibles;
}

// Seconds from showing a new dialog, in a new session, until the files in
// sight show their small pictures.
double jusquAuxVignettes()
{
    delete &FabriqueVignettes::instance();
    QFileDialog dialogue;
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.resize(800, 560);
    montrerVignettes(dialogue);
    QElapsedTimer chrono;
    chrono.start();
    ouvrir(dialogue);
    if (!QTest::qWaitFor([&] { return vignettesVisiblesPretes(listeDe(dialogue)); }, 120000))
        throw std::runtime_error("the small pictures never came");
    const double secondes = double(chrono.nsecsElapsed()) / 1e9;
    dialogue.reject();
    return secondes;
}

void PremiereEtSecondeOuverture(benchmark::State &etat)
{
    application();
    dossierDePhotos();
    const QString vignettes = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                              QStringLiteral("/thumbnails");
    double premiere = 0, seconde = 0;
    for (auto _ : etat) {
        QDir(vignettes).removeRecursively();
        premiere += jusquAuxVignettes();
        seconde += jusquAuxVignettes();
    }
    etat.counters["premiere_s"] = premiere / double(etat.iterations());
    etat.counters["seconde_s"] = seconde / double(etat.iterations());
}

} // namespace

BENCHMARK(PremiereEtSecondeOuverture)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OuvertureDe500Photos)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
