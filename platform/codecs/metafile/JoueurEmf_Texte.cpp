// Text and bitmaps of enhanced metafiles. Strings, character advances and
// bitmaps lie at offsets counted from the start of the record.
#include "platform/codecs/metafile/Dib.h"
#include "platform/codecs/metafile/Formes.h"
#include "platform/codecs/metafile/JoueurEmf.h"

namespace {
constexpr uint32_t FondOpaque = 2, AvancesEnXEtY = 0x2000;

QString lireChaine(std::span<const uint8_t> enregistrement, uint32_t debut, uint32_t nombre, bool large)
{
    // A second reader over the whole record follows the offset and leaves the caller's reader
    // where it was.
    LecteurOctets l(enregistrement);
    l.aller(debut);
    // The count is in characters, so the wide form takes twice as many bytes.
    const auto octets = l.octets(size_t(nombre) * (large ? 2 : 1));
    if (!large)
        return QString::fromLatin1(reinterpret_cast<const char *>(octets.data()), qsizetype(nombre));
    QString texte;
    texte.reserve(qsizetype(nombre));
    for (size_t i = 0; i < nombre; ++i)
        texte.append(QChar(char16_t(octets[2 * i] | (octets[2 * i + 1] << 8))));
    return texte;
}

std::vector<double> lireAvances(std::span<const uint8_t> enregistrement, uint32_t debut, uint32_t nombre, bool enXEtY)
{
    std::vector<double> avances;
    // Offset 0 means that the record has no advances. This case and an array that does not fit
    // both return an empty list instead of throwing, so the text is still written.
    if (debut == 0)
        return avances;
    LecteurOctets l(enregistrement);
    l.aller(debut);
    if (size_t(nombre) * (enXEtY ? 8 : 4) > l.reste())
        return avances;
    for (uint32_t i = 0; i < nombre; ++i) {
        avances.push_back(l.i32());
        // With both directions stored, the vertical advance is skipped: 10, 0, 12, 0 gives 10 and
        // 12.
        if (enXEtY)
            l.sauter(4);
    }
    return avances;
}
} // namespace

bool JoueurEmf::texte(TypeEmf type, LecteurOctets &p, std::span<const uint8_t> enregistrement)
{
    using enum TypeEmf;
    if (type != ExtTextOutA && type != ExtTextOutW)
        return false;
    // 16 bytes of bounds, 4 of mode and two scales of 4 make the 28.
    p.sauter(28); // bounds, graphics mode, scales
    const QPointF reference = point(p);
    const uint32_t nombre = p.u32(), debutTexte = p.u32(), options = p.u32();
    // The frame is read whatever the options say, because the offset of the advances comes after
    // it.
    const QRectF cadre = rectangle(p);
    const uint32_t debutAvances = p.u32();
    // The string is read before the background is painted, so that an exception from this read
    // leaves neither a painted frame nor a changed pen and brush behind.
    const QString chaine = lireChaine(enregistrement, debutTexte, nombre, type == ExtTextOutW);
    if (options & FondOpaque) {
        // The frame is filled with the background colour by lending the context a null pen and a
        // plain brush. Both are put back afterwards, or later shapes would be drawn with them.
        const EtatDessin avant = c_.etat;
        c_.etat.stylo.style = 5;
        c_.etat.pinceau = Pinceau{0, c_.etat.couleurFond, 0, {}};
        c_.tracer(::rectangle(cadre), true);
        c_.etat.stylo = avant.stylo;
        c_.etat.pinceau = avant.pinceau;
    }
    c_.ecrire(reference, chaine, lireAvances(enregistrement, debutAvances, nombre, options & AvancesEnXEtY));
    return true;
}

bool JoueurEmf::image(TypeEmf type, LecteurOctets &p, std::span<const uint8_t> enregistrement)
{
    using enum TypeEmf;
    if (type != BitBlt && type != StretchBlt && type != SetDiBitsToDevice && type != StretchDiBits)
        return false;
    p.sauter(16); // bounds
    const QPointF cible = point(p);
    if (type == BitBlt || type == StretchBlt) {
        const QPointF tailleCible = point(p);
        // These fields take 44 bytes and must be passed over in full for the bitmap offsets to be
        // read correctly.
        p.sauter(4 + 8 + 24 + 4 + 4); // raster operation, source origin and transform, colour, usage
        const uint32_t debutEntete = p.u32(), tailleEntete = p.u32(), debutPixels = p.u32(), taillePixels = p.u32();
        const QRectF rect(cible, QSizeF(tailleCible.x(), tailleCible.y()));
        if (tailleEntete == 0) { // no bitmap: the rectangle is filled with the brush
            const Stylo stylo = c_.etat.stylo;
            // The null pen keeps the fill from getting an outline; the pen in use is restored
            // after the call.
            c_.etat.stylo.style = 5;
            c_.tracer(::rectangle(rect), true);
            c_.etat.stylo = stylo;
            return true;
        }
        const QImage dib = imageDib(enregistrement, debutEntete, tailleEntete, debutPixels, taillePixels);
        c_.peindreImage(rect, dib, dib.rect());
        return true;
    }
    const QPointF origineSource = point(p), tailleSource = point(p);
    const uint32_t debutEntete = p.u32(), tailleEntete = p.u32(), debutPixels = p.u32(), taillePixels = p.u32();
    // SetDiBitsToDevice has no target size and draws at the size of the source; StretchDiBits
    // stores its own further on.
    QPointF tailleCible = tailleSource;
    if (type == StretchDiBits) {
        p.sauter(8); // usage, raster operation
        tailleCible = point(p);
    }
    const QImage dib = imageDib(enregistrement, debutEntete, tailleEntete, debutPixels, taillePixels);
    // The source rows count from the bottom of the bitmap.
    QRectF source(origineSource, QSizeF(tailleSource.x(), tailleSource.y()));
    // This turns the bottom-up position into one from the top: in a bitmap 100 rows high, a source
    // at 10 with height 30 has its bottom at 40 and moves to top 60.
    source.moveTop(dib.height() - source.bottom());
    c_.peindreImage(QRectF(cible, QSizeF(tailleCible.x(), tailleCible.y())), dib, source);
    return true;
}
