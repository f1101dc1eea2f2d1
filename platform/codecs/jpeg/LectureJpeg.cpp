#include "platform/codecs/jpeg/LectureJpeg.h"

#include "platform/codecs/jpeg/Orientation.h"
#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>

// libjpeg reports fatal errors through error_exit, which must not return. It
// longjmps back into decoder() below; the error code is turned into an
// exception only after the C frames are gone, so no exception ever crosses
// libjpeg's code.
namespace {

struct GestionErreur {
    jpeg_error_mgr base;
    std::jmp_buf retour;
};

void quitterSurErreur(j_common_ptr info)
{
    auto *gestion = reinterpret_cast<GestionErreur *>(info->err);
    std::longjmp(gestion->retour, 1);
}

// Warnings are mostly let through, as the reference decoder does, except the
// end of the data: a file that stops before its picture is damaged, and going
// on would decode a picture of any size out of nothing.
void surMessage(j_common_ptr info, int niveau)
{
    if (niveau < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        quitterSurErreur(info);
}

struct Decompression {
    jpeg_decompress_struct info{};
    GestionErreur erreur{};
    ~Decompression() { jpeg_destroy_decompress(&info); }
};

// Adobe writes CMYK inverted (0 means full ink); the others plainly. Each
// channel is the product rounded to nearest, as libjpeg's own tools convert:
// a product over 255 never falls half-way, so the integer rounding is exact.
uint8_t produit(int a, int b) { return uint8_t((a * b + 127) / 255); }

void cmykVersBgr(const uint8_t *cmyk, uint8_t *bgr, int largeur, bool inverse)
{
    for (int x = 0; x < largeur; ++x, cmyk += 4, bgr += 3) {
        int c = cmyk[0], m = cmyk[1], j = cmyk[2], k = cmyk[3];
        if (!inverse) {
            c = 255 - c;
            m = 255 - m;
            j = 255 - j;
            k = 255 - k;
        }
        bgr[0] = produit(j, k);
        bgr[1] = produit(m, k);
        bgr[2] = produit(c, k);
    }
}

// The smallest of libjpeg's scales 1/8 ... 8/8 whose picture still has its
// larger side at least `cote` pixels (the whole picture for 0).
int echelle(const jpeg_decompress_struct &info, int cote)
{
    const int64_t plusGrand = std::max(info.image_width, info.image_height);
    int huitiemes = 8;
    while (cote > 0 && huitiemes > 1 && (plusGrand * (huitiemes - 1) + 7) / 8 >= cote)
        --huitiemes;
    return huitiemes;
}

// The orientation of the first EXIF block among the markers libjpeg kept.
int orientationDesMarqueurs(const jpeg_decompress_struct &info)
{
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6 && std::memcmp(m->data, "Exif\0\0", 6) == 0)
            return orientationExif({m->data, m->data_length});
    return OrientationDroite;
}

// Returns 0 on success, else the libjpeg message code. No local of this frame
// changes between setjmp and a jump back, so all are sound after it.
int decoder(std::span<const uint8_t> octets, int cote, Bitmap &resultat, int &orientation)
{
    Decompression d;
    d.info.err = jpeg_std_error(&d.erreur.base);
    d.erreur.base.error_exit = quitterSurErreur;
    d.erreur.base.emit_message = surMessage;
    if (setjmp(d.erreur.retour))
        return d.erreur.base.msg_code;

    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, octets.data(), static_cast<unsigned long>(octets.size()));
    // APP1 holds the EXIF block; libjpeg keeps at most its 64 kB.
    jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&d.info, TRUE);
    orientation = orientationDesMarqueurs(d.info);
    if (int64_t(d.info.image_width) * d.info.image_height > PixelsMax)
        return JERR_IMAGE_TOO_BIG;
    const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    // libjpeg-turbo writes blue, green, red itself: the rows go straight into
    // the picture, with no pass over its pixels.
    d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    if (cote > 0) {
        // A small picture is scaled again afterwards: the decoder's fast
        // transform and plain up-sampling lose nothing that shows there.
        d.info.scale_num = unsigned(echelle(d.info, cote));
        d.info.scale_denom = 8;
        d.info.dct_method = JDCT_IFAST;
        d.info.do_fancy_upsampling = FALSE;
    }
    jpeg_start_decompress(&d.info);

    // Every row is written by the decoder: no need to whiten them first.
    resultat = Bitmap(int(d.info.output_width), int(d.info.output_height), {}, Bitmap::Remplissage::Aucun);
    // The CMYK row comes from libjpeg's own pool, released with the decoder,
    // so that nothing allocated here is lost when an error jumps back.
    JSAMPARRAY ligneCmyk = cmyk ? (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                                              d.info.output_width * 4, 1)
                                : nullptr;
    while (d.info.output_scanline < d.info.output_height) {
        uint8_t *ligne = resultat.ligne(int(d.info.output_scanline));
        JSAMPROW rangee = cmyk ? ligneCmyk[0] : ligne;
        jpeg_read_scanlines(&d.info, &rangee, 1);
        if (cmyk)
            cmykVersBgr(ligneCmyk[0], ligne, resultat.largeur(), d.info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&d.info);
    return 0;
}

} // namespace

Bitmap lireJpeg(std::span<const uint8_t> octets) { return lireJpegReduit(octets, 0); }

Bitmap lireJpegReduit(std::span<const uint8_t> octets, int cote)
{
    Bitmap resultat;
    int orientation = OrientationDroite;
    if (const int code = decoder(octets, cote, resultat, orientation))
        throw Erreur(TextesImages::avecArgument(TextesImages::ErreurJpeg, std::to_string(code)));
    return orienter(std::move(resultat), orientation);
}

namespace {

class LecteurTiff {
public:
    LecteurTiff(std::span<const uint8_t> tiff, bool grandBoutiste) : tiff_(tiff), grandBoutiste_(grandBoutiste) {}
    bool contient(uint64_t position, uint64_t taille) const { return position + taille <= tiff_.size(); }
    uint32_t lire(uint64_t position, int taille) const
    {
        uint32_t v = 0;
        for (int i = 0; i < taille; ++i) {
            const uint32_t octet = tiff_[size_t(position) + size_t(i)];
            v |= grandBoutiste_ ? octet << (8 * (taille - 1 - i)) : octet << (8 * i);
        }
        return v;
    }

private:
    std::span<const uint8_t> tiff_;
    bool grandBoutiste_;
};

constexpr uint32_t TagOrientation = 0x0112;
constexpr uint32_t TypeCourt = 3;

} // namespace

int orientationExif(std::span<const uint8_t> bloc)
{
    if (bloc.size() < 6 + 8 || std::memcmp(bloc.data(), "Exif\0\0", 6) != 0)
        return OrientationDroite;
    const std::span<const uint8_t> tiff = bloc.subspan(6);
    const bool ii = tiff[0] == 'I' && tiff[1] == 'I', mm = tiff[0] == 'M' && tiff[1] == 'M';
    if (!ii && !mm)
        return OrientationDroite;
    const LecteurTiff lecteur(tiff, mm);
    if (lecteur.lire(2, 2) != 42)
        return OrientationDroite;
    const uint64_t repertoire = lecteur.lire(4, 4);
    if (!lecteur.contient(repertoire, 2))
        return OrientationDroite;
    const uint32_t entrees = lecteur.lire(repertoire, 2);
    for (uint32_t i = 0; i < entrees; ++i) {
        const uint64_t entree = repertoire + 2 + 12 * uint64_t(i);
        if (!lecteur.contient(entree, 12))
            break;
        if (lecteur.lire(entree, 2) != TagOrientation)
            continue;
        if (lecteur.lire(entree + 2, 2) != TypeCourt || lecteur.lire(entree + 4, 4) != 1)
            return OrientationDroite;
        const uint32_t valeur = lecteur.lire(entree + 8, 2);
        return valeur >= 1 && valeur <= 8 ? int(valeur) : OrientationDroite;
    }
    return OrientationDroite;
}
