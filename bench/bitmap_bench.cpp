// Reading and writing a 4000 x 3000 24-bit bitmap file through the codec,
// beside plain fread/fwrite of the same bytes, in the same run. The counter
// "ratio" is the codec's time over the plain time (reading and writing).
// The program's writer flushes the file to the disk before it renames it
// over the old one, so that a drawing survives a power cut as well as a
// crash; "ratio_durable" compares with plain writes flushed the same way.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/systeme/Fichiers.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <unistd.h>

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

struct Durees {
    double lecture = 0;
    double ecriture = 0;
    double synchronisation = 0; // flushing the plain write to the disk
    double total() const { return lecture + ecriture; }
};

// Plain C reading and writing of a whole file, the yardstick.
void lireEtEcrireBrut(const QByteArray &source, const QByteArray &cible, size_t taille, Durees &durees)
{
    auto debut = Horloge::now();
    std::unique_ptr<uint8_t[]> octets(new uint8_t[taille]);
    FILE *entree = std::fopen(source.constData(), "rb");
    const size_t lus = std::fread(octets.get(), 1, taille, entree);
    std::fclose(entree);
    durees.lecture += secondesDepuis(debut);
    debut = Horloge::now();
    FILE *sortie = std::fopen(cible.constData(), "wb");
    std::fwrite(octets.get(), 1, lus, sortie);
    std::fflush(sortie);
    durees.ecriture += secondesDepuis(debut);
    debut = Horloge::now();
    fdatasync(fileno(sortie));
    durees.synchronisation += secondesDepuis(debut);
    std::fclose(sortie);
}

void lireEtEcrireBitmap(const QString &source, const QString &cible, Durees &durees)
{
    auto debut = Horloge::now();
    const Bitmap image = lireBitmap(lireFichierEntier(source));
    durees.lecture += secondesDepuis(debut);
    debut = Horloge::now();
    ecrireBitmap(image, cible);
    durees.ecriture += secondesDepuis(debut);
}

void LectureEcritureBitmap(benchmark::State &etat)
{
    const QTemporaryDir dossier(QDir::currentPath() + QStringLiteral("/bench-XXXXXX"));
    const QString source = dossier.filePath(QStringLiteral("source.bmp"));
    const QString cible = dossier.filePath(QStringLiteral("cible.bmp"));
    ecrireBitmap(grandeImage(), source);
    const size_t taille = lireFichierEntier(source).size();
    Durees brut, codec;
    for (auto _ : etat) {
        lireEtEcrireBrut(source.toLocal8Bit(), cible.toLocal8Bit(), taille, brut);
        lireEtEcrireBitmap(source, cible, codec);
    }
    etat.counters["brut_ms"] = 1000 * brut.total() / double(etat.iterations());
    etat.counters["codec_ms"] = 1000 * codec.total() / double(etat.iterations());
    etat.counters["ratio_lecture"] = codec.lecture / brut.lecture;
    etat.counters["ratio_ecriture"] = codec.ecriture / brut.ecriture;
    etat.counters["ratio"] = codec.total() / brut.total();
    etat.counters["ratio_durable"] = codec.total() / (brut.total() + brut.synchronisation);
}

} // namespace

BENCHMARK(LectureEcritureBitmap)->Unit(benchmark::kMillisecond)->MinTime(3);
