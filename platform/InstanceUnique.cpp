#include "platform/InstanceUnique.h"

#include "platform/DossiersUtilisateur.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The lock lives where no other user can make or hold its file: the user's
// runtime folder, else a folder of the user's cache that only they may
// write. A lock file in a shared folder such as /tmp could be made first by
// someone else, who would then keep the program from starting.
QString dossierVerrous()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QString dossier = cache + u'/' + NomDossierZinnabel;
    if (!QDir().mkpath(dossier)
        || !QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    const QFileInfo info(dossier);
    if (info.ownerId() != getuid() || info.isSymLink())
        return {};
    return dossier;
}

} // namespace

VerrouInstance::~VerrouInstance() = default; // the descriptor stays open until the process ends

bool VerrouInstance::acquerir(const QString &nom)
{
    const QString dossier = dossierVerrous();
    if (dossier.isEmpty())
        return true; // no safe place for a lock: better a second instance than none
    // The name may hold any character; the file is named by its digest, and
    // by the user so that two users of one machine do not block each other.
    const QByteArray empreinte = QCryptographicHash::hash(nom.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString chemin = dossier + QStringLiteral("/zinnabel-%1-%2.lock")
                                         .arg(QString::number(getuid()), QString::fromLatin1(empreinte));
    descripteur_ = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descripteur_ < 0)
        return true; // no lock can be made here: better a second instance than none
    return ::flock(descripteur_, LOCK_EX | LOCK_NB) == 0;
}

#endif
