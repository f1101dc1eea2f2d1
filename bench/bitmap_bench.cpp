// Reading and writing a 4000 x 3000 24-bit bitmap file through the codec,
// beside plain fread/fwrite of the same bytes, in the same run. The counter
// "ratio" is the codec's time over the plain time (reading and writing).
#include "platform/Fichiers.h"
#include "platform/bmp/EcritureBitmap.h"
#include "platform/bmp/LectureBitmap.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Horloge = std::chrono::steady_clock;

double secondesDepuis(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

Bitmap grandeImage()
{
    Bitmap image(4000, 3000);
    for (int y = 0; y < image.hauteur(); ++y) {
        uint8_t *ligne = image.ligne(y);
        for (int i = 0; i < image.largeur() * 3; ++i)
            ligne[i] = uint8_t(i * 7 + y);
    }
    return image;
}

// Plain C reading and writing of a whole file, the yardstick.
double lireEtEcrireBrut(const QByteArray &source, const QByteArray &cible, size_t taille)
{
    const auto debut = Horloge::now();
    std::unique_ptr<uint8_t[]> octets(new uint8_t[taille]);
    FILE *entree = std::fopen(source.constData(), "rb");
    const size_t lus = std::fread(octets.get(), 1, taille, entree);
    std::fclose(entree);
    FILE *sortie = std::fopen(cible.constData(), "wb");
    std::fwrite(octets.get(), 1, lus, sortie);
    std::fclose(sortie);
    return secondesDepuis(debut);
}

double lireEtEcrireBitmap(const QString &source, const QString &cible)
{
    const auto debut = Horloge::now();
    const Bitmap image = lireBitmap(lireFichierEntier(source));
    ecrireBitmap(image, cible);
    return secondesDepuis(debut);
}

void LectureEcritureBitmap(benchmark::State &etat)
{
    const QTemporaryDir dossier(QDir::currentPath() + QStringLiteral("/bench-XXXXXX"));
    const QString source = dossier.filePath(QStringLiteral("source.bmp"));
    const QString cible = dossier.filePath(QStringLiteral("cible.bmp"));
    ecrireBitmap(grandeImage(), source);
    const size_t taille = lireFichierEntier(source).size();
    double brut = 0, codec = 0;
    for (auto _ : etat) {
        brut += lireEtEcrireBrut(source.toLocal8Bit(), cible.toLocal8Bit(), taille);
        codec += lireEtEcrireBitmap(source, cible);
    }
    etat.counters["brut_ms"] = benchmark::Counter(1000 * brut / double(etat.iterations()));
    etat.counters["codec_ms"] = benchmark::Counter(1000 * codec / double(etat.iterations()));
    etat.counters["ratio"] = codec / brut;
}

} // namespace

BENCHMARK(LectureEcritureBitmap)->Unit(benchmark::kMillisecond)->MinTime(3);
