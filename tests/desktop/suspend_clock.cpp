// What a process sees of a suspend, for the desktop tests: loaded before the
// program (LD_PRELOAD), it moves CLOCK_REALTIME and CLOCK_BOOTTIME on by the
// seconds in the file named by VELMORA_SLEPT_FILE, and leaves CLOCK_MONOTONIC (and
// with it every QTimer) where it is. libfaketime cannot do this: it moves every
// clock together, or with FAKETIME_DONT_FAKE_MONOTONIC the wall clock alone, which
// is a clock step, not a sleep.
//
// The file is read again at most every 20 ms of the monotonic clock.

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fstream>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec*);

constexpr long long kNano = 1000000000LL;
constexpr long long kReadEvery = 20000000LL;

ClockGetTime realClock()
{
    // dlsym gives a function as an object pointer: the one way to reach the next definition.
    static const auto real =
        reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));  // NOLINT(*-reinterpret-cast)
    return real;
}

// The process's one sleep: every thread reads the same clocks.
class Sleep {
public:
    static Sleep& ofProcess()
    {
        static Sleep sleep;
        return sleep;
    }

    long long nanoseconds()
    {
        thread_local bool reading = false;
        timespec mono{};
        if (reading || realClock()(CLOCK_MONOTONIC, &mono) != 0) {
            return slept_.load();
        }
        const long long at = mono.tv_sec * kNano + mono.tv_nsec;
        if (at - readAt_.load() >= kReadEvery) {
            readAt_.store(at);
            reading = true;
            const char* path = std::getenv("VELMORA_SLEPT_FILE");  // NOLINT(concurrency-mt-unsafe): read only
            long long seconds = 0;
            if (path != nullptr && std::ifstream(path) >> seconds) {
                slept_.store(seconds * kNano);
            }
            reading = false;
        }
        return slept_.load();
    }

private:
    std::atomic<long long> slept_{0};
    std::atomic<long long> readAt_{-kReadEvery};
};

bool sleeps(clockid_t id)
{
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE || id == CLOCK_BOOTTIME
           || id == CLOCK_REALTIME_ALARM || id == CLOCK_BOOTTIME_ALARM;
}

}  // namespace

// The C library's own parameter names, reserved ones, so that the definition
// matches its declaration.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" int clock_gettime(clockid_t __clock_id, timespec* __tp)
{
    const int result = realClock()(__clock_id, __tp);
    if (result == 0 && sleeps(__clock_id)) {
        const long long ns = __tp->tv_sec * kNano + __tp->tv_nsec + Sleep::ofProcess().nanoseconds();
        __tp->tv_sec = ns / kNano;
        __tp->tv_nsec = ns % kNano;
    }
    return result;
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
