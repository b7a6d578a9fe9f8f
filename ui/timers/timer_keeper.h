#pragma once
// ui/timers/: tracking casts: the timers as data, the keeper that runs them, their
// state file and alerts, the Timers and Track a Cast windows.
//
// Runs the tracked timers for the main window: starts them, gives their warnings
// and ends to every alert sink at their time, keeps them in the state file while
// one runs, and owns the Timers window.
//
// One single-shot timer of the event loop wakes the keeper at the next warning or
// end, and at least once a second while a timer runs. Each wake compares the
// deadlines with the running clock, which counts a suspend, so an alert is never
// late by more than a wake: a machine that slept (whose monotonic clock, and with
// it the QTimer, stood still) is caught within a second of waking, and what came
// meanwhile is given at once, said as late. A change of the system's date and time
// moves no running timer: the running clock does not step. Only the state file
// holds wall-clock times, rewritten when the wall clock is stepped, so that a
// restart finds each end where the clock now puts it.
//
// The clocks are a parameter, so that tests move time by hand and call check().
//
// Every change is saved at once. When the timers cannot be saved, the user is told
// at once, in the Timers window, by the announcer and as a desktop notification,
// and the timers run on in memory; each later change tries again, and the news
// that they are saved again is said too.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "ui/timers/timer_alerts.h"
#include "ui/timers/timer_clock.h"
#include "ui/timers/timer_list.h"
#include "ui/timers/timer_store.h"

class QTimer;
class QWidget;

namespace velmora::ui {

class Announcer;
class AnnouncerAlerts;
class frmTimers;

// What the user chose to track of one cast.
struct TrackRequest {
    int spellIndex = 0;
    QString label;
    long long perCast = 0;   // seconds of one cast; 0 for none
    long long allCasts = 0;  // seconds of all casts; 0 for none
    bool recast = true;      // a reminder at the end of each cast but the last
    int recastWarnMinutes = 1;
    bool allEnd = true;  // a timer for the end of all casts
    int allWarnMinutes = 1;
    bool sound = false;  // the timers' alerts ask for a sound
};

// The timers a request gives: a recast timer when more than one cast ends before
// the last, and one for the end of all casts. With no total (no casts typed) the
// one cast's end is tracked as a recast.
[[nodiscard]] std::vector<TimerDefinition> timerDefinitions(const TrackRequest& request);

class TimerKeeper : public QObject {
    Q_OBJECT

public:
    // Belongs to `window`, whose announcer speaks the alerts while the user is in
    // it. Takes back the timers kept in `statePath`.
    TimerKeeper(QWidget* window, Announcer* announcer, const QString& statePath = TimerStore::defaultPath(),
                TimerClock clock = TimerClock::system());
    ~TimerKeeper() override;
    TimerKeeper(const TimerKeeper&) = delete;
    TimerKeeper& operator=(const TimerKeeper&) = delete;
    TimerKeeper(TimerKeeper&&) = delete;
    TimerKeeper& operator=(TimerKeeper&&) = delete;

    // Another place for the alerts; not owned.
    void addAlerts(TimerAlerts* sink);

    // Starts the request's timers; returns their ids (none when nothing can be
    // tracked, or the list has no room for them all).
    QList<TimerId> track(const TrackRequest& request);
    [[nodiscard]] bool hasRoomFor(const TrackRequest& request) const;
    bool cancel(TimerId id);
    bool restart(TimerId id);
    bool dismiss(TimerId id);

    [[nodiscard]] const TimerList& timers() const { return timers_; }
    // Now on the running clock, in the wall clock's terms when the keeper began.
    [[nodiscard]] TimerTime now() const;
    // What the time-left key says.
    [[nodiscard]] QString timeLeft() const;
    void sayTimeLeft();
    // A note about the timers themselves (kept from the last run, unreadable state
    // file, no desktop notifications), or empty.
    [[nodiscard]] const QString& notice() const { return notice_; }
    [[nodiscard]] const QString& lastAlert() const { return lastAlert_; }

    // The Timers window, made when first asked for.
    frmTimers* timersWindow();
    void showTimersWindow();

    // Gives what has come by now, saves, and sets the next wake.
    void check();

    // The desktop has no notification service: the Timers window says so, once,
    // and comes to the front at each alert from then on.
    void desktopAlertsUnavailable();
    // The desktop shows the alert without the screen reader reading it: Velmora
    // says it in the window the user is in.
    void sayAlert(const velmora::ui::TimerAlert& alert);

signals:
    void alerted(const velmora::ui::TimerAlert& alert);
    // A timer was added, removed or changed its state or its next end.
    void changed();
    void noticeChanged(const QString& notice);
    // Each wake, for the times left on screen.
    void ticked();

private:
    void restoreKept();
    void changedNow();
    // Saves, and tells the user when that starts or stops failing.
    void save();
    void updateNotice();
    // How far the wall clock is from now(): 0 unless it was stepped since the start.
    [[nodiscard]] std::chrono::milliseconds wallOffset() const;
    void schedule();
    void withdraw(TimerId id);
    [[nodiscard]] Announcer* currentAnnouncer() const;
    [[nodiscard]] Announcer* alertAnnouncer() const;
    void showInVelmora();
    // Speaks an alert through the announcer, with the news of missing desktop
    // notifications the first time.
    void speak(const TimerAlert& alert);

    QWidget* window_;
    Announcer* announcer_;
    TimerClock clock_;
    TimerTime wallStart_;
    std::chrono::milliseconds runningStart_;
    std::chrono::milliseconds savedOffset_{0};  // wallOffset() when the file was written
    TimerStore store_;
    TimerList timers_;
    QTimer* wake_;
    std::unique_ptr<AnnouncerAlerts> spoken_;
    std::vector<TimerAlerts*> sinks_;
    QPointer<frmTimers> timersWindow_;
    QString notice_;
    // The parts of the notice: what came of the timers kept from the last run, why
    // they cannot be kept now, and the news of missing desktop notifications.
    QString keptNotice_;
    QString storeNotice_;
    QString missingNotice_;
    FileProblem storeProblem_ = FileProblem::None;
    QString lastAlert_;
    // The alerts of the last check that gave any, when they came and whether the
    // announcer spoke them.
    QList<TimerAlert> recent_;
    std::optional<TimerTime> recentAt_;
    bool recentSpoken_ = false;
    bool giving_ = false;    // the sinks are being given an alert
    QString missingUnsaid_;  // the news of missing notifications, until said
    bool desktopMissing_ = false;
};

}  // namespace velmora::ui
