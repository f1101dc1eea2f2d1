/*
 * Paints a black rectangle and then the colour inset by one pixel; together they cover the whole
 * widget, as WA_OpaquePaintEvent requires, and setting an equal colour skips the repaint.
 */
#include "replace/forms/Echantillon.h"

#include <QPainter>

Echantillon::Echantillon(QWidget *parent, Couleur couleur) : QWidget(parent), couleur_(couleur)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Echantillon::fixerCouleur(Couleur couleur)
{
    if (couleur == couleur_)
        return;
    couleur_ = couleur;
    update();
}

void Echantillon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor::fromRgb(couleur_.versQRgb()));
}
