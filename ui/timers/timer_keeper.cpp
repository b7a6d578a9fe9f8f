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
#include "velmora/version.h"

namespace velmora::ui {
namespace {

using std::chrono::milliseconds;

// At least one wake a second while a timer runs: a suspended machine's monotonic
// clock stands still, so a longer wait would wake late by the time it slept.
constexpr long long kLongestWaitMs = 1000;
// A warning of more minutes than this is no warning anyone waits for.
constexpr int kMostWarnMinutes = 100000;
// An alert given this shortly before the desktop turned out to have no
// notifications is given again inside Velmora.
constexpr std::chrono::seconds kStillRecent{10};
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

void TimerKeeper::restoreKept()
{
    const LoadedTimers loaded = store_.load();
    int kept = 0;
    // The file's starts are on the wall clock, which is where now() begins.
    for (const Timer& timer : loaded.timers) {
        kept += timers_.restore(timer) ? 1 : 0;
    }
    QStringList notes;
    if (loaded.unreadable) {
        //: The file that keeps the timers from one run of Velmora to the next was damaged.
        notes << tr("The timers kept from the last run could not be read, so they are lost.");
    }
    if (kept > 0) {
        notes << (kept == 1 ? tr("1 timer kept from the last run.")
                            : tr("%1 timers kept from the last run.").arg(kept));
    }
    if (loaded.leftOut > 0) {
        notes << (loaded.leftOut == 1
                      ? tr("1 kept timer could not be read and is lost.")
                      : tr("%1 kept timers could not be read and are lost.").arg(loaded.leftOut));
    }
    keptNotice_ = notes.join(QLatin1Char(' '));
    storeProblem_ = loaded.problem;
    // Said once: the file is written again without what could not be read.
    if (storeProblem_ == FileProblem::None && (loaded.unreadable || loaded.leftOut > 0)) {
        storeProblem_ = store_.save(timers_);
    }
    storeNotice_ = TimerWords::notKept(storeProblem_, store_.folder(), store_.path(),
                                       loaded.problem == FileProblem::None);
    QStringList parts{keptNotice_, storeNotice_};
    parts.removeAll(QString());
    notice_ = parts.join(QLatin1Char(' '));
    if (!timers_.empty() || !notice_.isEmpty()) {
        // Once the window is up: what came while Velmora was closed is given late.
        QTimer::singleShot(0, this, [this] {
            if (!notice_.isEmpty()) {
                announcer_->now(notice_);
            }
            check();
        });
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

void TimerKeeper::save()
{
    savedOffset_ = wallOffset();
    const FileProblem problem = store_.save(timers_.shifted(savedOffset_));
    if (problem == storeProblem_) {
        return;
    }
    storeProblem_ = problem;
    storeNotice_ = TimerWords::notKept(problem, store_.folder(), store_.path(), true);
    updateNotice();
    if (problem == FileProblem::None) {
        withdraw(kKeepingAlertId);
        //: Said when the timers, which could not be saved, have been saved after all.
        currentAnnouncer()->now(tr("The timers are saved again."));
        return;
    }
    // Given as an alert is: a desktop notification, and spoken where that is missing
    // or the user is in Velmora.
    TimerAlert alert;
    alert.timerId = kKeepingAlertId;
    alert.kind = AlertKind::End;
    alert.title = QLatin1String(program::kTitle);
    alert.sentence = storeNotice_;
    giving_ = true;
    for (TimerAlerts* sink : sinks_) {
        sink->alert(alert);
    }
    giving_ = false;
    if (alertAnnouncer() != nullptr) {
        alertAnnouncer()->now(alert.sentence);
    }
    if (desktopMissing_) {
        showInVelmora();
    }
}

void TimerKeeper::updateNotice()
{
    QStringList parts{keptNotice_, storeNotice_, missingNotice_};
    parts.removeAll(QString());
    notice_ = parts.join(QLatin1Char(' '));
    emit noticeChanged(notice_);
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

void TimerKeeper::desktopAlertsUnavailable()
{
    if (desktopMissing_) {
        return;
    }
    desktopMissing_ = true;
    //: Shown once in the Timers window when the desktop shows no notifications.
    const QString missing = tr("Desktop notifications are not available: alerts are shown and spoken here.");
    missingNotice_ = missing;
    updateNotice();
    // Said once, with the alert that is being given, or with the last one if the
    // service failed after it was handed over and it is no old news, else alone.
    missingUnsaid_ = missing;
    if (giving_) {
        return;
    }
    if (recentAt_ && now() - *recentAt_ <= kStillRecent) {
        if (!recentSpoken_) {
            for (const TimerAlert& alert : std::as_const(recent_)) {
                speak(alert);
            }
        }
        showInVelmora();
    }
    if (!missingUnsaid_.isEmpty()) {
        currentAnnouncer()->now(missingUnsaid_);
        missingUnsaid_.clear();
    }
}

void TimerKeeper::sayAlert(const TimerAlert& alert)
{
    currentAnnouncer()->now(alert.sentence);
}

void TimerKeeper::speak(const TimerAlert& alert)
{
    TimerAlert spoken = alert;
    if (!missingUnsaid_.isEmpty()) {
        //: An alert (%1) followed by the news that the desktop shows no notifications (%2).
        spoken.sentence = tr("%1. %2").arg(alert.sentence, missingUnsaid_);
        missingUnsaid_.clear();
    }
    spoken_->alert(spoken);
    recentSpoken_ = true;
}

void TimerKeeper::showInVelmora()
{
    // Where the user can see it, without taking the keyboard away: shown once, not
    // activated, so that no row of it takes the focus from the game.
    frmTimers* shown = timersWindow();
    if (!shown->isVisible()) {
        shown->setAttribute(Qt::WA_ShowWithoutActivating, true);
        shown->show();
    }
}

// A desktop notification is spoken by the screen reader wherever the focus is, in
// a Velmora window too, so the announcer speaks an alert only where that
// notification is missing (no desktop sink, no service): one voice for each alert.
Announcer* TimerKeeper::alertAnnouncer() const
{
    if (sinks_.empty() || desktopMissing_) {
        return currentAnnouncer();
    }
    return nullptr;
}

Announcer* TimerKeeper::currentAnnouncer() const
{
    if (timersWindow_ != nullptr && timersWindow_->isActiveWindow()) {
        return timersWindow_->announcer();
    }
    return announcer_;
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
