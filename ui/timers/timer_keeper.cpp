#include "ui/timers/timer_keeper.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui/speech/announcer.h"
#include "ui/timers/announcer_alerts.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/timer_words.h"

namespace velmora::ui {
namespace {

using std::chrono::milliseconds;

// At least one wake a second while a timer runs: a suspended machine's monotonic
// clock stands still, so a longer wait would wake late by the time it slept.
constexpr long long kLongestWaitMs = 1000;
// A warning of more minutes than this is no warning anyone waits for.
constexpr int kMostWarnMinutes = 100000;
// The wall clock and the running clock part by a few milliseconds an hour as the
// time service slews the wall clock; more than this is the clock being set.
constexpr milliseconds kWallStep{1000};

long long warnSeconds(int minutes)
{
    return static_cast<long long>(std::clamp(minutes, 0, kMostWarnMinutes)) * 60;
}

}  // namespace

std::vector<TimerDefinition> timerDefinitions(const TrackRequest& request)
{
    TimerDefinition base;
    base.spellIndex = request.spellIndex;
    base.label = cleanLabel(request.label).toStdString();
    base.sound = request.sound;
    std::vector<TimerDefinition> definitions;
    if (request.recast && request.perCast > 0) {
        TimerDefinition recast = base;
        recast.kind = TimerKind::Recast;
        recast.period = request.perCast;
        recast.warnBefore = warnSeconds(request.recastWarnMinutes);
        // The ends strictly before the end of all casts, which has a timer of its own.
        const long long ends = request.allCasts > 0 ? (request.allCasts - 1) / request.perCast : 1;
        recast.ends = static_cast<int>(std::min<long long>(ends, 2147483647));
        if (recast.ends > 0 && isValid(recast)) {
            definitions.push_back(recast);
        }
    }
    if (request.allEnd && request.allCasts > 0) {
        TimerDefinition all = base;
        all.kind = TimerKind::AllCasts;
        all.period = request.allCasts;
        all.warnBefore = warnSeconds(request.allWarnMinutes);
        if (isValid(all)) {
            definitions.push_back(all);
        }
    }
    return definitions;
}

TimerKeeper::TimerKeeper(QWidget* window, Announcer* announcer, const QString& statePath, TimerClock clock)
    : QObject(window), window_(window), announcer_(announcer), clock_(std::move(clock)),
      wallStart_(clock_.wall()), runningStart_(clock_.running()), store_(statePath), wake_(new QTimer(this)),
      spoken_(std::make_unique<AnnouncerAlerts>([this] { return alertAnnouncer(); }))
{
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    connect(wake_, &QTimer::timeout, this, &TimerKeeper::check);
    restoreKept();
}

TimerKeeper::~TimerKeeper() = default;

void TimerKeeper::addAlerts(TimerAlerts* sink)
{
    if (sink != nullptr && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) {
        sinks_.push_back(sink);
    }
}

bool TimerKeeper::hasRoomFor(const TrackRequest& request) const
{
    return timers_.hasRoomFor(std::max<std::size_t>(timerDefinitions(request).size(), 1));
}

QList<TimerId> TimerKeeper::track(const TrackRequest& request)
{
    QList<TimerId> ids;
    // All of a request or nothing: a recast reminder without its end would mislead.
    if (!timers_.hasRoomFor(timerDefinitions(request).size())) {
        return ids;
    }
    const TimerTime started = now();
    for (const TimerDefinition& definition : timerDefinitions(request)) {
        if (const TimerId id = timers_.add(definition, started)) {
            ids << id;
        }
    }
    if (!ids.isEmpty()) {
        changedNow();
        schedule();
    }
    return ids;
}

bool TimerKeeper::cancel(TimerId id)
{
    if (!timers_.cancel(id)) {
        return false;
    }
    withdraw(id);
    changedNow();
    schedule();
    return true;
}

bool TimerKeeper::restart(TimerId id)
{
    if (!timers_.restart(id, now())) {
        return false;
    }
    withdraw(id);
    changedNow();
    schedule();
    return true;
}

bool TimerKeeper::dismiss(TimerId id)
{
    if (!timers_.dismiss(id)) {
        return false;
    }
    withdraw(id);
    changedNow();
    return true;
}

void TimerKeeper::withdraw(TimerId id)
{
    for (TimerAlerts* sink : sinks_) {
        sink->withdraw(id);
    }
}

QString TimerKeeper::timeLeft() const
{
    return TimerWords::timeLeft(timers_, now());
}

void TimerKeeper::sayTimeLeft()
{
    currentAnnouncer()->now(timeLeft());
}

void TimerKeeper::check()
{
    std::vector<TimerEvent> events = timers_.advance(now());
    // Several due at once (after a sleep, or two ends in the same second) are given
    // in the order they came due, and said in that order.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimerEvent& a, const TimerEvent& b) { return a.due < b.due; });
    if (!events.empty()) {
        recent_.clear();
        recentAt_ = now();
        recentSpoken_ = false;
    }
    for (const TimerEvent& event : events) {
        const Timer* timer = timers_.find(event.id);
        TimerAlert alert;
        alert.timerId = event.id;
        alert.kind = event.kind;
        alert.title = TimerWords::title(timer->definition);
        alert.sentence = TimerWords::alert(*timer, event);
        alert.late = event.late > kLateAfter;
        alert.sound = timer->definition.sound;
        lastAlert_ = alert.sentence;
        recent_.append(alert);
        // A sink may find the desktop without notifications while it is given this
        // alert; the announcer below then speaks it, once, with that news.
        giving_ = true;
        for (TimerAlerts* sink : sinks_) {
            sink->alert(alert);
        }
        giving_ = false;
        if (alertAnnouncer() != nullptr) {
            speak(alert);
        }
        if (desktopMissing_) {
            showInVelmora();
        }
        emit alerted(alert);
    }
    if (!events.empty()) {
        changedNow();
    } else if (timers_.anyRunning() && std::chrono::abs(wallOffset() - savedOffset_) > kWallStep) {
        // The wall clock was set: the file's ends as that clock now puts them.
        save();
    }
    schedule();
    emit ticked();
}

TimerTime TimerKeeper::now() const
{
    return wallStart_ + (clock_.running() - runningStart_);
}

milliseconds TimerKeeper::wallOffset() const
{
    return clock_.wall() - now();
}

void TimerKeeper::changedNow()
{
    save();
    emit changed();
}

void TimerKeeper::schedule()
{
    const std::optional<TimerTime> next = timers_.nextEvent();
    if (!next) {
        wake_->stop();
        return;
    }
    const TimerTime current = now();
    long long wait = std::clamp<long long>((*next - current).count(), 0, kLongestWaitMs);
    // While the list is on screen, its soonest time left changes on the second.
    if (timersWindow_ != nullptr && timersWindow_->isVisible()) {
        for (const Timer& timer : timers_.ordered()) {
            if (timer.state == TimerState::Running) {
                const long long toSecond = (timer.due() - current).count() % 1000;
                wait = std::min(wait, toSecond > 0 ? toSecond : kLongestWaitMs);
                break;
            }
        }
    }
    wake_->start(static_cast<int>(wait));
}

frmTimers* TimerKeeper::timersWindow()
{
    if (timersWindow_ == nullptr) {
        timersWindow_ = new frmTimers(this, window_);
    }
    return timersWindow_;
}

void TimerKeeper::showTimersWindow()
{
    frmTimers* shown = timersWindow();
    shown->setAttribute(Qt::WA_ShowWithoutActivating, false);
    shown->show();
    shown->raise();
    shown->activateWindow();
    shown->focusList();
    schedule();
}

}  // namespace velmora::ui
