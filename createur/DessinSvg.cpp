/*
 * Makes an SVG drawing self-contained before it is rendered. The bytes go through decompresserSvg
 * first, then sansReferencesExternes, which copies the XML token by token and asks pointeDehors
 * about each start tag. Both public functions answer with an empty array on failure, so a caller
 * tests one thing.
 */
#include "createur/DessinSvg.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <zlib.h>

namespace {

bool pointeDehors(const QXmlStreamReader &lecteur)
{
    // A kept link still has its children examined, since the reader goes on into them.
    if (lecteur.name() == QLatin1String("a"))
        return false;
    for (const QXmlStreamAttribute &attribut : lecteur.attributes()) {
        // name() leaves the prefix out, so both href and xlink:href are caught.
        if (attribut.name() != QLatin1String("href"))
            continue;
        const QString cible = attribut.value().trimmed().toString();
        if (!cible.startsWith(QLatin1Char('#')) && !cible.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QByteArray decompresserSvg(const QByteArray &octets)
{
    if (!octets.startsWith("\x1f\x8b"))
        return octets.size() <= OctetsSvgMax ? octets : QByteArray();
    z_stream flux{};
    // 16 + the largest window: a gzip header and trailer around the data.
    if (inflateInit2(&flux, 16 + MAX_WBITS) != Z_OK)
        return {};
    flux.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(octets.data()));
    flux.avail_in = uInt(octets.size());
    QByteArray texte;
    int etat = Z_OK;
    while (etat == Z_OK && texte.size() < OctetsSvgMax) {
        const qsizetype avant = texte.size();
        // Grows by at most 64 KiB a turn and stops at OctetsSvgMax, so a tiny file that inflates
        // enormously cannot fill the memory.
        texte.resize(std::min(OctetsSvgMax, avant + (qsizetype(1) << 16)));
        flux.next_out = reinterpret_cast<Bytef *>(texte.data() + avant);
        flux.avail_out = uInt(texte.size() - avant);
        etat = inflate(&flux, Z_NO_FLUSH);
        texte.resize(texte.size() - qsizetype(flux.avail_out));
    }
    inflateEnd(&flux);
    // Truncated data ends the loop with another status than Z_STREAM_END, and the partial text is
    // discarded.
    return etat == Z_STREAM_END ? texte : QByteArray();
}

QByteArray sansReferencesExternes(const QByteArray &texte)
{
    QXmlStreamReader lecteur(texte);
    QByteArray resultat;
    QXmlStreamWriter ecrivain(&resultat);
    while (!lecteur.atEnd()) {
        lecteur.readNext();
        if (lecteur.isStartElement() && pointeDehors(lecteur)) {
            // Reads up to the matching end tag, so the next turn resumes after the whole element.
            lecteur.skipCurrentElement();
            continue;
        }
        if (lecteur.isDTD() || lecteur.hasError())
            continue;
        ecrivain.writeCurrentToken(lecteur);
    }
    return lecteur.hasError() ? QByteArray() : resultat;
}
