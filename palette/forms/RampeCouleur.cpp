/*
 * Rebuilds the gradient from the current width at each repaint, so the ramp still spans the widget
 * after a resize.
 */
#include "palette/forms/RampeCouleur.h"

#include <QLinearGradient>
#include <QPainter>

RampeCouleur::RampeCouleur(QWidget *parent, QColor couleur) : QWidget(parent), couleur_(couleur) {}

void RampeCouleur::paintEvent(QPaintEvent *)
{
    QLinearGradient degrade(0, 0, width(), 0);
    degrade.setColorAt(0, Qt::black);
    degrade.setColorAt(1, couleur_);
    QPainter(this).fillRect(rect(), degrade);
}
