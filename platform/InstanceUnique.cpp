#include "platform/InstanceUnique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

VerrouInstance::~VerrouInstance() = default; // the handle lives as long as the process

bool VerrouInstance::acquerir(const QString &nom)
{
    SetLastError(0);
    poignee_ = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(nom.utf16()));
    return GetLastError() != ERROR_ALREADY_EXISTS;
}

#else

namespace {

QString dossierVerrous()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    return QDir::tempPath();
}

} // namespace

VerrouInstance::~VerrouInstance() = default; // the descriptor stays open until the process ends

bool VerrouInstance::acquerir(const QString &nom)
{
    // The name may hold any character; the file is named by its digest, and
    // by the user so that two users of one machine do not block each other.
    const QByteArray empreinte = QCryptographicHash::hash(nom.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString chemin = dossierVerrous() + QStringLiteral("/zinnabel-%1-%2.lock")
                                                  .arg(QString::number(getuid()), QString::fromLatin1(empreinte));
    descripteur_ = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descripteur_ < 0)
        return true; // no lock can be made here: better a second instance than none
    return ::flock(descripteur_, LOCK_EX | LOCK_NB) == 0;
}

#endif
