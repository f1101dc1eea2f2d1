// The time from a press on the sheet to its repaint (the undo copy, the fill,
// the drawing of the changed part), with and without a recovery copy being
// written by the writer thread at the same time, paired in one run: each
// iteration makes presses with the writer idle, then hands it a copy of the
// sheet and makes as many presses while it writes. The counters give the
// median and the 99th percentile of both, and their ratios ("avec" over
// "sans"); "copie_ms" is the copy of the sheet handed to the writer, which
// the GUI thread makes when a copy is due (at most every two seconds while
// the child colours).
#include "platform/valeurs/BitmapQt.h"
#include "sheet/EcrivainReprise.h"
#include "sheet/Remplissage.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double millisecondes(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A colouring page: black lines every 120 pixels, white areas between them.
Bitmap dessin(int largeur, int hauteur)
{
    Bitmap image(largeur, hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            if (x % 120 < 3 || y % 120 < 3)
                image.fixerPixel(x, y, Noir);
    return image;
}

// What a press costs the GUI thread before the child sees the colour.
void presser(Bitmap &feuille, Bitmap &copie, QImage &ecran, Couleur couleur)
{
    copie = feuille;
    const QRect change = remplir(feuille, QPoint(60, 60), couleur);
    QPainter peintre(&ecran);
    dessiner(feuille, peintre, QRectF(change), change);
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void PressionAvecEtSansReprise(benchmark::State &etat)
{
    const int largeur = int(etat.range(0)), hauteur = int(etat.range(1));
    const int pressions = int(etat.range(2));
    QTemporaryDir dossier;
    const QString image = dossier.filePath(QStringLiteral("dessin.vlx"));
    EcrivainReprise ecrivain(MagasinReprise(dossier.filePath(QStringLiteral("etat"))));
    const SourceReprise source = decrireSource(image);
    Bitmap feuille = dessin(largeur, hauteur), copie;
    QImage ecran(largeur, hauteur, QImage::Format_RGB32);
    std::vector<double> sans, avec, copies;
    const Couleur couleurs[] = {Couleur::rgb(230, 40, 30), Couleur::rgb(40, 160, 60)};
    int n = 0;
    for (auto _ : etat) {
        for (int i = 0; i < pressions; ++i) {
            const auto debut = Horloge::now();
            presser(feuille, copie, ecran, couleurs[++n % 2]);
            sans.push_back(millisecondes(Horloge::now() - debut));
        }
        auto debut = Horloge::now();
        ecrivain.demander(source, feuille);
        copies.push_back(millisecondes(Horloge::now() - debut));
        for (int i = 0; i < pressions; ++i) {
            debut = Horloge::now();
            presser(feuille, copie, ecran, couleurs[++n % 2]);
            avec.push_back(millisecondes(Horloge::now() - debut));
        }
        ecrivain.terminer();
    }
    etat.counters["sans_median_ms"] = quantile(sans, 0.5);
    etat.counters["avec_median_ms"] = quantile(avec, 0.5);
    etat.counters["ratio_median"] = quantile(avec, 0.5) / quantile(sans, 0.5);
    etat.counters["sans_p99_ms"] = quantile(sans, 0.99);
    etat.counters["avec_p99_ms"] = quantile(avec, 0.99);
    etat.counters["ratio_p99"] = quantile(avec, 0.99) / quantile(sans, 0.99);
    etat.counters["copie_ms"] = quantile(copies, 0.5);
}

} // namespace

// The drawings' own size, and a large photograph; the presses per half are
// about as many as fit in the time the writer takes.
BENCHMARK(PressionAvecEtSansReprise)->Args({730, 460, 20})->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(PressionAvecEtSansReprise)->Args({4000, 3000, 5})->Iterations(20)->Unit(benchmark::kMillisecond);
