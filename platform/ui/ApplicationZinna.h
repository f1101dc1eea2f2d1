#pragma once
// The application object of both programs. It is the program's one error
// boundary: an error that escapes an event handler ends that handler and
// shows the general error box, and the program goes on with the next event.
// It also makes Qt's own dialogs (file, colour, print and their questions)
// speak French.
#include <QApplication>
#include <QByteArray>
#include <functional>

class QWidget;

class ApplicationZinna : public QApplication {
public:
    ApplicationZinna(int &argc, char **argv);
    bool notify(QObject *destinataire, QEvent *evenement) override;
};

// Loads Qt's French translations into `application` and makes French the
// default language of numbers and dates; done by ApplicationZinna itself.
void chargerTraductionsQt(QCoreApplication &application);

// Runs one step (a window's creation handler) inside the same boundary: an
// error skips the rest of the step and is shown, and start-up goes on.
void executerProtege(const std::function<void()> &etape);

// The Qt platforms the program asks for, from the user's choice and the
// session's displays: in a Wayland session that also offers an X server
// (XWayland), X first, so that the places the program gives its windows
// (splash, palette window, the palette's kept place) are honoured, which a
// Wayland compositor does not do; Wayland itself when X cannot be reached (a
// stale DISPLAY, an XWayland that fails to start). Empty when the user chose a
// platform or there is no such choice to make: Qt then picks, and on Wayland
// alone the compositor places the windows.
QByteArray plateformeGraphique(const QByteArray &choixUtilisateur, const QByteArray &affichageWayland,
                               const QByteArray &affichageX);

// Shows the main window over the whole screen, above any panel (the panel
// shows again when the program ends). Straight on Wayland no window can ask
// to stand above a full-screen one, so the palette window would be out of
// sight: there the main window is maximised instead, and the compositor
// keeps the palette window above it.
void montrerEnGrand(QWidget &fenetre);
