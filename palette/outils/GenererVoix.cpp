// Renders what the program says into its Voix folder:
//   zinna-voix DOSSIER_VOIX
// Every colour name and every button's name is said by the speech the
// program itself uses for the names it learns at run time; the fill and
// outline sounds are synthesised here. Only the files
// missing from the folder are made: a recording an adult put in its place
// stays.
#include "palette/NomsCouleurs.h"
#include "platform/codecs/texte/FichierTexte.h"
#include "platform/parole/Synthese.h"
#include "platform/son/Phrases.h"
#include "platform/valeurs/Erreur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
constexpr int Frequence = 22050; // samples a second, mono, 16 bits

// A tone gliding from `debut` to `fin` Hz over `duree` seconds, rising in 5 ms
// and dying away, so that it clicks neither in nor out.
std::vector<int16_t> glissando(double debut, double fin, double duree, double volume)
{
    const int n = int(duree * Frequence);
    std::vector<int16_t> echantillons(size_t(n), 0);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / Frequence;
        phase += 2 * std::numbers::pi * (debut + (fin - debut) * t / duree) / Frequence;
        const double enveloppe = std::min(1.0, t / 0.005) * std::exp(-5.0 * t / duree);
        echantillons[size_t(i)] = int16_t(32767 * volume * enveloppe * std::sin(phase));
    }
    return echantillons;
}

QByteArray son(Son s)
{
    return fichierWav(s == Son::Remplissage ? glissando(520, 880, 0.09, 0.45) : glissando(260, 200, 0.12, 0.25),
                      Frequence);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zinna-voix DOSSIER_VOIX\n");
        return 2;
    }
    const QDir voix(args[1]);
    if (!voix.mkpath(QStringLiteral(".")))
        return 1;
    QStringList phrases = nomsDeCouleurs();
    phrases.append(QStringList(PhrasesBoutons.begin(), PhrasesBoutons.end()));
    try {
        for (const Son s : {Son::Remplissage, Son::Contour})
            if (const QString cible = voix.filePath(nomFichierSon(nomSon(s))); !QFileInfo::exists(cible))
                ecrireFichierTexte(cible, son(s));
        for (const QString &phrase : phrases) {
            const QString cible = voix.filePath(nomFichierSon(phrase));
            if (QFileInfo::exists(cible))
                continue;
            const QByteArray dit = direEnWav(phrase);
            if (dit.isEmpty()) {
                std::fprintf(stderr, "espeak-ng n'a pas dit « %s »\n", qPrintable(phrase));
                return 1;
            }
            ecrireFichierTexte(cible, dit);
        }
    } catch (const Erreur &erreur) {
        std::fprintf(stderr, "%s\n", erreur.what());
        return 1;
    }
    return 0;
}
