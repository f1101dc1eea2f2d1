#pragma once
// The dialog's copy of the picture, shown at its own size, on which the
// colour to replace is picked: it reports the press, the moves while a
// button is held and the release, with the pointer's place in its pixels.
#include "platform/Bitmap.h"

#include <QWidget>

class ImageChoix : public QWidget {
    Q_OBJECT
public:
    explicit ImageChoix(QWidget *parent);

    Bitmap &image() { return image_; }
    const Bitmap &image() const { return image_; }
    // Call after the picture was replaced: the control takes its size.
    void imageRemplacee();

Q_SIGNALS:
    void mouseDown(QPoint position);
    void mouseMove(QPoint position);
    void mouseUp(QPoint position);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;

private:
    Bitmap image_;
};
