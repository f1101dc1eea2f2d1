/*
 * Keeps a copy of the picture and scales it afresh at each repaint, so it follows the control's
 * size.
 */
#include "createur/forms/ImageAjustee.h"

#include <QPainter>

ImageAjustee::ImageAjustee(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(240, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageAjustee::montrer(const QImage &image)
{
    image_ = image;
    update();
}

void ImageAjustee::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xEE, 0xEB, 0xE4));
    if (image_.isNull())
        return;
    // Leaves at least 4 pixels around: in a 408 x 308 control, an 800 x 400 picture is drawn 400 x
    // 200.
    const QSize taille = image_.size().scaled(size() - QSize(8, 8), Qt::KeepAspectRatio);
    const QRect cible(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(cible, image_);
}
