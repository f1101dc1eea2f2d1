#pragma once
// A picture control that reports the press and the release of any mouse
// button with the pointer's place in its own pixels. Qt gives the release to
// the control that got the press, wherever the pointer then is.
#include "platform/ui/ImageFixe.h"

class BoutonImage : public ImageFixe {
    Q_OBJECT
public:
    BoutonImage(QWidget *parent, const QString &bulle);

Q_SIGNALS:
    void mouseDown(QPoint position);
    void mouseUp(QPoint position);

protected:
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;
};
