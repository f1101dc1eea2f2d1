#pragma once
// The colour editor's selection frame `Curseur`: a 17 x 17 square outline in
// red, two pixels wide, without fill, three pixels outside the selected square
// of the grid. Presses go through it to the grid below.
#include <QWidget>

class CadreCurseur : public QWidget {
    Q_OBJECT
public:
    explicit CadreCurseur(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *evenement) override;
};
