/*
 * Shows a picture with the widget fixed to its size, so that mouse positions are pixel
 * coordinates; after writing through image(), imageRemplacee must run to restore that match.
 */
#include "replace/forms/ImageChoix.h"

#include <QMouseEvent>
#include <QPainter>

ImageChoix::ImageChoix(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void ImageChoix::imageRemplacee()
{
    setFixedSize(image_.largeur(), image_.hauteur());
    update();
}

void ImageChoix::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    const QRect zone = evenement->rect();
    p.fillRect(zone, Qt::white);
    image_.dessiner(p, QRectF(zone & image_.rect()), zone);
}

void ImageChoix::mousePressEvent(QMouseEvent *evenement)
{
    Q_EMIT mouseDown(evenement->position().toPoint());
}

// Without mouse tracking, moves come only while a button is held; they continue outside the
// widget, so a position can be negative or past the picture.
void ImageChoix::mouseMoveEvent(QMouseEvent *evenement)
{
    Q_EMIT mouseMove(evenement->position().toPoint());
}

void ImageChoix::mouseReleaseEvent(QMouseEvent *evenement)
{
    Q_EMIT mouseUp(evenement->position().toPoint());
}
