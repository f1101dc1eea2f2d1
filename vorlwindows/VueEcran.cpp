#include "vorlwindows/VueEcran.h"

#include "platform/valeurs/Bitmap.h"
#include "platform/valeurs/BitmapQt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

VueEcran::VueEcran(const Bitmap &image) : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint), image_(image)
{
    setModal(true);
    setCursor(Qt::BlankCursor);
    // Without a window manager a full-screen state alone does not resize the
    // window: it is given the screen's size as well.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    setWindowState(Qt::WindowFullScreen);
}

QRect VueEcran::placeImage(QSize image, QSize zone)
{
    if (image.isEmpty() || zone.isEmpty())
        return {};
    const QSize taille = image.scaled(zone, Qt::KeepAspectRatio);
    return {QPoint((zone.width() - taille.width()) / 2, (zone.height() - taille.height()) / 2), taille};
}

void VueEcran::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::black);
    const QRect cible = placeImage(rectangleDe(image_).size(), size());
    if (cible.isEmpty())
        return;
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    dessiner(image_, peintre, cible, rectangleDe(image_));
}

// A key still held from the main window repeats here: only a new press closes.
void VueEcran::keyPressEvent(QKeyEvent *evenement)
{
    evenement->accept();
    if (!evenement->isAutoRepeat())
        accept();
}

void VueEcran::mousePressEvent(QMouseEvent *evenement)
{
    evenement->accept();
    accept();
}
