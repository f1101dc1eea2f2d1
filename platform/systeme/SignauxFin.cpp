#include "platform/systeme/SignauxFin.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array SignauxTraites{SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, for the handler; -1 when no object listens.
volatile sig_atomic_t descripteurEcriture = -1;

extern "C" void signalRecu(int)
{
    const int erreur = errno; // the interrupted code may be about to read it
    const char octet = 1;
    const int fd = descripteurEcriture;
    if (fd >= 0) {
        const ssize_t ecrit = ::write(fd, &octet, 1);
        static_cast<void>(ecrit); // a full pipe already holds a request
    }
    errno = erreur;
}

void installer(void (*gestionnaire)(int))
{
    struct sigaction action {};
    action.sa_handler = gestionnaire;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : SignauxTraites)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

SignauxFin::SignauxFin(QObject *parent) : QObject(parent)
{
    if (::pipe2(tube_, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe: the signals keep their default, which ends the program
    notificateur_ = new QSocketNotifier(tube_[0], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &SignauxFin::lire);
    descripteurEcriture = tube_[1];
    installer(signalRecu);
}

SignauxFin::~SignauxFin()
{
    if (tube_[0] < 0)
        return;
    installer(SIG_DFL);
    descripteurEcriture = -1;
    ::close(tube_[0]);
    ::close(tube_[1]);
}

// Several signals before the loop came round are one request.
void SignauxFin::lire()
{
    char octets[64];
    while (::read(tube_[0], octets, sizeof octets) > 0) {}
    Q_EMIT finDemandee();
}
