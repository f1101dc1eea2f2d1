// Renders what the program says into its Voix folder:
//   zinna-voix DOSSIER_VOIX
// Every colour name and every button's name is said by espeak-ng's French
// voice, slower and a little higher than its default so that a young child
// follows; the fill and outline sounds are synthesised here. Only the files
// missing from the folder are made: a recording an adult put in its place
// stays.
#include "palette/NomsCouleurs.h"
#include "platform/valeurs/Erreur.h"
#include "platform/son/Phrases.h"
#include "platform/codecs/texte/FichierTexte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
constexpr int Frequence = 22050; // samples a second, mono, 16 bits

void ajouter16(QByteArray &octets, int v)
{
    octets.append(char(v & 0xFF));
    octets.append(char((v >> 8) & 0xFF));
}

void ajouter32(QByteArray &octets, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        octets.append(char((v >> (8 * i)) & 0xFF));
}

// A WAV file of 16-bit mono PCM: the RIFF header, its "fmt " chunk of 16
// bytes (format 1, channels, rate, bytes a second, bytes a sample, bits) and
// the "data" chunk, all little-endian.
QByteArray wav(const std::vector<int16_t> &echantillons)
{
    const auto taille = uint32_t(echantillons.size() * 2);
    QByteArray octets("RIFF");
    ajouter32(octets, 36 + taille);
    octets.append("WAVEfmt ");
    ajouter32(octets, 16);
    ajouter16(octets, 1);
    ajouter16(octets, 1);
    ajouter32(octets, Frequence);
    ajouter32(octets, Frequence * 2);
    ajouter16(octets, 2);
    ajouter16(octets, 16);
    octets.append("data");
    ajouter32(octets, taille);
    for (const int16_t e : echantillons)
        ajouter16(octets, e);
    return octets;
}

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
    return s == Son::Remplissage ? wav(glissando(520, 880, 0.09, 0.45)) : wav(glissando(260, 200, 0.12, 0.25));
}

QByteArray dire(const QString &phrase)
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("fr"), QStringLiteral("-s"),
                                               QStringLiteral("130"), QStringLiteral("-p"), QStringLiteral("55"),
                                               QStringLiteral("--stdout"), phrase});
    if (!espeak.waitForFinished(60000) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0)
        return {};
    return espeak.readAllStandardOutput();
}

// Written to a pipe, espeak-ng cannot go back to its header and leaves both
// sizes at their largest; a player that trusts them reads past the end.
bool fixerTailles(QByteArray &octets)
{
    if (octets.size() < 44 || !octets.startsWith("RIFF") || octets.mid(36, 4) != "data")
        return false;
    const auto poserTaille = [&](qsizetype ou, qsizetype valeur) {
        for (int i = 0; i < 4; ++i)
            octets[ou + i] = char((uint32_t(valeur) >> (8 * i)) & 0xFF);
    };
    poserTaille(4, octets.size() - 8);
    poserTaille(40, octets.size() - 44);
    return true;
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
            QByteArray dit = dire(phrase);
            if (!fixerTailles(dit)) {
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
