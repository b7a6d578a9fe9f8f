/*
 * Holds the rules for checking, starting, advancing and stopping timers; no clock is read here, so
 * the caller passes the time in. A timer stores its start and the number of its next end, and the
 * times of ends and warnings are worked out from those. Definitions are checked as they enter the
 * list, by add or restore, and the later arithmetic relies on that. The caller then alternates
 * between advance, which moves running timers past the given time and returns what came, and
 * nextEvent, which tells when to call again.
 */
#include "ui/timers/timer_list.h"

#include <algorithm>
#include <tuple>

#include "core/catalogue.h"

namespace velmora::ui {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Time points from the epoch up to about the year 2109: with kLongestTimerSeconds
// after them, still inside the range of milliseconds.
constexpr TimerTime kLatestStart{milliseconds(1LL << 42)};

// A warning as long as the period would fall on the period's start, so it counts as none: with a
// period of 60, a warnBefore of 59 warns and 60 does not.
bool hasWarning(const TimerDefinition& definition) noexcept
{
    return definition.warnBefore > 0 && definition.warnBefore < definition.period;
}

// Sets `warned` from the start where no warning applies, so that advance and nextEvent need to
// test only that flag.
void beginEnd(Timer& timer, int end) noexcept
{
    timer.end = end;
    timer.warned = !hasWarning(timer.definition);
}

}  // namespace

bool isValid(const TimerDefinition& definition) noexcept
{
    const bool knownSpell =
        definition.spellIndex >= 0 && static_cast<std::size_t>(definition.spellIndex) < kSpellCount;
    const bool kindKnown = definition.kind == TimerKind::Recast || definition.kind == TimerKind::AllCasts;
    // The period is checked here, before the division below, which needs it to be at least 1.
    if (!knownSpell || !kindKnown || definition.period < 1 || definition.period > kLongestTimerSeconds
        || definition.ends < 1) {
        return false;
    }
    // Dividing instead of multiplying ends by period keeps the check itself from overflowing.
    const bool endsFit = definition.ends <= kLongestTimerSeconds / definition.period;
    const bool oneEnd = definition.kind == TimerKind::Recast || definition.ends == 1;
    return endsFit && oneEnd && definition.warnBefore >= 0 && definition.warnBefore <= kLongestTimerSeconds;
}

// Cannot overflow for a valid timer: `end` is at most `ends`, so the product stays within
// kLongestTimerSeconds.
TimerTime Timer::due() const noexcept
{
    return started + seconds(definition.period * end);
}

TimerTime Timer::warningAt() const noexcept
{
    return due() - seconds(definition.warnBefore);
}

TimerTime Timer::nextEvent() const noexcept
{
    return warned ? due() : warningAt();
}

long long Timer::secondsLeft(TimerTime now) const noexcept
{
    // One millisecond left gives 1, 1000 give 1 and 1001 give 2.
    const long long left = (due() - now).count();
    return left <= 0 ? 0 : (left + 999) / 1000;
}

TimerId TimerList::add(const TimerDefinition& definition, TimerTime now)
{
    // 0 is free to mean failure because ids count up from 1.
    if (!isValid(definition) || now < TimerTime{} || now > kLatestStart || !hasRoomFor(1)) {
        return 0;
    }
    Timer timer;
    timer.id = nextId_++;
    timer.definition = definition;
    timer.started = now;
    beginEnd(timer, 1);
    timers_.push_back(timer);
    return timer.id;
}

bool TimerList::restore(const Timer& timer)
{
    const bool stateKnown = timer.state == TimerState::Running || timer.state == TimerState::Ended
                            || timer.state == TimerState::Cancelled;
    if (timer.id == 0 || find(timer.id) != nullptr || !isValid(timer.definition) || !stateKnown
        || timer.end < 1 || timer.end > timer.definition.ends || timer.started < TimerTime{}
        || timer.started > kLatestStart || !hasRoomFor(1)) {
        return false;
    }
    // The saved flag is overruled where the definition allows no warning; otherwise one longer
    // than its period could be given at once.
    Timer restored = timer;
    if (!hasWarning(restored.definition)) {
        restored.warned = true;
    }
    timers_.push_back(restored);
    // Keeps ids unique when saved ones come back in any order.
    nextId_ = std::max(nextId_, timer.id + 1);
    return true;
}

// Each pass gives one event or leaves the loop. With a period of 60 s, 3 ends, a warning of 10 s
// and a first call 130 s after the start, the first end's warning is skipped, end 2 is given as 10
// s late, and the timer waits for end 3, whose warning is due at 170 s.
std::vector<TimerEvent> TimerList::advance(TimerTime now)
{
    std::vector<TimerEvent> events;
    for (Timer& timer : timers_) {
        while (timer.state == TimerState::Running) {
            const TimerTime due = timer.due();
            if (!timer.warned && timer.warningAt() <= now && now < due) {
                events.push_back({timer.id, AlertKind::Warning, timer.end, timer.warningAt(),
                                  now - timer.warningAt(), false});
                timer.warned = true;
                // Looks at the same end again, now with its warning given, and stops at the test
                // below.
                continue;
            }
            if (now < due) {
                break;
            }
            // The last end that has passed: after a long sleep the ones before it
            // are history, and one "recast now" says all there is to say.
            const long long periodMs = timer.definition.period * 1000;
            const long long passed = (now - timer.started).count() / periodMs;
            // At least `timer.end`, since that end is due by now; the cap holds when the sleep
            // outlasted the last end, and makes the cast to int fit.
            const int end = static_cast<int>(std::min<long long>(passed, timer.definition.ends));
            const TimerTime endDue = timer.started + seconds(timer.definition.period * end);
            const bool last = end == timer.definition.ends;
            events.push_back({timer.id, AlertKind::End, end, endDue, now - endDue, last});
            if (last) {
                timer.end = end;
                timer.warned = true;
                timer.state = TimerState::Ended;
            } else {
                beginEnd(timer, end + 1);
            }
        }
    }
    // Events were gathered timer by timer; ids settle equal times.
    std::stable_sort(events.begin(), events.end(), [](const TimerEvent& a, const TimerEvent& b) {
        return std::tie(a.due, a.id) < std::tie(b.due, b.id);
    });
    return events;
}

std::optional<TimerTime> TimerList::nextEvent() const
{
    std::optional<TimerTime> next;
    for (const Timer& timer : timers_) {
        if (timer.state == TimerState::Running && (!next || timer.nextEvent() < *next)) {
            next = timer.nextEvent();
        }
    }
    return next;
}

// The pointer is good only until the list next grows or loses a timer.
Timer* TimerList::findTimer(TimerId id)
{
    const auto found =
        std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    return found == timers_.end() ? nullptr : &*found;
}

const Timer* TimerList::find(TimerId id) const
{
    const auto found =
        std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    return found == timers_.end() ? nullptr : &*found;
}

bool TimerList::cancel(TimerId id)
{
    Timer* timer = findTimer(id);
    if (timer == nullptr || timer->state != TimerState::Running) {
        return false;
    }
    timer->state = TimerState::Cancelled;
    return true;
}

// Also takes a running timer, which goes back to its first end with its id and definition
// unchanged.
bool TimerList::restart(TimerId id, TimerTime now)
{
    Timer* timer = findTimer(id);
    if (timer == nullptr || now < TimerTime{} || now > kLatestStart) {
        return false;
    }
    timer->started = now;
    timer->state = TimerState::Running;
    beginEnd(*timer, 1);
    return true;
}

bool TimerList::dismiss(TimerId id)
{
    const auto found =
        std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    // A running timer must be cancelled before it can be removed.
    if (found == timers_.end() || found->state == TimerState::Running) {
        return false;
    }
    timers_.erase(found);
    return true;
}

std::vector<Timer> TimerList::ordered() const
{
    std::vector<Timer> list = timers_;
    const auto key = [](const Timer& t) {
        const int group = t.state == TimerState::Ended ? 0 : t.state == TimerState::Running ? 1 : 2;
        // Cancelled timers share one time, so their ids alone order them; as ids are unique, no
        // two keys are equal and a plain sort is enough.
        const TimerTime time = t.state == TimerState::Cancelled ? TimerTime{} : t.due();
        return std::tuple(group, time, t.id);
    };
    std::sort(list.begin(), list.end(), [&key](const Timer& a, const Timer& b) { return key(a) < key(b); });
    return list;
}

TimerList TimerList::shifted(milliseconds by) const
{
    TimerList list = *this;
    for (Timer& timer : list.timers_) {
        // Moving the start is enough, as every due and warning time is derived from it.
        timer.started += by;
    }
    return list;
}

bool TimerList::anyRunning() const
{
    return std::any_of(timers_.begin(), timers_.end(),
                       [](const Timer& t) { return t.state == TimerState::Running; });
}

}  // namespace velmora::ui
