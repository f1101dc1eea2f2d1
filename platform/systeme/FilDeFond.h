#pragma once
// A thread that works for later, never for what the user waits on now: the
// system gives it the CPU after the threads of the same program that answer
// the user. On Linux a thread has a nice value of its own; Qt's priorities
// change nothing for ordinary threads there, and its lowest one (idle) would
// let a busy machine starve the thread altogether.
#include <sys/resource.h>
#include <unistd.h>

inline void passerAuFond()
{
    constexpr int GentillesseDuFond = 10;
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), GentillesseDuFond);
}
