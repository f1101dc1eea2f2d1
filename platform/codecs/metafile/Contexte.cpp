/*
 * Keeps the drawing state that records change and paints shapes with it through a QPainter.
 * Logical units go through the world transform, the page mapping and the base to reach pixels. A
 * shape is either painted at once by `peindre` or, after `commencerChemin`, gathered in `chemin_`,
 * already in pixels. `peindreChemin` does nothing until `finirChemin` has ended the path, and then
 * uses it up. `figureOuverte_` links the calls that build a path: it tells `prolonger` whether the
 * last figure can be continued or a new one must start at `etat.position`.
 */
#include "platform/codecs/metafile/Contexte.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace {
// The size of the saved-state stack; a metafile saving more is damaged.
constexpr size_t EtatsSauvesMax = 4096;
} // namespace

bool transformationUtilisable(const QTransform &t)
{
    const double m[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    return std::all_of(std::begin(m), std::end(m), [](double v) { return std::isfinite(v) && std::abs(v) < 1e12; })
           && t.determinant() != 0;
}

namespace {

// Units per millimetre of the metric and English mapping modes.
double unitesParMm(int mode)
{
    // `page` asks only for modes 2 to 6, so the default stands for 6. Modes 4 to 6 count units per
    // inch, hence the 25.4.
    switch (mode) {
    case 2: return 10;
    case 3: return 100;
    case 4: return 100 / 25.4;
    case 5: return 1000 / 25.4;
    default: return 1440 / 25.4;
    }
}
} // namespace

Contexte::Contexte(QPainter &peintre, const QTransform &base, QSizeF pixelsParMm)
    : peintre_(peintre), base_(base), pixelsParMm_(pixelsParMm)
{
    // The final false switches these hints off: edges fall on whole pixels, without blended
    // colours.
    peintre_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform,
                            false);
}

QTransform Contexte::page() const
{
    const EtatDessin &e = etat;
    double sx = 1, sy = 1;
    if (e.modeProjection >= 2 && e.modeProjection <= 6) {
        const double u = unitesParMm(e.modeProjection);
        // For example, 4 pixels per mm in mode 2 give 4 / 10 = 0.4 pixel per unit. The vertical
        // scale is negative because y grows upwards in these modes.
        sx = pixelsParMm_.width() / u;
        sy = -pixelsParMm_.height() / u;
    } else if (e.modeProjection == 7 || e.modeProjection == 8) {
        sx = e.etendueVue.width() / e.etendueFenetre.width();
        sy = e.etendueVue.height() / e.etendueFenetre.height();
        if (e.modeProjection == 7) {
            // Both axes take the smaller scale and keep their own sign: a 100 x 100 window on a
            // 200 x -50 viewport gives 2 and -0.5, which become 0.5 and -0.5.
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
    }
    return QTransform::fromTranslate(-e.origineFenetre.x(), -e.origineFenetre.y()) * QTransform::fromScale(sx, sy)
           * QTransform::fromTranslate(e.origineVue.x(), e.origineVue.y());
}

// Qt applies the left factor first, so the order of the product matters.
QTransform Contexte::transformation() const { return etat.monde * page() * base_; }

// A negative determinant means the mapping mirrors the picture, which reverses the direction in
// which an arc is seen to turn.
bool Contexte::arcsHoraires() const { return etat.arcHoraire != ((page() * base_).determinant() < 0); }

void Contexte::changerFenetre(std::optional<QPointF> origine, std::optional<QSizeF> etendue)
{
    if (origine)
        etat.origineFenetre = *origine;
    // A zero extent is ignored because `page` divides by it; the origin given with it still
    // counts.
    if (etendue && etendue->width() != 0 && etendue->height() != 0)
        etat.etendueFenetre = *etendue;
}

void Contexte::changerVue(std::optional<QPointF> origine, std::optional<QSizeF> etendue)
{
    if (origine)
        etat.origineVue = *origine;
    if (etendue && etendue->width() != 0 && etendue->height() != 0)
        etat.etendueVue = *etendue;
}

void Contexte::choisir(const ObjetGdi &objet)
{
    if (const auto *stylo = std::get_if<Stylo>(&objet))
        etat.stylo = *stylo;
    else if (const auto *pinceau = std::get_if<Pinceau>(&objet))
        etat.pinceau = *pinceau;
    else if (const auto *police = std::get_if<Police>(&objet))
        etat.police = *police;
}

void Contexte::sauver()
{
    if (pile_.size() < EtatsSauvesMax)
        pile_.push_back(etat);
}

// A negative level counts back from the last saved state, a positive one is
// the number of a saved state from the bottom of the stack.
void Contexte::restaurer(int niveau)
{
    const auto taille = int64_t(pile_.size());
    // With three saved states, -1 gives index 2, the latest, and 1 gives index 0, the oldest. The
    // sum is done in 64 bits so that no level overflows.
    const int64_t indice = niveau < 0 ? taille + niveau : int64_t(niveau) - 1;
    if (niveau == 0 || indice < 0 || indice >= taille)
        return;
    etat = pile_[size_t(indice)];
    // The restored state leaves the stack together with those saved after it.
    pile_.resize(size_t(indice));
    // The painter holds its own copy of the clip, so it must be told; pen, brush and transform are
    // handed over again at the next `peindre`.
    appliquerDecoupe();
}

void Contexte::peindre(const QPainterPath &logique, const QTransform &t, bool remplir, bool contour)
{
    if (!transformationUtilisable(t))
        return;
    QPainterPath forme = logique;
    forme.setFillRule(etat.remplissageAlterne ? Qt::OddEvenFill : Qt::WindingFill);
    peintre_.setTransform(t);
    peintre_.setBackgroundMode(etat.fondOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    peintre_.setBackground(etat.couleurFond);
    if (remplir && !etat.pinceau.nul())
        peintre_.fillPath(forme, etat.pinceau.versQt());
    if (contour && !etat.stylo.nul())
        peintre_.strokePath(forme, etat.stylo.versQt(t));
}

void Contexte::tracer(const QPainterPath &forme, bool fermee)
{
    if (dansChemin_) {
        // Mapping now fixes the shape where the current transformation puts it; a later change of
        // window or world does not move it.
        chemin_.addPath(transformation().map(forme));
        figureOuverte_ = false;
        return;
    }
    peindre(forme, transformation(), fermee, true);
}

void Contexte::prolonger(const std::vector<QPointF> &points, bool bezier)
{
    // Bézier points count by threes, two controls and an end: of 7 points, 6 are used and the last
    // is dropped.
    const size_t n = bezier ? points.size() / 3 * 3 : points.size();
    if (n == 0)
        return;
    // Outside a path the points stay logical, since `peindre` applies the transformation itself;
    // mapping them here would apply it twice.
    const QTransform t = dansChemin_ ? transformation() : QTransform();
    QPainterPath trace(etat.position);
    QPainterPath &cible = dansChemin_ ? chemin_ : trace;
    if (dansChemin_ && !figureOuverte_)
        chemin_.moveTo(t.map(etat.position));
    for (size_t i = 0; i < n; i += bezier ? 3 : 1) {
        if (bezier)
            cible.cubicTo(t.map(points[i]), t.map(points[i + 1]), t.map(points[i + 2]));
        else
            cible.lineTo(t.map(points[i]));
    }
    etat.position = points[n - 1];
    figureOuverte_ = dansChemin_;
    if (!dansChemin_)
        peindre(trace, transformation(), false, true);
}

void Contexte::deplacer(QPointF point)
{
    etat.position = point;
    figureOuverte_ = false;
}

void Contexte::commencerChemin()
{
    chemin_ = QPainterPath();
    dansChemin_ = true;
    figureOuverte_ = false;
}

void Contexte::abandonnerChemin()
{
    chemin_ = QPainterPath();
    dansChemin_ = false;
}

void Contexte::fermerFigure()
{
    if (dansChemin_)
        chemin_.closeSubpath();
    figureOuverte_ = false;
}

void Contexte::peindreChemin(bool remplir, bool contour)
{
    if (dansChemin_)
        return;
    const QTransform t = transformation();
    bool inversible = false;
    const QTransform inverse = t.inverted(&inversible);
    // `peindre` expects logical units, so the pixels are taken back through the inverse. Without
    // an inverse nothing is painted, but the path is still emptied.
    if (inversible)
        peindre(inverse.map(chemin_), t, remplir, contour);
    chemin_ = QPainterPath();
}
