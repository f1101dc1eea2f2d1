#pragma once
// The lock that keeps the program to one running copy per user.
#include <QString>

// A system-wide lock named by a text, held for the life of the process. The
// system frees it when the process ends, however it ends, so a crash never
// blocks the next start. On Linux it is an advisory lock on a file of the
// user's runtime folder (without one, of the folder "zinnabel" of the user's
// cache, made readable and writable by the user alone); on Windows a named
// mutex.
class VerrouInstance {
public:
    VerrouInstance() = default;
    VerrouInstance(const VerrouInstance &) = delete;
    VerrouInstance &operator=(const VerrouInstance &) = delete;
    ~VerrouInstance();

    // True when this process now holds the lock; false when another holds it.
    bool acquerir(const QString &nom);

private:
#ifdef Q_OS_WIN
    void *poignee_ = nullptr;
#else
    int descripteur_ = -1;
#endif
};
