#include "platform/codecs/png/EcriturePng.h"

#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"

#include <csetjmp>
#include <new>
#include <png.h>
#include <zlib.h>

// libpng reports fatal errors by a jump back to the setjmp in encoder(); no
// exception crosses its frames and nothing of ours is allocated between the
// two, so the jump loses nothing.
namespace {

// A buffer that cannot grow is a libpng error, reported once the exception
// is over: neither the exception nor the jump may cross libpng's C frames.
void ajouter(png_structp png, png_bytep octets, png_size_t taille)
{
    bool plein = false;
    try {
        auto *sortie = static_cast<std::vector<uint8_t> *>(png_get_io_ptr(png));
        sortie->insert(sortie->end(), octets, octets + taille);
    } catch (const std::bad_alloc &) {
        plein = true;
    }
    if (plein)
        png_error(png, "out of memory");
}

void surErreur(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void surAvertissement(png_structp, png_const_charp) {}

struct Ecriture {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, surErreur, surAvertissement);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Ecriture() { png_destroy_write_struct(&png, &info); }
};

// The rows of `pixels` with their texts; false when libpng failed.
bool encoder(Ecriture &e, const PixelsPng &pixels, const std::vector<png_text> &textes, std::vector<uint8_t> &sortie)
{
    if (!e.info || setjmp(png_jmpbuf(e.png)))
        return false;
    const bool alpha = pixels.alpha;
    png_set_write_fn(e.png, &sortie, ajouter, nullptr);
    // zlib's fastest level: a photo's small picture takes about half the
    // time to compress, for a file about a seventh larger.
    png_set_compression_level(e.png, Z_BEST_SPEED);
    png_set_IHDR(e.png, e.info, png_uint_32(pixels.largeur), png_uint_32(pixels.hauteur), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!textes.empty())
        png_set_text(e.png, e.info, textes.data(), int(textes.size()));
    png_write_info(e.png, e.info);
    png_set_bgr(e.png);
    if (!alpha)
        png_set_filler(e.png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < pixels.hauteur; ++y)
        png_write_row(e.png, pixels.premiereLigne + y * pixels.octetsParLigne);
    png_write_end(e.png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> ecrirePng(const PixelsPng &pixels, const std::vector<TextePng> &textes)
{
    if (pixels.largeur <= 0 || pixels.hauteur <= 0)
        return {};
    std::vector<png_text> morceaux;
    for (const auto &[cle, texte] : textes) {
        png_text morceau{};
        morceau.compression = PNG_TEXT_COMPRESSION_NONE;
        morceau.key = const_cast<char *>(cle.c_str());
        morceau.text = const_cast<char *>(texte.c_str());
        morceau.text_length = texte.size();
        morceaux.push_back(morceau);
    }
    std::vector<uint8_t> sortie;
    Ecriture e;
    if (!encoder(e, pixels, morceaux, sortie))
        throw Erreur(std::string(TextesImages::ErreurEcritureFlux));
    return sortie;
}
