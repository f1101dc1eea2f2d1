/*
 * Packs the mask into Potrace's one-bit bitmap, has it traced, and turns the resulting list of
 * closed curves into one Qt path. Potrace's objects are held by smart pointers, so they are freed
 * on the error paths too.
 */
#include "createur/Trace.h"
#include "createur/TextesCreateur.h"

#include "platform/valeurs/Erreur.h"

#include <potracelib.h>

#include <memory>
#include <vector>

namespace {

constexpr int BitsParMot = int(sizeof(potrace_word)) * 8;

struct LibererParametres {
    void operator()(potrace_param_t *p) const { potrace_param_free(p); }
};
struct LibererEtat {
    void operator()(potrace_state_t *e) const { potrace_state_free(e); }
};

[[noreturn]] void echec() { throw Erreur(TextesCreateur::TraceImpossible); }

QPointF point(const potrace_dpoint_t &p) { return {p.x, p.y}; }

} // namespace

QPainterPath tracer(const cv::Mat1b &masque)
{
    // Potrace's rows are words, the leftmost pixel in the highest bit.
    const int motsParLigne = (masque.cols + BitsParMot - 1) / BitsParMot;
    // The words start at zero because the loop only sets bits. With 64-bit words, a mask 65 pixels
    // wide takes two words a row, and pixel 64 is the top bit of the second.
    std::vector<potrace_word> mots(size_t(motsParLigne) * size_t(masque.rows), 0);
    for (int y = 0; y < masque.rows; ++y) {
        const uint8_t *ligne = masque.ptr<uint8_t>(y);
        potrace_word *cible = mots.data() + size_t(y) * size_t(motsParLigne);
        for (int x = 0; x < masque.cols; ++x)
            if (ligne[x])
                cible[x / BitsParMot] |= potrace_word(1) << (BitsParMot - 1 - x % BitsParMot);
    }
    // The bitmap only borrows the buffer of `mots`, which must therefore outlive the tracing. Rows
    // are not flipped, so the curves come back in the mask's own coordinates.
    potrace_bitmap_t carte{masque.cols, masque.rows, motsParLigne, mots.data()};

    const std::unique_ptr<potrace_param_t, LibererParametres> parametres(potrace_param_default());
    if (!parametres)
        echec();
    parametres->turdsize = 2;
    const std::unique_ptr<potrace_state_t, LibererEtat> etat(potrace_trace(parametres.get(), &carte));
    // Potrace can return a state whose tracing is incomplete, so a non-null pointer is not enough.
    if (!etat || etat->status != POTRACE_STATUS_OK)
        echec();

    QPainterPath chemin;
    chemin.setFillRule(Qt::OddEvenFill);
    for (const potrace_path_t *p = etat->plist; p; p = p->next) {
        const potrace_curve_t &courbe = p->curve;
        if (courbe.n <= 0)
            continue;
        // A Potrace curve is closed and stores no separate start: the end of its last segment is
        // where the first begins.
        chemin.moveTo(point(courbe.c[courbe.n - 1][2]));
        for (int i = 0; i < courbe.n; ++i) {
            const potrace_dpoint_t *c = courbe.c[i];
            if (courbe.tag[i] == POTRACE_CURVETO) {
                chemin.cubicTo(point(c[0]), point(c[1]), point(c[2]));
            } else {
                // A corner segment uses only c[1], its tip, and c[2], its end; c[0] is left unset.
                chemin.lineTo(point(c[1]));
                chemin.lineTo(point(c[2]));
            }
        }
        chemin.closeSubpath();
    }
    return chemin;
}
