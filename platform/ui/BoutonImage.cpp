/*
 * Turns Qt's mouse events into the two signals, with the position rounded to whole pixels.
 */
#include "platform/ui/BoutonImage.h"

#include <QMouseEvent>

BoutonImage::BoutonImage(QWidget *parent, const QString &bulle) : ImageFixe(parent)
{
    setToolTip(bulle);
    setCursor(Qt::PointingHandCursor);
}

void BoutonImage::mousePressEvent(QMouseEvent *evenement) { Q_EMIT mouseDown(evenement->position().toPoint()); }

void BoutonImage::mouseReleaseEvent(QMouseEvent *evenement) { Q_EMIT mouseUp(evenement->position().toPoint()); }

// Qt sends a double click in place of the second press; passing it on gives quick clicks a
// mouseDown each.
void BoutonImage::mouseDoubleClickEvent(QMouseEvent *evenement) { mousePressEvent(evenement); }
