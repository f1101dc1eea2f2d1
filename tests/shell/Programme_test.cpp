// The program as a process: a second start while one runs ends at once.
#include "tests/support/Outils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The runtime folder, the lock folder and the configuration all lie under `runtime`, so processes
// started with the same path meet on the same lock instead of one from the user's session. Returns
// without waiting for the start; `parent` owns the process.
QProcess *demarrer(const QString &runtime, QObject *parent)
{
    auto *p = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("ZINNA_DOSSIER_VERROUS"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime + QStringLiteral("/config"));
    p->setProcessEnvironment(env);
    // With stderr merged into stdout, the one readAll() of the test covers both.
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral(ZINNA_PROGRAM_DIR "/zinna"), {});
    return p;
}

// True once some process holds an advisory lock on a file of the folder.
bool verrouPris(const QString &dossier)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray table = locks.readAll();
    const QFileInfoList fichiers = QDir(dossier).entryInfoList({QStringLiteral("*.lock")}, QDir::Files);
    for (const QFileInfo &f : fichiers) {
        struct stat s {};
        // /proc/locks names a file as major:minor:inode, so inode 1234 is sought as ":1234 "; the
        // colon and the space keep 51234 and 12345 from matching. The device is not compared.
        if (::stat(QFile::encodeName(f.absoluteFilePath()).constData(), &s) == 0
            && table.contains(QByteArray(":") + QByteArray::number(qulonglong(s.st_ino)) + ' '))
            return true;
    }
    return false;
}

} // namespace

TEST(Programme, secondInstanceEndsAtOnceWithStatusZero)
{
    QTemporaryDir runtime;
    QObject parent;
    QProcess *premier = demarrer(runtime.path(), &parent);
    ASSERT_TRUE(premier->waitForStarted());
    QElapsedTimer chrono;
    chrono.start();
    // waitForStarted() only tells that the process exists. Without this wait the second start
    // could take the lock before the first.
    while (!verrouPris(runtime.path()) && chrono.elapsed() < 20000)
        QThread::msleep(20);
    ASSERT_TRUE(verrouPris(runtime.path()));

    QProcess *second = demarrer(runtime.path(), &parent);
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(second->readAll(), QByteArray());
    EXPECT_EQ(premier->state(), QProcess::Running);

    premier->kill();
    // Waits for the process to be gone, and its lock with it, before the third start.
    premier->waitForFinished();
    // The system freed the killed instance's lock: a new start runs.
    QProcess *troisieme = demarrer(runtime.path(), &parent);
    // False means still running after 1.5 s.
    EXPECT_FALSE(troisieme->waitForFinished(1500));
    troisieme->kill();
    troisieme->waitForFinished();
}
