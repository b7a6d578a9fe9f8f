#pragma once
// Where a timer's warnings and ends go: the announcer inside Velmora, a desktop
// notification, whatever else listens. Each alert is one whole sentence, already
// translated, that can be shown and spoken as it is. Alerts come at a warning and
// at an end, never for each second that passes.

#include <QString>
#include <QtGlobal>

#include "ui/timers/timer_list.h"

namespace velmora::ui {

// No timer has this id: an alert with it says that the timers cannot be kept.
inline constexpr quint64 kKeepingAlertId = 0;

struct TimerAlert {
    // The same for one listed timer as long as it is listed, across restarts: what
    // a notification for it replaces or closes.
    quint64 timerId = 0;
    AlertKind kind = AlertKind::End;
    // The spell's description, and " for " and the label when there is one:
    // "(307) Benediction for Ann".
    QString title;
    // "(307) Benediction for Ann: recast now"; one that comes late says so.
    QString sentence;
    // More than a second after its time: the machine was asleep or too busy.
    bool late = false;
    // The user asked for a sound when tracking the timer.
    bool sound = false;
};

class TimerAlerts {
public:
    TimerAlerts() = default;
    virtual ~TimerAlerts() = default;
    TimerAlerts(const TimerAlerts&) = delete;
    TimerAlerts& operator=(const TimerAlerts&) = delete;
    TimerAlerts(TimerAlerts&&) = delete;
    TimerAlerts& operator=(TimerAlerts&&) = delete;

    // Called on the thread of the windows, once for each warning and end.
    virtual void alert(const TimerAlert& alert) = 0;
    // The timer was cancelled, restarted or dismissed: whatever is still shown for
    // it may go.
    virtual void withdraw(quint64 timerId) { Q_UNUSED(timerId); }
};

}  // namespace velmora::ui
