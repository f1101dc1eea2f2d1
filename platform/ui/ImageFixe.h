#pragma once
// A picture drawn at its own size; the backdrop and the button pictures.
#include <QImage>
#include <QWidget>

class ImageFixe : public QWidget {
    Q_OBJECT
public:
    explicit ImageFixe(QWidget *parent = nullptr) : QWidget(parent) {}
    void fixerImage(const QImage &image);
    const QImage &image() const { return image_; }

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QImage image_;
};
