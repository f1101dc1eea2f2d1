#include "platform/ui/VueImage.h"

#include <QMouseEvent>
#include <QPainter>

VueImage::VueImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VueImage::imageRemplacee()
{
    if (!image_.vide())
        setFixedSize(image_.largeur(), image_.hauteur());
    update();
}

void VueImage::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    const QRect zone = evenement->rect();
    p.fillRect(zone, Qt::white);
    image_.dessiner(p, QRectF(zone & image_.rect()), zone);
}

void VueImage::mousePressEvent(QMouseEvent *evenement)
{
    Q_EMIT mouseDown(evenement->button(), evenement->position().toPoint());
}

// Qt sends moves only while a button is held: the control does not track.
void VueImage::mouseMoveEvent(QMouseEvent *evenement) { Q_EMIT mouseMove(evenement->position().toPoint()); }

void VueImage::mouseReleaseEvent(QMouseEvent *evenement) { Q_EMIT mouseUp(evenement->position().toPoint()); }

// A double click is two presses.
void VueImage::mouseDoubleClickEvent(QMouseEvent *evenement) { mousePressEvent(evenement); }
