/*
 * Decodes the primary photo of a HEIF file held in memory into an image that owns its pixels. The
 * steps go from context to handle to decoded image, each held by a smart pointer that frees it on
 * every return. A null result with tropGrande still false means the bytes could not be decoded.
 */
#include "createur/LectureHeif.h"

#include "platform/valeurs/Bitmap.h"

#include <libheif/heif.h>
#include <memory>

namespace {

struct LibererContexte {
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct LibererPoignee {
    void operator()(heif_image_handle *p) const { heif_image_handle_release(p); }
};
struct LibererImage {
    void operator()(heif_image *i) const { heif_image_release(i); }
};

} // namespace

QImage lireHeif(const QByteArray &octets, bool &tropGrande)
{
    tropGrande = false;
    const std::unique_ptr<heif_context, LibererContexte> contexte(heif_context_alloc());
    // The context reads straight from the caller's bytes, which must therefore stay alive until it
    // is freed; here they outlast the call.
    if (!contexte
        || heif_context_read_from_memory_without_copy(contexte.get(), octets.constData(), size_t(octets.size()),
                                                      nullptr)
                   .code
               != heif_error_Ok)
        return {};
    heif_image_handle *p = nullptr;
    if (heif_context_get_primary_image_handle(contexte.get(), &p).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image_handle, LibererPoignee> poignee(p);
    // Widened to 64 bits so that the product of two large sides cannot overflow before it is
    // compared.
    const int64_t largeur = heif_image_handle_get_width(p), hauteur = heif_image_handle_get_height(p);
    if (largeur * hauteur > PixelsMax) {
        tropGrande = true;
        return {};
    }
    heif_image *i = nullptr;
    // Without options the decoder applies the file's rotation and mirroring.
    if (heif_decode_image(p, &i, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, LibererImage> image(i);
    int pas = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(i, heif_channel_interleaved, &pas);
    const int l = heif_image_get_width(i, heif_channel_interleaved),
              h = heif_image_get_height(i, heif_channel_interleaved);
    // The decoded size is checked again, as it is read from the image itself and not from the
    // handle.
    if (!pixels || l <= 0 || h <= 0 || int64_t(l) * h > PixelsMax)
        return {};
    // This QImage only borrows the decoder's buffer, whose rows are `pas` bytes apart; copy()
    // gives it its own pixels before the buffer is released on return.
    return QImage(pixels, l, h, pas, QImage::Format_RGB888).copy();
}
