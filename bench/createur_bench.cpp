// Reading a 48-megapixel phone photo for its page, and the peak memory it
// adds. The whole making of a colouring page from an A4 scan at 300 dpi (2480 x
// 3508): reading the PNG file and converting it, beside ImageMagick reading
// the same file, thresholding it at 50 % and writing it, in paired rounds of
// one run. The round's time is ours (wall clock, both sides started from the
// same file in the page cache); counters: our milliseconds, ImageMagick's,
// their ratio (ours over theirs: lower is better), and the peak resident
// memory the conversion added to the process, in megabytes.
#include "createur/Coloriage.h"
#include "createur/Entree.h"
#include "platform/valeurs/BitmapQt.h"
#include "resources/Dessins.h"
#include "tests/support/Degradations.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Horloge = std::chrono::steady_clock;

double secondesDepuis(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// The process's peak resident memory (VmHWM), in kilobytes; writing 5 into
// clear_refs sets it back to the current size.
long crete()
{
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::stol(ligne.substr(6));
    return 0;
}
long courante()
{
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::stol(ligne.substr(6));
    return 0;
}
void remettreCrete() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A drawing scanned on A4 paper at 300 dpi: turned a little, soft, on grey
// paper with grain.
QString scanA4(const QTemporaryDir &dossier)
{
    QImage page = versImageQt(rendreDessin(QStringLiteral(ZINNA_SOURCE_DIR "/resources/dessins/animaux-ferme.svg")));
    Photo scan = tourne(surFeuille(depuisPage(page.transformed(QTransform().rotate(90))), {2480, 3508}, 0.05), 1);
    flouter(scan.image, 1);
    eclairer(scan.image, 0.8);
    bruiter(scan.image, 6, 11);
    const QString nom = dossier.filePath(QStringLiteral("scan.png"));
    scan.image.save(nom);
    return nom;
}

void BM_ColoriageA4(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString scan = scanA4(dossier);
    const std::string magick = "convert '" + scan.toStdString() + "' -colorspace Gray -threshold 50% '"
                               + dossier.filePath(QStringLiteral("seuil.png")).toStdString() + "'";
    double nous = 0, eux = 0;
    long memoire = 0;
    for (auto _ : state) {
        remettreCrete();
        const long avant = courante();
        const auto debut = Horloge::now();
        const Coloriage c = creerColoriage(lireImage(scan));
        const double t = secondesDepuis(debut);
        memoire = std::max(memoire, crete() - avant);
        benchmark::DoNotOptimize(c.zones);
        state.SetIterationTime(t);
        nous += t;

        const auto debutMagick = Horloge::now();
        if (std::system(magick.c_str()) != 0) {
            state.SkipWithError("ImageMagick (convert) a échoué");
            return;
        }
        eux += secondesDepuis(debutMagick);
    }
    const double n = double(state.iterations());
    state.counters["ms"] = 1000 * nous / n;
    state.counters["ms_imagemagick"] = 1000 * eux / n;
    state.counters["vs_imagemagick"] = nous / eux;
    state.counters["crete_Mo"] = double(memoire) / 1024;
}
BENCHMARK(BM_ColoriageA4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A 48-megapixel phone photo (8000 x 6000) read for its page: decoded
// straight at the size the page needs, so that the peak memory the reading
// adds (counter crete_Mo) stays near that of the small picture, far below
// the 192 MB of the photo itself.
void BM_Photo48Mpx(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("photo.jpg"));
    {
        QImage photo(8000, 6000, QImage::Format_RGB32);
        photo.fill(qRgb(230, 225, 210));
        QPainter peintre(&photo);
        peintre.setPen(QPen(Qt::black, 24));
        peintre.drawEllipse(1000, 1000, 6000, 4000);
        peintre.end();
        photo.save(nom, "JPG", 85);
    }
    long memoire = 0;
    for (auto _ : state) {
        remettreCrete();
        const long avant = courante();
        const QImage image = lireImage(nom);
        memoire = std::max(memoire, crete() - avant);
        benchmark::DoNotOptimize(image.width());
    }
    state.counters["crete_Mo"] = double(memoire) / 1024;
}
BENCHMARK(BM_Photo48Mpx)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
