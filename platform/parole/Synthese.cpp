/*
 * Turns a text into a WAV file held in memory. direEnWav has preparer set up the library once,
 * lets it pass the samples to recevoir, which gathers them in a vector local to the call, and
 * gives the result to fichierWav to be wrapped in a header.
 */
#include "platform/parole/Synthese.h"

#include <espeak-ng/speak_lib.h>
#include <vector>

namespace {

void ajouter(QByteArray &octets, uint32_t valeur, int taille)
{
    // Lowest byte first, whatever the machine's own order: 0x0102 on 2 bytes gives 02 then 01.
    for (int i = 0; i < taille; ++i)
        octets.append(char((valeur >> (8 * i)) & 0xFF));
}

// The samples the library hands over while it says a text, gathered where
// the call's user data points.
int recevoir(short *echantillons, int nombre, espeak_EVENT *evenements)
{
    // The library may call with no samples, and there is then nothing to gather. Returning 0 tells
    // it to go on.
    if (echantillons && nombre > 0) {
        auto &tous = *static_cast<std::vector<int16_t> *>(evenements->user_data);
        tous.insert(tous.end(), echantillons, echantillons + nombre);
    }
    return 0;
}

// The library's sample rate once it is ready with the French voice; 0 when
// it cannot be, which is not tried again.
int preparer()
{
    static const int frequence = [] {
        // In synchronous mode espeak_Synth returns only once the callback has received everything,
        // which is why a local vector can be its user data.
        const int f = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (f <= 0 || espeak_SetVoiceByName("fr") != EE_OK)
            return 0;
        espeak_SetSynthCallback(recevoir);
        espeak_SetParameter(espeakRATE, VitesseParole, 0);
        espeak_SetParameter(espeakPITCH, HauteurParole, 0);
        return f;
    }();
    return frequence;
}

} // namespace

QByteArray fichierWav(std::span<const int16_t> echantillons, int frequence)
{
    const auto taille = uint32_t(echantillons.size() * 2);
    QByteArray octets("RIFF");
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count: 1000
    // samples make 2000 bytes of data and a size of 2036.
    ajouter(octets, 36 + taille, 4);
    octets.append("WAVEfmt ");
    ajouter(octets, 16, 4);
    ajouter(octets, 1, 2);
    ajouter(octets, 1, 2);
    ajouter(octets, uint32_t(frequence), 4);
    ajouter(octets, uint32_t(frequence) * 2, 4);
    ajouter(octets, 2, 2);
    ajouter(octets, 16, 2);
    octets.append("data");
    ajouter(octets, taille, 4);
    for (const int16_t e : echantillons)
        ajouter(octets, uint16_t(e), 2);
    return octets;
}

QByteArray direEnWav(const QString &texte)
{
    const int frequence = preparer();
    if (frequence == 0 || texte.trimmed().isEmpty())
        return {};
    std::vector<int16_t> echantillons;
    const QByteArray utf8 = texte.toUtf8();
    // The size includes the terminating zero that QByteArray keeps after its data.
    const espeak_ERROR dit = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                          espeakCHARS_UTF8, nullptr, &echantillons);
    if (dit != EE_OK || echantillons.empty())
        return {};
    return fichierWav(echantillons, frequence);
}
