// The main window's part in tracking casts: Ctrl+T after a result opens frmTrack
// for that cast, Ctrl+Shift+T shows the Timers window, Ctrl+Shift+L says the time
// left of every running timer. The entry fields' context menu has the first two.

#include <QAction>
#include <QKeySequence>
#include <QStringList>

#include "core/catalogue.h"
#include "core/failure.h"
#include "core/timer_seconds.h"
#include "ui/speech/announcer.h"
#include "ui/timers/desktop_alerts.h"
#include "ui/timers/frm_track.h"
#include "ui/timers/timer_keeper.h"
#include "ui/timers/timer_words.h"
#include "ui/windows/frm_spell.h"

namespace velmora::ui {

void frmSpell::createTimerKeys()
{
    timers_ = new TimerKeeper(this, announcer_);
    // Outside Velmora the alerts reach the user as desktop notifications; where the
    // desktop has none, the keeper shows and speaks them itself.
    auto* desktop = new DesktopAlerts(timers_);
    timers_->addAlerts(desktop);
    connect(desktop, &DesktopAlerts::unavailable, timers_, &TimerKeeper::desktopAlertsUnavailable);

    //: In the entry fields' context menu and on Ctrl+T: start timers for the cast
    //: of the last result.
    actTrackCast = new QAction(tr("Track this cast..."), this);
    actTrackCast->setObjectName(QStringLiteral("actTrackCast"));
    actTrackCast->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(actTrackCast, &QAction::triggered, this, &frmSpell::trackCast);
    addAction(actTrackCast);

    //: In the entry fields' context menu and on Ctrl+Shift+T: open the Timers window.
    actShowTimers = new QAction(tr("Show the timers"), this);
    actShowTimers->setObjectName(QStringLiteral("actShowTimers"));
    actShowTimers->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(actShowTimers, &QAction::triggered, timers_, &TimerKeeper::showTimersWindow);
    addAction(actShowTimers);

    actTimeLeft = new QAction(tr("Say the time left"), this);
    actTimeLeft->setObjectName(QStringLiteral("actTimeLeft"));
    actTimeLeft->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(actTimeLeft, &QAction::triggered, timers_, &TimerKeeper::sayTimeLeft);
    addAction(actTimeLeft);
}

void frmSpell::trackCast()
{
    if (lastChoice_.index < 0) {
        announcer_->now(tr("No spell has been chosen yet."));
        return;
    }
    const SpellRule& rule = spellRule(lastChoice_.index);
    CastSeconds seconds;
    try {
        seconds = castSeconds(rule, lastChoice_.circle.toStdString(), lastChoice_.casts.toStdString(),
                              lastChoice_.separator);
    } catch (const CalculationFailure&) {
        // The same texts gave a result a moment ago; the unrounded ones cannot fail where those did not.
        return;
    }
    TrackRequest request;
    request.spellIndex = lastChoice_.index;
    request.perCast = seconds.perCast.none ? 0 : seconds.perCast.seconds;
    request.allCasts = seconds.allCasts.none ? 0 : seconds.allCasts.seconds;
    if (request.perCast == 0 && request.allCasts == 0) {
        const std::string_view description = rule.description;
        //: Said by Ctrl+T after a result whose cast lasts no time; %1 is the spell's description.
        announcer_->now(
            tr("%1 lasts no time that a timer could track.")
                .arg(QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size()))));
        return;
    }
    auto* track = new frmTrack(request, this);
    track->setAttribute(Qt::WA_DeleteOnClose);
    track->setWindowModality(Qt::WindowModal);
    connect(track, &QDialog::accepted, this, [this, track] {
        const QList<TimerId> ids = timers_->track(track->request());
        if (ids.isEmpty()) {
            //: Said when the Track a Cast window closes with no timer chosen.
            announcer_->afterFocusReturns(tr("No timer started."));
            return;
        }
        QStringList started;
        for (const TimerId id : ids) {
            started << TimerWords::row(*timers_->timers().find(id), timers_->now(), true);
        }
        //: Said when timers start; %1 is each of them with its time left.
        announcer_->afterFocusReturns(tr("Tracking %1.").arg(started.join(TimerWords::tr("; "))));
    });
    track->open();
}

}  // namespace velmora::ui
