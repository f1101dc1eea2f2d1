/*
 * Turns mouse events straight into signals, without QToolButton's own click handling.
 */
#include "palette/forms/BoutonDefilement.h"

BoutonDefilement::BoutonDefilement(QWidget *parent) : QToolButton(parent) {}

void BoutonDefilement::mousePressEvent(QMouseEvent *)
{
    setDown(true);
    Q_EMIT mouseDown();
}

void BoutonDefilement::mouseReleaseEvent(QMouseEvent *)
{
    setDown(false);
    Q_EMIT mouseUp();
}

// Qt sends this instead of the second quick press.
void BoutonDefilement::mouseDoubleClickEvent(QMouseEvent *evenement) { mousePressEvent(evenement); }
