#include "platform/ui/ImageFixe.h"

#include <QPainter>
#include <QPaintEvent>

void ImageFixe::fixerImage(const QImage &image)
{
    image_ = image;
    setFixedSize(image_.size());
    update();
}

void ImageFixe::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    p.drawImage(evenement->rect(), image_, evenement->rect());
}
