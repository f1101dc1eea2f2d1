#pragma once
// The keyboard's aim: a thick dark ring with a white one inside it, seen on
// any colour, drawn over what it points at and letting the pointer through.
// Round on the drawing, a rounded frame around a button or a row of them.
#include <QWidget>

class Anneau : public QWidget {
    Q_OBJECT
public:
    enum class Forme { Rond, Cadre };
    Anneau(QWidget *parent, Forme forme);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    Forme forme_;
};
