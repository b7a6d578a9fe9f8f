#include "ui/timers/main_window_timers.h"

#include <QAction>
#include <QKeySequence>
#include <QStringList>

#include "core/catalogue.h"
#include "core/failure.h"
#include "core/spell_up.h"
#include "core/timer_seconds.h"
#include "ui/language/text_conversion.h"
#include "ui/speech/announcer.h"
#include "ui/speech/last_choice.h"
#include "ui/timers/desktop_alerts.h"
#include "ui/timers/frm_track.h"
#include "ui/timers/timer_keeper.h"
#include "ui/timers/timer_words.h"
#include "ui/windows/after_first_paint.h"

namespace velmora::ui {

MainWindowTimers::MainWindowTimers(QWidget* window, Announcer* announcer)
    : window_(window), announcer_(announcer), timers_(new TimerKeeper(window, announcer))
{
    // Outside Velmora the alerts reach the user as desktop notifications; where the
    // desktop has none, the keeper shows and speaks them itself.
    auto* desktop = new DesktopAlerts(timers_);
    timers_->addAlerts(desktop);
    QObject::connect(desktop, &DesktopAlerts::unavailable, timers_, &TimerKeeper::desktopAlertsUnavailable);
    QObject::connect(desktop, &DesktopAlerts::replacedInPlace, timers_, &TimerKeeper::sayAlert);

    //: In the entry fields' context menu and on Ctrl+T: start timers for the cast
    //: of the last result.
    actTrackCast_ = new QAction(tr("Track this cast..."), window);
    actTrackCast_->setObjectName(QStringLiteral("actTrackCast"));
    actTrackCast_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    //: In the entry fields' context menu and on Ctrl+Shift+T: open the Timers window.
    actShowTimers_ = new QAction(tr("Show the timers"), window);
    actShowTimers_->setObjectName(QStringLiteral("actShowTimers"));
    actShowTimers_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    QObject::connect(actShowTimers_, &QAction::triggered, timers_, &TimerKeeper::showTimersWindow);

    actTimeLeft_ = new QAction(tr("Say the time left"), window);
    actTimeLeft_->setObjectName(QStringLiteral("actTimeLeft"));
    actTimeLeft_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    QObject::connect(actTimeLeft_, &QAction::triggered, timers_, &TimerKeeper::sayTimeLeft);

    runAfterFirstPaint(window, [this] { prepareWindows(); });
}

// Built hidden, each window costs its building now, while nothing waits for it;
// the screen reader hears nothing of a window that was never shown. A key pressed
// before the first paint has built its window already, and may have it open: it is
// left as it is, never filled in again.
void MainWindowTimers::prepareWindows()
{
    if (track_ == nullptr) {
        TrackRequest request;
        request.spellIndex = 0;
        trackWindow(request);
    }
    timers_->timersWindow();
}

frmTrack* MainWindowTimers::trackWindow(const TrackRequest& request)
{
    if (track_ != nullptr) {
        track_->load(request);
        return track_;
    }
    auto* track = new frmTrack(request, window_);
    track->setWindowModality(Qt::WindowModal);
    QObject::connect(track, &QDialog::accepted, timers_, [this, track] {
        const QList<TimerId> ids = timers_->track(track->request());
        if (ids.isEmpty()) {
            //: Said when the Track a Cast window closes with no timer chosen.
            announcer_->afterFocusReturns(timers_->hasRoomFor(track->request()) ? tr("No timer started.")
                                                                                : TimerWords::listFull());
            return;
        }
        QStringList started;
        for (const TimerId id : ids) {
            started << TimerWords::row(*timers_->timers().find(id), timers_->now(), true);
        }
        //: Said when timers start; %1 is each of them with its time left.
        announcer_->afterFocusReturns(tr("Tracking %1.").arg(started.join(TimerWords::tr("; "))));
    });
    track_ = track;
    return track;
}

void MainWindowTimers::track(const LastChoice& lastResult)
{
    if (lastResult.isNone()) {
        announcer_->now(tr("No spell has been chosen yet."));
        return;
    }
    const SpellRule& rule = spellRule(lastResult.spellIndex());
    const ChoiceEntries& entries = lastResult.entries();
    CastSeconds seconds;
    try {
        seconds =
            castSeconds(rule, entries.circle.toStdString(), entries.casts.toStdString(), entries.separator);
    } catch (const CalculationFailure&) {
        // The same texts gave a result a moment ago; the unrounded ones cannot fail where those did not.
        return;
    }
    TrackRequest request;
    request.spellIndex = lastResult.spellIndex();
    request.perCast = seconds.perCast.none ? 0 : seconds.perCast.seconds;
    request.allCasts = seconds.allCasts.none ? 0 : seconds.allCasts.seconds;
    if (request.perCast == 0 && request.allCasts == 0) {
        //: Said by Ctrl+T after a result whose cast lasts no time; %1 is the spell's description.
        announcer_->now(tr("%1 lasts no time that a timer could track.").arg(fromUtf8(rule.description)));
        return;
    }
    if (!timers_->timers().hasRoomFor(1)) {
        announcer_->now(TimerWords::listFull());
        return;
    }
    frmTrack* track = trackWindow(request);
    track->open();
}

}  // namespace velmora::ui

namespace velmora::ui {

void MainWindowTimers::trackRound(const QString& character, const SpellUpRound& round)
{
    QStringList started;
    for (const SpellUpSpell& spell : round.spells) {
        if (!spell.shown) {
            continue;
        }
        TrackRequest request;
        request.spellIndex = spell.index;
        request.label = character;
        request.perCast = spell.seconds.perCast.none ? 0 : spell.seconds.perCast.seconds;
        request.allCasts = spell.seconds.allCasts.none ? 0 : spell.seconds.allCasts.seconds;
        request.recast = request.perCast > 0 && request.allCasts > request.perCast;
        for (const TimerId id : timers_->track(request)) {
            started << TimerWords::row(*timers_->timers().find(id), timers_->now(), true);
        }
    }
    if (started.isEmpty()) {
        //: Said by the spell-up's track key when none of its spells has a time to track; %1 is the character.
        announcer_->now(tr("Nothing of the spell-up for %1 can be tracked.").arg(character));
        return;
    }
    announcer_->now(tr("Tracking %1.").arg(started.join(TimerWords::tr("; "))));
}

}  // namespace velmora::ui
