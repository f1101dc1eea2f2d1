#pragma once
// The system's requests to end the program (SIGTERM at shutdown or from a
// script, SIGHUP when the terminal or session goes, SIGINT for Ctrl+C) turned
// into a Qt signal on the GUI thread. A signal handler may do almost nothing
// safely, so it only writes one byte into a pipe; the event loop reads the
// pipe through a QSocketNotifier and emits finDemandee, where the program
// may keep the child's work as any handler would.
#include <QObject>

class QSocketNotifier;

class SignauxFin : public QObject {
    Q_OBJECT
public:
    // Takes over the three signals for the life of the object; there is one
    // such object at a time.
    explicit SignauxFin(QObject *parent = nullptr);
    ~SignauxFin() override;

Q_SIGNALS:
    void finDemandee();

private:
    void lire();

    int tube_[2] = {-1, -1};
    QSocketNotifier *notificateur_ = nullptr;
};
