#include "platform/ui/ImageFixe.h"

#include <QPaintEvent>
#include <QPainter>

void ImageFixe::fixerImage(const QImage &image)
{
    image_ = image;
    // A picture drawn for a high-density screen covers its size in pixels of
    // the window, not in its own.
    setFixedSize(image_.deviceIndependentSize().toSize());
    update();
}

void ImageFixe::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    p.setClipRegion(evenement->region());
    p.drawImage(QPoint(0, 0), image_);
}
