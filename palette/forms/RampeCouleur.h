#pragma once
// A fixed colour ramp of the colour editor: a linear blend from black at the
// left to one pure colour at the right. Decoration only.
#include <QColor>
#include <QWidget>

class RampeCouleur : public QWidget {
    Q_OBJECT
public:
    RampeCouleur(QWidget *parent, QColor couleur);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QColor couleur_;
};
