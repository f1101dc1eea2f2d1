#pragma once
// Time spent by the calling thread on the processor, as a std::chrono clock:
// other programs on a busy machine then delay a round without counting in it.
// Every code measured with it runs on the calling thread.
#include <chrono>
#include <cstdint>
#include <ctime>

struct HorlogeProcesseur {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<HorlogeProcesseur, duration>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
    }
};
