#pragma once
// The splash: the 693 x 277 picture shown for three seconds while the main
// window builds itself. Only its pixels of exactly the key colour RGB(0, 2, 0)
// let the desktop show through; black belongs to the picture.
#include <QImage>
#include <QWidget>

class QTimer;

class TForm8 : public QWidget {
    Q_OBJECT
public:
    TForm8();

    QImage Image;
    QTimer *Timer1;
    bool LogoTermine = false;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    void FormCreate();
    void Timer1Timer();
};
