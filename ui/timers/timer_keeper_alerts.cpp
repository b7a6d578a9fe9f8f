// TimerKeeper's alerts where the desktop gives none: which announcer speaks an
// alert, the news that desktop notifications are missing, said once, and the
// Timers window shown, without the focus, where the alert can be seen.

#include <chrono>
#include <utility>

#include "ui/speech/announcer.h"
#include "ui/timers/announcer_alerts.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/timer_keeper.h"

namespace velmora::ui {
namespace {

// An alert given this shortly before the desktop turned out to have no
// notifications is given again inside Velmora.
constexpr std::chrono::seconds kStillRecent{10};

}  // namespace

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

}  // namespace velmora::ui
