#pragma once
// A picture shown as large as the control allows, proportions kept, centred
// on a light background; the original and the page side by side.
#include <QImage>
#include <QWidget>

class ImageAjustee : public QWidget {
public:
    explicit ImageAjustee(QWidget *parent = nullptr);
    void montrer(const QImage &image);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QImage image_;
};
