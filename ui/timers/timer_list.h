#pragma once
// The tracked timers, as plain data with no toolkit, so that every rule of when a
// timer warns and ends can be tested with a clock that the test moves.
//
// A timer is a deadline, never a count of intervals: each end is its start plus a
// whole number of periods, and every check compares those times with the clock as
// it is now. So a timer cannot drift, and a check that comes late (a busy machine,
// a machine that slept) gives the end at once, with how late it is. Which clock
// that is belongs to the caller: the keeper's counts a suspend and never steps.
// After a long sleep only the last missed end of a timer is given, and a warning
// whose end has passed as well is not given at all: the end says more.
//
// A recast timer ends once for each cast but the last (the end of all casts is a
// timer of its own), an all-casts timer once. Each end may have a warning some
// seconds before it; a warning that would come before its period begins is none.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

using TimerTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
using TimerId = std::uint64_t;

enum class TimerKind : std::uint8_t {
    Recast,    // the end of each cast but the last: time to cast again
    AllCasts,  // the end of the last cast
};

enum class TimerState : std::uint8_t {
    Running,
    Ended,      // its last end has come; listed until dismissed
    Cancelled,  // stopped by the user; listed until dismissed, can be restarted
};

enum class AlertKind : std::uint8_t {
    Warning,
    End,
};

// The longest timer: a whole number of seconds that a double holds exactly, as
// velmora-calc's timers; time points in milliseconds hold it from any start
// before the year 2100.
inline constexpr long long kLongestTimerSeconds = 9007199254740992LL;

struct TimerDefinition {
    int spellIndex = 0;  // the catalogue row, whose description names the timer
    std::string label;   // a target or a character, in UTF-8; may be empty
    TimerKind kind = TimerKind::AllCasts;
    long long period = 0;      // seconds from one end to the next (the start to the first)
    int ends = 1;              // how many ends; 1 for an all-casts timer
    long long warnBefore = 0;  // seconds before each end; 0 for none
    bool sound = false;        // its warnings and ends ask for a sound

    friend bool operator==(const TimerDefinition&, const TimerDefinition&) = default;
};

// Whether a TimerDefinition can run: a known spell, a period of 1 to kLongestTimerSeconds,
// ends from 1 with all of them within kLongestTimerSeconds, a warning of 0 up to the
// longest; an all-casts timer has one end.
[[nodiscard]] bool isValid(const TimerDefinition& definition) noexcept;

struct Timer {
    TimerId id = 0;
    TimerDefinition definition;
    TimerTime started{};
    int end = 1;          // the end that comes next, or the last one given once it stops
    bool warned = false;  // the warning before that end is given, or there is none
    TimerState state = TimerState::Running;

    [[nodiscard]] TimerTime due() const noexcept;        // the time of `end`
    [[nodiscard]] TimerTime warningAt() const noexcept;  // its warning's time
    // The next time something happens: the warning or the end.
    [[nodiscard]] TimerTime nextEvent() const noexcept;
    // Whole seconds to `end`, rounded up, so that 0 shows only at the end; 0 once past.
    [[nodiscard]] long long secondsLeft(TimerTime now) const noexcept;

    friend bool operator==(const Timer&, const Timer&) = default;
};

struct TimerEvent {
    TimerId id = 0;
    AlertKind kind = AlertKind::End;
    int end = 1;                        // which end (1 to the timer's ends)
    TimerTime due{};                    // when it was due
    std::chrono::milliseconds late{0};  // how long after its time it was given
    bool last = false;                  // the timer's last end: it has ended

    friend bool operator==(const TimerEvent&, const TimerEvent&) = default;
};

// The most timers listed at once, running, ended and cancelled together: far more
// than anyone tracks, and what the state file is sized for, so that every list the
// user can make is written and read back whole.
inline constexpr std::size_t kMostTimers = 500;

class TimerList {
public:
    // Starts a timer now; its id is new. Returns 0 and adds nothing for an invalid
    // definition or a full list.
    TimerId add(const TimerDefinition& definition, TimerTime now);
    // Takes a timer back as it was saved, id included (a later add gets a higher
    // one). False for an invalid definition, end or time, an id already listed, or a
    // full list.
    bool restore(const Timer& timer);

    // Everything that has come by `now`, in the order it was due; the timers move
    // on past it.
    [[nodiscard]] std::vector<TimerEvent> advance(TimerTime now);
    // The soonest warning or end of a running timer.
    [[nodiscard]] std::optional<TimerTime> nextEvent() const;

    bool cancel(TimerId id);                  // a running timer stops
    bool restart(TimerId id, TimerTime now);  // any listed timer starts again from now
    bool dismiss(TimerId id);                 // an ended or cancelled timer leaves the list

    // Ended timers first (they ask for the user), then the running ones, the
    // soonest end first, then the cancelled ones; equal ones in the order tracked.
    [[nodiscard]] std::vector<Timer> ordered() const;
    [[nodiscard]] const Timer* find(TimerId id) const;
    [[nodiscard]] bool anyRunning() const;
    [[nodiscard]] bool empty() const { return timers_.empty(); }
    // Whether `count` more timers can be listed.
    [[nodiscard]] bool hasRoomFor(std::size_t count) const { return timers_.size() + count <= kMostTimers; }
    [[nodiscard]] const std::vector<Timer>& timers() const { return timers_; }
    // The same timers with every start moved by `by`: their times on another clock.
    [[nodiscard]] TimerList shifted(std::chrono::milliseconds by) const;

private:
    Timer* findTimer(TimerId id);

    std::vector<Timer> timers_;
    TimerId nextId_ = 1;
};

}  // namespace velmora::ui
