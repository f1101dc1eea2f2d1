// Text output: the font is chosen at its size in pixels of the picture and the
// text drawn there, turned by the escapement, so that small text stays sharp
// whatever the mapping.
#include "platform/codecs/metafile/Contexte.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <cmath>

namespace {
constexpr double HauteurParDefaut = 16; // pixels, for a font of height 0

QFont policeQt(const Police &police, double pixels)
{
    QFont f(police.nom.isEmpty() ? QStringLiteral("Sans") : police.nom);
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    // The font is measured at the wanted size, then shrunk in proportion: 20 pixels wanted with a
    // measured cell of 25 gives 16, whose cell is about 20.
    if (police.hauteur > 0) { // cell height: the character height is smaller
        const QFontMetricsF m(f);
        const double cellule = m.ascent() + m.descent();
        if (cellule > 0)
            f.setPixelSize(std::max(1, int(std::lround(pixels * pixels / cellule))));
    }
    // A weight of zero or less means normal; others are held to the 1 to 1000 that QFont accepts.
    f.setWeight(QFont::Weight(police.graisse <= 0 ? 400 : std::clamp(police.graisse, 1, 1000)));
    f.setItalic(police.italique);
    f.setUnderline(police.souligne);
    f.setStrikeOut(police.barre);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}
} // namespace

void Contexte::ecrire(QPointF point, const QString &texte, const std::vector<double> &avances)
{
    const QTransform t = transformation();
    if (texte.isEmpty() || !transformationUtilisable(t))
        return;
    // With this bit the text starts at the current position and `point` is ignored.
    const bool suivre = etat.alignementTexte & 1;
    const QPointF depart = suivre ? etat.position : point;
    // Lengths of the mapped unit vectors, so a rotation in the mapping does not change the scales.
    const double echelleX = std::hypot(t.m11(), t.m12());
    const double echelleY = std::hypot(t.m21(), t.m22());
    const double hauteur = etat.police.hauteur == 0 ? HauteurParDefaut : std::abs(etat.police.hauteur) * echelleY;
    const QPaintDevice *d = peintre_.device();
    // Skips text under one pixel high, a height that is not a number, and a height above four
    // times the picture's longer side (1200 pixels for 300 x 200).
    if (!(hauteur >= 1) || hauteur > 4.0 * std::max(d->width(), d->height()))
        return;
    const QFont police = policeQt(etat.police, hauteur);
    const QFontMetricsF m(police);
    // The advances serve only when there is exactly one for each UTF-16 unit; otherwise the font's
    // own widths are used.
    const bool parCaractere = avances.size() == size_t(texte.size());
    double largeur = 0;
    for (size_t i = 0; parCaractere && i < avances.size(); ++i)
        largeur += avances[i] * echelleX;
    if (!parCaractere)
        largeur = m.horizontalAdvance(texte);

    // Horizontally 2 ends the text at the point and 6 centres it. Vertically 0 puts the top of the
    // cell there, 8 the bottom, and other values the baseline. Since y grows downwards, the top
    // case moves the baseline down by the ascent.
    const uint32_t horizontal = etat.alignementTexte & 6, vertical = etat.alignementTexte & 24;
    const double x0 = horizontal == 2 ? -largeur : horizontal == 6 ? -largeur / 2 : 0;
    const double ligneDeBase = vertical == 0 ? m.ascent() : vertical == 8 ? -m.descent() : 0;
    // Only the starting point goes through the mapping. Font size and widths are already in
    // pixels, and keeping the full transformation would scale them twice.
    QTransform placement = QTransform::fromTranslate(t.map(depart).x(), t.map(depart).y());
    // Qt turns clockwise for positive angles on a y-down picture, hence the sign: 900 tenths
    // become -90 degrees.
    placement.rotate(-etat.police.echappement / 10.0);
    peintre_.setTransform(placement);
    if (etat.fondOpaque)
        peintre_.fillRect(QRectF(x0, ligneDeBase - m.ascent(), largeur, m.height()), etat.couleurFond);
    peintre_.setFont(police);
    peintre_.setPen(etat.couleurTexte);
    if (parCaractere) {
        double x = x0;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            peintre_.drawText(QPointF(x, ligneDeBase), QString(texte[i]));
            x += avances[size_t(i)] * echelleX;
        }
    } else {
        peintre_.drawText(QPointF(x0, ligneDeBase), texte);
    }
    // The width goes back to logical units: 60 pixels at scale 0.5 advance the position by 120.
    // Right-aligned and centred text leaves it at the start.
    if (suivre && echelleX > 0)
        etat.position = depart + QPointF(horizontal == 0 ? largeur / echelleX : 0, 0);
}
