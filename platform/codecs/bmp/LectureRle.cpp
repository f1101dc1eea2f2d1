#include "platform/codecs/bmp/LectureRle.h"

#include "platform/codecs/LecteurOctets.h"
#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"

#include <algorithm>

// RLE data is a sequence of byte pairs, rows bottom row first:
//   n > 0, v     a run of n pixels: v (RLE8), or the two nibbles of v in turn (RLE4)
//   0, 0         end of the row
//   0, 1         end of the picture
//   0, 2, dx, dy move right dx pixels and up dy rows
//   0, n >= 3    n pixels stored as they are (n bytes, or n nibbles for RLE4),
//                padded to an even number of bytes
namespace {

[[noreturn]] void refuser() { throw Erreur(std::string(TextesImages::ImageBitmapIncorrecte)); }

class DecodeurRle {
public:
    DecodeurRle(std::span<const uint8_t> donnees, int bits, Bitmap &image) : l_(donnees), bits_(bits), image_(image) {}

    void decoder()
    {
        for (;;) {
            const uint8_t n = l_.u8(), v = l_.u8();
            if (n > 0)
                repeter(n, v);
            else if (v == 0)
                finDeLigne();
            else if (v == 1)
                return;
            else if (v == 2)
                deplacer();
            else
                recopier(v);
        }
    }

private:
    void poser(uint8_t index)
    {
        if (y_ >= image_.hauteur())
            refuser();
        if (x_ < image_.largeur()) // a run past the row's end is cut there
            image_.ligne(image_.hauteur() - 1 - y_)[x_++] = index;
    }

    void repeter(int n, uint8_t v)
    {
        for (int i = 0; i < n; ++i)
            poser(bits_ == 8 ? v : uint8_t((i & 1) ? v & 0x0F : v >> 4));
    }

    void recopier(int n)
    {
        const size_t octets = bits_ == 8 ? size_t(n) : size_t(n + 1) / 2;
        const uint8_t *p = l_.octets(octets + (octets & 1)).data();
        for (int i = 0; i < n; ++i)
            poser(bits_ == 8 ? p[i] : uint8_t((i & 1) ? p[i / 2] & 0x0F : p[i / 2] >> 4));
    }

    void finDeLigne()
    {
        x_ = 0;
        if (++y_ > image_.hauteur())
            refuser();
    }

    void deplacer()
    {
        x_ += l_.u8();
        y_ += l_.u8();
        if (x_ > image_.largeur() || y_ > image_.hauteur())
            refuser();
    }

    LecteurOctets l_;
    int bits_;
    Bitmap &image_;
    int x_ = 0;
    int y_ = 0;
};

} // namespace

void decoderRle(std::span<const uint8_t> donnees, int bits, Bitmap &image)
{
    for (int y = 0; y < image.hauteur(); ++y)
        std::fill_n(image.ligne(y), image.octetsParLigne(), uint8_t(0));
    try {
        DecodeurRle(donnees, bits, image).decoder();
    } catch (const HorsLimites &) {
        refuser(); // the data ends before the end of the picture
    }
}
