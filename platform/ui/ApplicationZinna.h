#pragma once
// The application object. It is the program's one error boundary: an error
// that escapes an event handler ends that handler and shows the general error
// box, and the program goes on with the next event.
#include <QApplication>
#include <functional>

class ApplicationZinna : public QApplication {
public:
    ApplicationZinna(int &argc, char **argv);
    bool notify(QObject *destinataire, QEvent *evenement) override;
};

// Runs one step (a window's creation handler) inside the same boundary: an
// error skips the rest of the step and is shown, and start-up goes on.
void executerProtege(const std::function<void()> &etape);
