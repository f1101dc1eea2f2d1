// Photos from a phone, 12 and 24 megapixel JPEG files made here with Qt:
// - small pictures of them at 128 and 256 pixels: ours (vignette) beside Qt's
//   own reader asked for the small size (QImageReader::setScaledSize) and
//   beside the way the open dialog made them before (the whole photo decoded,
//   a 32-bit copy, a smooth scale), in paired rounds of one run. Counters:
//   "vs_qt" and "vs_entier", their time over ours (higher is better), and
//   "pic_mo", "pic_qt_mo" and "pic_entier_mo", the peak of what one small
//   picture allocates, ours, Qt's and the whole decode's, in megabytes;
// - the thumbnailer as the file manager runs it, zinna-vignette beside the
//   desktop's gdk-pixbuf-thumbnailer, whole processes, paired, on the photo
//   and on a colouring page: "vs_gdk", their time over ours;
// All times are processor time (of the thread, or of the whole child
// process), so that a busy machine does not blur the comparison.
// - Next onto a photo: the program's loader and the undo copy beside Qt's
//   reader and one copy of its picture, paired: "ratio", ours over Qt's
//   (lower is better).
#include "bench/HorlogeProcesseur.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/valeurs/BitmapQt.h"
#include "sheet/Conversion_Fichiers.h"
#include "vignettes/Vignettes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <malloc.h>
#include <map>
#include <random>
#include <string>
#include <sys/resource.h>

namespace {

using Horloge = HorlogeProcesseur;

double secondesDepuis(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// Processor time of the finished child processes, user and system, in seconds.
double tempsEnfants()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

QGuiApplication &application()
{
    static int argc = 1;
    static char nom[] = "vignettes_bench";
    static char *argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

const QTemporaryDir &dossier()
{
    static QTemporaryDir d;
    return d;
}

// A photo-like picture: smooth light, a few shapes and the sensor's grain,
// saved as a phone does (quality 90). Made once per size.
QString photo(int largeur, int hauteur)
{
    const QString nom = dossier().filePath(QStringLiteral("photo-%1x%2.jpg").arg(largeur).arg(hauteur));
    if (QFile::exists(nom))
        return nom;
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    std::mt19937 hasard(5);
    for (int y = 0; y < hauteur; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const int grain = int(hasard() % 9) - 4;
            ligne[x] = qRgb(std::clamp(x * 200 / largeur + 30 + grain, 0, 255),
                            std::clamp(y * 180 / hauteur + 40 + grain, 0, 255), std::clamp(120 + grain, 0, 255));
        }
    }
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 40; ++i) {
            p.setBrush(QColor::fromHsv(i * 9 % 360, 160, 60 + i * 4));
            p.drawEllipse(QPoint(int(hasard() % unsigned(largeur)), int(hasard() % unsigned(hauteur))), largeur / 12,
                          hauteur / 10);
        }
    }
    image.save(nom, "JPG", 90);
    return nom;
}

QSize ajustee(QSize taille, int cote) { return taille.scaled(cote, cote, Qt::KeepAspectRatio); }

QImage parQt(const QString &nom, int cote)
{
    QImageReader lecteur(nom);
    lecteur.setScaledSize(ajustee(lecteur.size(), cote));
    return lecteur.read();
}

QImage entiere(const QString &nom, int cote)
{
    const std::optional<Bitmap> image = ConvertirFichier(nom, 96);
    return versImageQt(*image).scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Every allocation of the process, libjpeg's and Qt's included, goes through
// these, so that the peak of what one small picture holds at once is known.
// The photo itself is mapped, not allocated: the system's file cache holds
// it and may drop it again. A sanitised build has allocators of its own: the
// peaks are then left at 0.
#if defined(__SANITIZE_ADDRESS__)
#define ZINNA_ALLOCATIONS_COMPTEES 0
#elif defined(__has_feature)
#define ZINNA_ALLOCATIONS_COMPTEES !__has_feature(address_sanitizer)
#else
#define ZINNA_ALLOCATIONS_COMPTEES 1
#endif

namespace {
std::atomic<int64_t> enCours{0}, pic{0};
} // namespace

#if ZINNA_ALLOCATIONS_COMPTEES
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

namespace {

void *compter(void *p)
{
    if (p) {
        const int64_t n = enCours += int64_t(malloc_usable_size(p));
        for (int64_t vu = pic; n > vu && !pic.compare_exchange_weak(vu, n);) {}
    }
    return p;
}

void decompter(void *p)
{
    if (p)
        enCours -= int64_t(malloc_usable_size(p));
}

} // namespace

extern "C" {
void *malloc(size_t taille) { return compter(__libc_malloc(taille)); }
void *calloc(size_t n, size_t taille) { return compter(__libc_calloc(n, taille)); }
void *realloc(void *p, size_t taille)
{
    decompter(p);
    return compter(__libc_realloc(p, taille));
}
void *memalign(size_t alignement, size_t taille) { return compter(__libc_memalign(alignement, taille)); }
void *aligned_alloc(size_t alignement, size_t taille) { return memalign(alignement, taille); }
int posix_memalign(void **p, size_t alignement, size_t taille)
{
    *p = memalign(alignement, taille);
    return *p ? 0 : ENOMEM;
}
void free(void *p)
{
    decompter(p);
    __libc_free(p);
}
}
#endif

namespace {

// Megabytes one call holds at its peak over what the process held before.
template <class Travail>
double picMo(Travail travail)
{
    const int64_t avant = enCours;
    pic = avant;
    travail();
    return double(pic - avant) / (1024.0 * 1024.0);
}

void Vignette(benchmark::State &etat, int largeur, int hauteur)
{
    application();
    const QString nom = photo(largeur, hauteur);
    const int cote = int(etat.range(0));
    double nous = 0, qt = 0, avant = 0;
    const double picNous = picMo([&] { benchmark::DoNotOptimize(vignette(nom, cote, 96)); });
    const double picQt = picMo([&] { benchmark::DoNotOptimize(parQt(nom, cote)); });
    const double picEntier = picMo([&] { benchmark::DoNotOptimize(entiere(nom, cote)); });
    for (auto _ : etat) {
        auto t = Horloge::now();
        benchmark::DoNotOptimize(vignette(nom, cote, 96));
        const double n = secondesDepuis(t);
        nous += n;
        t = Horloge::now();
        benchmark::DoNotOptimize(parQt(nom, cote));
        qt += secondesDepuis(t);
        t = Horloge::now();
        benchmark::DoNotOptimize(entiere(nom, cote));
        avant += secondesDepuis(t);
        etat.SetIterationTime(n);
    }
    etat.counters["vs_qt"] = qt / nous;
    etat.counters["vs_entier"] = avant / nous;
    etat.counters["pic_mo"] = picNous;
    etat.counters["pic_qt_mo"] = picQt;
    etat.counters["pic_entier_mo"] = picEntier;
}

void Vignette12Mpx(benchmark::State &etat) { Vignette(etat, 4000, 3000); }
void Vignette24Mpx(benchmark::State &etat) { Vignette(etat, 6000, 4000); }

// Processor seconds a whole process takes, start-up included.
double processus(const QString &programme, const QStringList &arguments)
{
    const double avant = tempsEnfants();
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        throw std::runtime_error(programme.toStdString() + " failed: " + p.readAllStandardError().toStdString());
    return tempsEnfants() - avant;
}

// A colouring page as the program keeps them: 1 bit per pixel, black
// outlines on white.
QString dessin()
{
    const QString nom = dossier().filePath(QStringLiteral("dessin.vlx"));
    if (QFile::exists(nom))
        return nom;
    FormatPixel format;
    format.bitsParPixel = 1;
    format.tableCouleurs = {Noir, Blanc};
    Bitmap image(800, 600, format);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            image.fixerPixel(x, y, (x % 97 < 3 || y % 89 < 3) ? Noir : Blanc);
    ecrireBitmap(image, nom);
    return nom;
}

// Arguments: the size asked for, and the file: 0 a 12 megapixel photo, 1 a
// colouring page (the kind file managers hand the thumbnailer).
void Vignetteur(benchmark::State &etat)
{
    application();
    const QString gdk = QStandardPaths::findExecutable(QStringLiteral("gdk-pixbuf-thumbnailer"));
    if (gdk.isEmpty()) {
        etat.SkipWithError("gdk-pixbuf-thumbnailer is missing (package libgdk-pixbuf2.0-bin)");
        return;
    }
    const QString nom = etat.range(1) == 0 ? photo(4000, 3000) : dessin();
    const QString sortie = dossier().filePath(QStringLiteral("vignette.png"));
    const QStringList arguments = {QStringLiteral("-s"), QString::number(etat.range(0)), nom, sortie};
    double nous = 0, eux = 0;
    for (auto _ : etat) {
        const double n = processus(QStringLiteral(ZINNA_VIGNETTE), arguments);
        nous += n;
        eux += processus(gdk, arguments);
        etat.SetIterationTime(n);
    }
    etat.counters["vs_gdk"] = eux / nous;
}

// Next onto a photo: what the program does to show it (its loader, then the
// undo copy of the sheet), beside Qt's reader and one copy of its picture.
void SuivantePhoto12Mpx(benchmark::State &etat)
{
    application();
    const QString nom = photo(4000, 3000);
    Bitmap feuille, copie;
    double nous = 0, qt = 0;
    for (auto _ : etat) {
        auto t = Horloge::now();
        feuille = *ConvertirFichier(nom, 96);
        copie = feuille;
        benchmark::DoNotOptimize(copie.ligne(0));
        const double n = secondesDepuis(t);
        nous += n;
        t = Horloge::now();
        const QImage image = QImageReader(nom).read();
        QImage copieQt = image.copy();
        benchmark::DoNotOptimize(copieQt.bits());
        qt += secondesDepuis(t);
        etat.SetIterationTime(n);
    }
    etat.counters["ratio"] = nous / qt;
}

} // namespace

BENCHMARK(Vignette12Mpx)->Arg(128)->Arg(256)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Vignette24Mpx)->Arg(128)->Arg(256)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Vignetteur)
    ->Args({128, 0})
    ->Args({256, 0})
    ->Args({128, 1})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SuivantePhoto12Mpx)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
