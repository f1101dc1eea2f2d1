#include "platform/systeme/InstanceUnique.h"

#include "platform/systeme/DossiersUtilisateur.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include "platform/systeme/DossierPrive.h"
#include "platform/valeurs/Erreur.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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

QString dossierVerrous(const QString &runtime, const QString &cache)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(runtime).constData(), &etat) == 0 && S_ISDIR(etat.st_mode)
        && etat.st_uid == ::getuid() && (etat.st_mode & 077) == 0)
        return runtime;
    if (cache.isEmpty())
        return {};
    const QString dossier = cache + u'/' + NomDossierZinnabel;
    try {
        preparerDossierPrive(dossier);
    } catch (const Erreur &) {
        return {};
    }
    return dossier;
}

// The home of the user database, not $HOME: two sessions of one user, one
// with its environment changed, must find the same lock. A user the database
// does not know falls back on the environment's home.
QString dossierVerrousUtilisateur()
{
    const QString impose = qEnvironmentVariable("ZINNA_DOSSIER_VERROUS");
    if (!impose.isEmpty())
        return dossierVerrous(impose, {});
    const struct passwd *compte = ::getpwuid(::getuid());
    const QString accueil =
        compte && compte->pw_dir && *compte->pw_dir ? QFile::decodeName(compte->pw_dir) : QDir::homePath();
    return dossierVerrous(QStringLiteral("/run/user/%1").arg(::getuid()), accueil + QStringLiteral("/.cache"));
}

namespace {

void signaler(const char *raison)
{
    std::fprintf(stderr, "ZINNABEL : %s ; le programme démarre sans verrou d'instance.\n", raison);
}

} // namespace

VerrouInstance::~VerrouInstance() = default; // the descriptor stays open until the process ends

bool VerrouInstance::acquerir(const QString &nom) { return acquerir(nom, dossierVerrousUtilisateur()); }

bool VerrouInstance::acquerir(const QString &nom, const QString &dossier)
{
    if (dossier.isEmpty()) {
        signaler("aucun dossier privé pour le verrou");
        return true;
    }
    // The name may hold any character; the file is named by its digest, and
    // by the user so that two users of one machine do not block each other.
    const QByteArray empreinte = QCryptographicHash::hash(nom.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString chemin =
        dossier
        + QStringLiteral("/zinnabel-%1-%2.lock").arg(QString::number(::getuid()), QString::fromLatin1(empreinte));
    descripteur_ = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descripteur_ < 0) {
        signaler(std::strerror(errno));
        return true;
    }
    if (::flock(descripteur_, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    signaler(std::strerror(errno));
    return true;
}

#endif
