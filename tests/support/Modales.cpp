/*
 * Acts on a modal window from a timer, because the call that opens the window does not return
 * before it closes.
 */
#include "tests/support/Modales.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

QWidget *pendantModale(const std::function<void()> &ouvrir, const std::function<void(QWidget *)> &agir)
{
    QWidget *avant = QApplication::activeModalWidget();
    QWidget *vue = nullptr;
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        if (!vue && modale && modale != avant && modale->isVisible()) {
            // Set before agir runs, so that an event loop inside agir cannot start it a second
            // time.
            vue = modale;
            agir(modale);
        }
    });
    sonde.start(20);
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] {
        if (QWidget *modale = QApplication::activeModalWidget())
            modale->close();
    });
    garde.start(10000);
    ouvrir();
    return vue;
}
