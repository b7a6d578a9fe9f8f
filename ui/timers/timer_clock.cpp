/*
 * Reads the running and wall clocks in whole milliseconds and pairs both readers in one
 * TimerClock.
 */
#include "ui/timers/timer_clock.h"

#if defined(__linux__)
#include <ctime>
#endif

namespace velmora::ui {

using std::chrono::milliseconds;

TimerClock TimerClock::system()
{
    return {&TimerClock::systemRunning, &TimerClock::systemWall};
}

milliseconds TimerClock::systemRunning()
{
#if defined(__linux__)
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        // Part milliseconds are cut off: 2 s and 3999999 ns give 2003.
        return milliseconds(static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
    }
#endif
    // Also reached on Linux when clock_gettime fails.
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

TimerTime TimerClock::systemWall()
{
    return std::chrono::time_point_cast<milliseconds>(std::chrono::system_clock::now());
}

}  // namespace velmora::ui
