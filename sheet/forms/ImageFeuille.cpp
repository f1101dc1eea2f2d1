/*
 * Paints one bitmap, unscaled, in a widget of its size and passes mouse presses on as a signal in
 * widget coordinates.
 */
#include "sheet/forms/ImageFeuille.h"

#include <QMouseEvent>
#include <QPainter>

ImageFeuille::ImageFeuille(QWidget *parent) : QWidget(parent)
{
    // Qt then erases nothing before a paint, so paintEvent must cover the whole zone itself, hence
    // its white fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageFeuille::imageRemplacee()
{
    if (!image_.vide())
        setFixedSize(image_.largeur(), image_.hauteur());
    update();
}

void ImageFeuille::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    const QRect zone = evenement->rect();
    p.fillRect(zone, Qt::white);
    image_.dessiner(p, QRectF(zone & image_.rect()), zone);
}

void ImageFeuille::mousePressEvent(QMouseEvent *evenement)
{
    Q_EMIT sourisEnfoncee(evenement->button(), evenement->position().toPoint());
}

// A double click is two presses.
void ImageFeuille::mouseDoubleClickEvent(QMouseEvent *evenement) { mousePressEvent(evenement); }
