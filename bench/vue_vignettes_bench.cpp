// Opening the open dialog on a folder of 500 phone photos (4000 x 3000 JPEG
// files, 12 megapixels, kept between runs in ~/.cache/zinnabel-bench), with
// the small pictures of the icon view and without them, in the same run.
// Each time measured runs from showing the dialog until its view lists every
// file: the counter "ratio" (with over without) shows that the small pictures
// never hold the dialog back. "vignettes_visibles_s" is how long the files in
// sight took to show their small pictures the first time, made in the
// background while the dialog was already in use.
// "Premiere et seconde ouverture": the time from showing the dialog until the
// files in sight show their small pictures, in a new session each time: the
// first opening with the desktop's thumbnail cache empty, the second with the
// pictures the first one left there (counters "premiere_s", "seconde_s").
#include "vignettes/forms/VueVignettes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <stdexcept>

namespace {

constexpr int Photos = 500, PhotosDifferentes = 10;
constexpr int LargeurPhoto = 4000, HauteurPhoto = 3000;

// The photos are made once and kept between runs in a folder of the user's
// cache: 500 phone photos of 12 megapixels take minutes to write.
// Known before the run moves the cache folder away.
const QString &dossierDePhotosGardes()
{
    static const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                   + QStringLiteral("/zinnabel-bench/photos-%1x%2").arg(LargeurPhoto).arg(HauteurPhoto);
    return dossier;
}

QApplication &application()
{
    static int argc = 1;
    static char nom[] = "vue_vignettes_bench";
    static char *argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dossierDePhotosGardes();
    // The desktop's thumbnail cache of the run, never the user's own.
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    static QApplication app(argc, argv);
    return app;
}

// A photo-like picture of its own: smooth light, a shape, and the sensor's
// grain, which is most of what a phone's JPEG holds and of what decoding it
// costs. Saved as a phone does (quality 90).
QImage photo(int numero)
{
    QImage image(LargeurPhoto, HauteurPhoto, QImage::Format_RGB32);
    std::mt19937 hasard{unsigned(numero)};
    for (int y = 0; y < HauteurPhoto; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < LargeurPhoto; ++x) {
            const int grain = int(hasard() % 9) - 4;
            ligne[x] = qRgb(std::clamp(x * 200 / LargeurPhoto + numero * 5 % 50 + grain, 0, 255),
                            std::clamp(y * 180 / HauteurPhoto + 40 + grain, 0, 255), std::clamp(120 + grain, 0, 255));
        }
    }
    QPainter p(&image);
    p.setBrush(QColor::fromHsv(numero * 37 % 360, 160, 200));
    p.drawEllipse(LargeurPhoto / 4 + numero, HauteurPhoto / 4, LargeurPhoto / 2, HauteurPhoto / 2);
    return image;
}

// A few different photos, each copied under many names: the files are as
// many as in a real folder and as costly to decode, at a fraction of the
// time it takes to make them.
QDir dossierDePhotos()
{
    const QDir dossier(dossierDePhotosGardes());
    const auto nomDe = [&](int i) {
        return dossier.filePath(QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    };
    if (QFile::exists(nomDe(Photos - 1)))
        return dossier;
    QDir().mkpath(dossier.path());
    for (int i = 0; i < Photos; ++i) {
        if (i < PhotosDifferentes) {
            if (!photo(i).save(nomDe(i), "JPG", 90))
                throw std::runtime_error("cannot write the photos in " + dossier.path().toStdString());
        } else {
            QFile::remove(nomDe(i));
            QFile::copy(nomDe(i % PhotosDifferentes), nomDe(i));
        }
    }
    return dossier;
}

QListView *listeDe(QFileDialog &dialogue) { return dialogue.findChild<QListView *>(QStringLiteral("listView")); }

// The open dialog as the program shows it, with or without small pictures.
void preparer(QFileDialog &dialogue, bool avecVignettes)
{
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.resize(800, 560);
    if (avecVignettes)
        montrerVignettes(dialogue);
}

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

// The desktop's thumbnail cache of the run.
QDir vignettes()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails"));
}

void OuvertureDe500Photos(benchmark::State &etat)
{
    application();
    dossierDePhotos();
    // A new session with the desktop's cache empty: "the first time".
    delete &FabriqueVignettes::instance();
    vignettes().removeRecursively();
    double avec = 0, sans = 0, visibles = -1;
    for (auto _ : etat) {
        {
            QFileDialog dialogue;
            preparer(dialogue, false);
            sans += ouvrir(dialogue);
        }
        {
            QFileDialog dialogue;
            preparer(dialogue, true);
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
    preparer(dialogue, true);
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
    double premiere = 0, seconde = 0;
    for (auto _ : etat) {
        vignettes().removeRecursively();
        premiere += jusquAuxVignettes();
        seconde += jusquAuxVignettes();
    }
    etat.counters["premiere_s"] = premiere / double(etat.iterations());
    etat.counters["seconde_s"] = seconde / double(etat.iterations());
}

} // namespace

BENCHMARK(PremiereEtSecondeOuverture)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OuvertureDe500Photos)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
