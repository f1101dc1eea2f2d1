#pragma once
// The lock that keeps the program to one running copy per user.
#include <QString>

// A system-wide lock named by a text, held for the life of the process. The
// system frees it when the process ends, however it ends, so a crash never
// blocks the next start. On Linux it is an advisory lock on a file of the
// user's lock folder (dossierVerrous below); on Windows a named mutex.
class VerrouInstance {
public:
    VerrouInstance() = default;
    VerrouInstance(const VerrouInstance &) = delete;
    VerrouInstance &operator=(const VerrouInstance &) = delete;
    ~VerrouInstance();

    // False only when another process holds the lock. True when this process
    // now holds it, and also when no lock can be taken here (no safe folder,
    // a file system without locks such as a home on a network share without
    // its lock service): the program had better start twice than never, and
    // says so on the error output.
    bool acquerir(const QString &nom);
#ifndef Q_OS_WIN
    // The same with the lock file in `dossier` (none when it is empty).
    bool acquerir(const QString &nom, const QString &dossier);
#endif

private:
#ifdef Q_OS_WIN
    void *poignee_ = nullptr;
#else
    int descripteur_ = -1;
#endif
};

#ifndef Q_OS_WIN
// The folder for the locks of the user running the program, the same for
// every session of that user whatever their environment: the system's
// runtime folder of the user, /run/user/<uid>, else the cache folder of the
// home the user database gives (see dossierVerrous). A test harness that runs
// several copies of the program side by side names a folder of its own for
// each in ZINNA_DOSSIER_VERROUS, which no session sets.
QString dossierVerrousUtilisateur();

// Where no other user can make or hold a lock file: `runtime` when it is a
// real folder of the user's own closed to others; else the folder "zinnabel"
// of `cache`, made when missing and closed to others. Empty when neither can
// be used (a symbolic link in place, a folder of another user); nothing is
// changed through a link. A lock file in a shared folder such as /tmp could
// be made first by someone else, who would then keep the program from
// starting.
QString dossierVerrous(const QString &runtime, const QString &cache);
#endif
