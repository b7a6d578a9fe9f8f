#pragma once
// The two clocks a running timer needs. While Velmora runs, a timer counts on the
// running clock, which goes on while the computer sleeps and which no change of
// the system's date and time can step; the wall clock only carries a timer across
// a restart, in the state file. The keeper takes the clocks as a parameter, so
// that tests step the wall clock and sleep the computer by hand.

#include <chrono>
#include <functional>

#include "ui/timers/timer_list.h"

namespace velmora::ui {

struct TimerClock {
    // Milliseconds from some start of the running clock's own.
    std::function<std::chrono::milliseconds()> running;
    // The date and time the system is set to.
    std::function<TimerTime()> wall;

    // On Linux, CLOCK_BOOTTIME: it counts a suspend, where CLOCK_MONOTONIC (and
    // with it every QTimer) stands still. Elsewhere the standard steady clock,
    // which no clock change steps either.
    [[nodiscard]] static TimerClock system();
    [[nodiscard]] static std::chrono::milliseconds systemRunning();
    [[nodiscard]] static TimerTime systemWall();
};

}  // namespace velmora::ui
