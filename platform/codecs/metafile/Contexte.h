#pragma once
// The drawing state a metafile plays into, as its records see it: mapping mode,
// window and viewport, world transform, selected pen, brush and font, colours
// and modes, current position, path and clipping, with a stack of saved
// states. Every shape reaches the picture through `tracer`, which paints it or,
// between the start and the end of a path, adds it to the path.
#include "platform/codecs/metafile/Objets.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <optional>
#include <vector>

struct EtatDessin {
    int modeProjection = 1; // MM_TEXT
    QPointF origineFenetre, origineVue;
    QSizeF etendueFenetre{1, 1}, etendueVue{1, 1};
    QTransform monde;
    Stylo stylo;
    Pinceau pinceau;
    Police police;
    QColor couleurTexte = Qt::black;
    QColor couleurFond = Qt::white;
    bool fondOpaque = true;
    bool remplissageAlterne = true;
    uint32_t alignementTexte = 0;
    bool arcHoraire = false;
    QPointF position;
    std::optional<QRegion> decoupe; // in pixels of the picture
};

// Whether a transformation can be used to draw: finite, invertible, and not so
// large that the picture's coordinates overflow.
bool transformationUtilisable(const QTransform &t);

class Contexte {
public:
    // base: from device units to pixels of the picture; pixelsParMm: the
    // resolution of the device, for the metric mapping modes.
    Contexte(QPainter &peintre, const QTransform &base, QSizeF pixelsParMm);

    EtatDessin etat;
    QTransform transformation() const; // logical units to pixels of the picture
    const QTransform &base() const { return base_; }
    void changerFenetre(std::optional<QPointF> origine, std::optional<QSizeF> etendue);
    void changerVue(std::optional<QPointF> origine, std::optional<QSizeF> etendue);
    // Makes a pen, brush or font the current one; other objects change nothing.
    void choisir(const ObjetGdi &objet);
    void sauver();
    void restaurer(int niveau);

    // Shapes in logical units. A closed shape is filled with the brush, then
    // outlined with the pen; an open one is only outlined.
    void tracer(const QPainterPath &forme, bool fermee);
    // Lines or Bézier segments from the current position, which moves to the
    // last point; in a path they continue the open figure.
    void prolonger(const std::vector<QPointF> &points, bool bezier);
    void deplacer(QPointF point);

    void commencerChemin();
    void finirChemin() { dansChemin_ = false; }
    void abandonnerChemin();
    void fermerFigure();
    void peindreChemin(bool remplir, bool contour);
    void decouperParChemin(int mode);

    void intersecterDecoupe(const QRectF &logique);
    void exclureDecoupe(const QRectF &logique);
    void combinerDecoupe(const QRegion &pixels, int mode);
    void decalerDecoupe(QPointF logique);

    // Text at a point in logical units, with the advance of each character
    // when the record gives them.
    void ecrire(QPointF point, const QString &texte, const std::vector<double> &avances);
    // The direction arcs are drawn in on the picture.
    bool arcsHoraires() const;

    void peindreImage(const QRectF &cible, const QImage &image, const QRectF &source);
    QPainter &peintre() { return peintre_; }
    void appliquerDecoupe();

private:
    QTransform page() const;
    QRegion versPixels(const QRectF &logique) const;
    QRegion toutLeDessin() const;
    void peindre(const QPainterPath &logique, const QTransform &t, bool remplir, bool contour);

    QPainter &peintre_;
    QTransform base_;
    QSizeF pixelsParMm_;
    std::vector<EtatDessin> pile_;
    bool dansChemin_ = false;
    bool figureOuverte_ = false;
    QPainterPath chemin_; // in pixels of the picture
};
