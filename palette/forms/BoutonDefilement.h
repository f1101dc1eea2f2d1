#pragma once
// A scroll button of the palette window: a flat tool button that reports the
// press and the release of any mouse button (a right press scrolls as a left
// one does) and looks pressed while it is held. Qt gives the release to the
// button that got the press, wherever the pointer then is.
#include <QToolButton>

class BoutonDefilement : public QToolButton {
    Q_OBJECT
public:
    explicit BoutonDefilement(QWidget *parent);

Q_SIGNALS:
    void mouseDown();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;
};
