#pragma once
// A picture control: shows one bitmap at its own size in window pixels (so
// magnified on a scaled screen), on white, and reports the press (with its
// button), the moves while a button is held and the release, with the
// pointer's place in the picture's pixels: the pixel the pointer is over. The main
// window's sheet and undo copy are two of them; so is the copy of the picture
// on which the "Restauration" dialog picks a colour.
#include "platform/valeurs/Bitmap.h"

#include <QWidget>

// The picture pixel under a place in the control, which on a scaled screen
// falls between whole window pixels.
QPoint pixelSous(QPointF position);

class VueImage : public QWidget {
    Q_OBJECT
public:
    explicit VueImage(QWidget *parent = nullptr);

    Bitmap &image() { return image_; }
    const Bitmap &image() const { return image_; }
    // Call after the picture was replaced: the control takes the picture's
    // size (an empty picture keeps the previous size on screen) and repaints.
    void imageRemplacee();

Q_SIGNALS:
    void mouseDown(Qt::MouseButton bouton, QPoint position);
    void mouseMove(QPoint position);
    void mouseUp(QPoint position);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;

private:
    Bitmap image_;
};
