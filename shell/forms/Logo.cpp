#include "shell/forms/Logo.h"

#include "platform/textes/Textes.h"
#include "platform/ui/Ecran.h"
#include "resources/Artwork.h"
#include "shell/Placement.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TForm8::TForm8() : Timer1(new QTimer(this))
{
    // A top-most window without a frame, shaped by the key colour: today's
    // desktops no longer let a program draw straight onto the screen.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(Textes::Produit); // a window without a title
    connect(Timer1, &QTimer::timeout, this, &TForm8::Timer1Timer);
    FormCreate();
}

void TForm8::FormCreate()
{
    Timer1->stop();
    Timer1->setInterval(3000);
    // The shape is cut in window pixels, from the picture at one pixel to a
    // pixel; the picture shown has the screen's own pixels.
    QScreen *ecran = QGuiApplication::primaryScreen();
    Image = Artwork::splash(ratioEcran());
    setFixedSize(Artwork::TailleSplash);
    setMask(QBitmap::fromImage(masqueCouleurCle(Artwork::splash(), CouleurCle)));
    move(centrerSurEcran(ecran->geometry().size(), Artwork::TailleSplash));
    show();
    LogoTermine = false;
    Timer1->start();
}

void TForm8::Timer1Timer() { LogoTermine = true; }

void TForm8::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, Image);
}
