#pragma once
// A timer keeper in a window of its own, on clocks the test moves: `now` is the
// running clock (a suspend moves it, a clock change does not), and the wall clock
// is `now` stepped by `wallStep`, as the user or a time service sets it.

#include <chrono>

#include <QList>
#include <QStringList>
#include <QWidget>

#include "ui/speech/announcer.h"
#include "ui/timers/timer_alerts.h"
#include "ui/timers/timer_keeper.h"

namespace velmora::test {

using namespace std::chrono_literals;

inline const ui::TimerTime kStart{1798149600123ms};

// (307) Benediction at circle 20 with 3 casts, for Ann: 1160 s a cast, 3480 s in all.
inline ui::TrackRequest benedictionForAnn()
{
    ui::TrackRequest request;
    request.spellIndex = 11;
    request.label = QStringLiteral("Ann");
    request.perCast = 1160;
    request.allCasts = 3480;
    return request;
}

class RecordingAlerts : public ui::TimerAlerts {
public:
    void alert(const ui::TimerAlert& alert) override { alerts << alert; }
    void withdraw(quint64 timerId) override { withdrawn << timerId; }

    QList<ui::TimerAlert> alerts;
    QList<quint64> withdrawn;
};

struct Keeper {
    explicit Keeper(const QString& statePath, std::chrono::milliseconds step = 0ms)
        : wallStep(step), announcer(new ui::Announcer(&host)),
          keeper(new ui::TimerKeeper(
              &host, announcer, statePath,
              ui::TimerClock{[this] { return now.time_since_epoch(); }, [this] { return now + wallStep; }}))
    {
        keeper->addAlerts(&sink);
    }
    // Moves the clock one second at a time to `until`, checking at each, as the
    // event loop's wakes would.
    void runTo(ui::TimerTime until)
    {
        while (now < until) {
            now = std::min(now + 1s, until);
            keeper->check();
        }
    }

    ui::TimerTime now = kStart;
    std::chrono::milliseconds wallStep;
    QWidget host;
    ui::Announcer* announcer;
    ui::TimerKeeper* keeper;
    RecordingAlerts sink;
};

inline QStringList sentences(const QList<ui::TimerAlert>& alerts)
{
    QStringList list;
    for (const ui::TimerAlert& alert : alerts) {
        list << alert.sentence;
    }
    return list;
}

}  // namespace velmora::test
