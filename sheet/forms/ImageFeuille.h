#pragma once
// A picture control: shows one bitmap at its own size. The sheet and the undo
// copy of the main window are two of them.
#include "platform/Bitmap.h"

#include <QWidget>

class ImageFeuille : public QWidget {
    Q_OBJECT
public:
    explicit ImageFeuille(QWidget *parent = nullptr);

    Bitmap &image() { return image_; }
    const Bitmap &image() const { return image_; }
    // Call after the picture was replaced: the control takes the picture's
    // size (an empty picture keeps the previous size on screen) and repaints.
    void imageRemplacee();

Q_SIGNALS:
    void sourisEnfoncee(Qt::MouseButton bouton, QPoint position);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;

private:
    Bitmap image_;
};
