#include "platform/ui/VueImage.h"

#include "platform/valeurs/BitmapQt.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

VueImage::VueImage(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void VueImage::imageRemplacee()
{
    if (!image_.vide())
        setFixedSize(image_.largeur(), image_.hauteur());
    update();
}

// On a screen scaled by a whole number each picture pixel is a square of
// screen pixels. Between whole numbers the picture is smoothed, or its
// outlines would come out one pixel thicker here and there; the smoothing
// only softens an edge, one screen pixel wide, never a whole area. It reads
// one pixel around the part repainted, so that a partial repaint joins its
// surroundings without a seam.
void VueImage::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    const QRect zone = evenement->rect();
    p.fillRect(zone, Qt::white);
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio))
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(zone);
    const QRect source = zone.adjusted(-1, -1, 1, 1) & rectangleDe(image_);
    dessiner(image_, p, QRectF(source), source);
}

QPoint pixelSous(QPointF position) { return {int(std::floor(position.x())), int(std::floor(position.y()))}; }

void VueImage::mousePressEvent(QMouseEvent *evenement)
{
    Q_EMIT mouseDown(evenement->button(), pixelSous(evenement->position()));
}

// Qt sends moves only while a button is held: the control does not track.
void VueImage::mouseMoveEvent(QMouseEvent *evenement) { Q_EMIT mouseMove(pixelSous(evenement->position())); }

void VueImage::mouseReleaseEvent(QMouseEvent *evenement) { Q_EMIT mouseUp(pixelSous(evenement->position())); }

// A double click is two presses.
void VueImage::mouseDoubleClickEvent(QMouseEvent *evenement) { mousePressEvent(evenement); }
