// The signals that end a program reach the event loop as one Qt signal, and
// only through it: the process goes on until the program decides to end.
#include "platform/systeme/SignauxFin.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <gtest/gtest.h>

TEST(SignauxFin, eachEndingSignalIsOneRequestOnTheEventLoop)
{
    const SignauxFin signaux;
    int demandes = 0;
    QObject::connect(&signaux, &SignauxFin::finDemandee, [&] { ++demandes; });
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        demandes = 0;
        // Two signals before the loop comes round are one request.
        ASSERT_EQ(::raise(signal), 0);
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_EQ(demandes, 0) << "nothing runs inside the signal handler";
        for (QDeadlineTimer fin(10000); demandes == 0 && !fin.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QCoreApplication::processEvents();
        EXPECT_EQ(demandes, 1);
    }
}
