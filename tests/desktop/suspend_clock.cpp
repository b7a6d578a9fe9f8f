// What a process sees of a suspend, for the desktop tests: loaded before the
// program (LD_PRELOAD), it moves CLOCK_REALTIME and CLOCK_BOOTTIME on by the
// seconds in the file named by VELMORA_SLEPT_FILE, and leaves CLOCK_MONOTONIC (and
// with it every QTimer) where it is. libfaketime cannot do this: it moves every
// clock together, or with FAKETIME_DONT_FAKE_MONOTONIC the wall clock alone, which
// is a clock step, not a sleep.
//
// The file is read again at most every 20 ms of the monotonic clock.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <time.h>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec*);

constexpr long long kNano = 1000000000LL;
constexpr long long kReadEvery = 20000000LL;

ClockGetTime realClock()
{
    static const auto real = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

std::atomic<long long> sleptNs{0};
std::atomic<long long> readAt{-kReadEvery};
thread_local bool reading = false;

long long slept()
{
    timespec mono{};
    if (reading || realClock()(CLOCK_MONOTONIC, &mono) != 0) {
        return sleptNs.load();
    }
    const long long at = mono.tv_sec * kNano + mono.tv_nsec;
    if (at - readAt.load() >= kReadEvery) {
        readAt.store(at);
        reading = true;
        const char* path = std::getenv("VELMORA_SLEPT_FILE");
        if (FILE* file = path != nullptr ? std::fopen(path, "r") : nullptr) {
            long long seconds = 0;
            if (std::fscanf(file, "%lld", &seconds) == 1) {
                sleptNs.store(seconds * kNano);
            }
            std::fclose(file);
        }
        reading = false;
    }
    return sleptNs.load();
}

bool sleeps(clockid_t id)
{
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE || id == CLOCK_BOOTTIME
           || id == CLOCK_REALTIME_ALARM || id == CLOCK_BOOTTIME_ALARM;
}

}  // namespace

extern "C" int clock_gettime(clockid_t id, timespec* time)
{
    const int result = realClock()(id, time);
    if (result == 0 && sleeps(id)) {
        const long long ns = time->tv_sec * kNano + time->tv_nsec + slept();
        time->tv_sec = ns / kNano;
        time->tv_nsec = ns % kNano;
    }
    return result;
}
