// TimerKeeper's state file: taking back the timers kept from the last run at the
// start, saving at each change, and the notice of what came of either; a save
// that starts or stops failing is told to the user at once.

#include <QStringList>
#include <QTimer>

#include "ui/speech/announcer.h"
#include "ui/timers/timer_keeper.h"
#include "ui/timers/timer_words.h"
#include "velmora/version.h"

namespace velmora::ui {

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

}  // namespace velmora::ui
