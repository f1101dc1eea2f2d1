#pragma once
// The picture holder: never shown, it holds the released and pressed looks
// of the eleven toolbar buttons and of the maker's logo.
#include <QImage>
#include <QWidget>
#include <array>

class TForm7 : public QWidget {
    Q_OBJECT
public:
    TForm7();
    void FormCreate();

    // Index 0 is Image1A / Image1B (Menu1), index 10 is Image11A / Image11B (Menu11).
    std::array<QImage, 11> ImageA;
    std::array<QImage, 11> ImageB;
    QImage VorelundA;
    QImage VorelundB;
};
