#pragma once
// Driving windows in form tests: modal windows and the desktop's handler of
// addresses.
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QWidget;

// Runs `agir` on the next modal window once it shows, while `ouvrir` waits in
// it; a window still open after ten seconds is closed so the test cannot
// hang. Returns the window acted on, or nullptr when none showed.
QWidget *pendantModale(const std::function<void()> &ouvrir, const std::function<void(QWidget *)> &agir);

// Takes the place of the desktop's handler of addresses: install it with
// QDesktopServices::setUrlHandler(scheme, &capteur, "ouvrir").
class CapteurUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void ouvrir(const QUrl &url) { urls.append(url); }
};
