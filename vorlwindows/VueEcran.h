#pragma once
// The full-screen view: the picture as large as the screen allows, centred on
// black; any key or mouse button closes it.
#include <QDialog>

class Bitmap;

class VueEcran : public QDialog {
public:
    explicit VueEcran(const Bitmap &image);

    // The picture's place: scaled to the largest size that fits the area
    // with its proportions kept, and centred.
    static QRect placeImage(QSize image, QSize zone);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;

private:
    const Bitmap &image_;
};
