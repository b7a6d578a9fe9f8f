#pragma once
// The words of the timers: names, times left, and the sentences said at a warning
// and an end. Everything a user reads or hears about a timer is made here, so the
// list, the time-left key and the alerts never word one thing two ways.

#include <QCoreApplication>
#include <QString>

#include "ui/storage/private_file.h"
#include "ui/timers/timer_list.h"

namespace velmora::ui {

class TimerWords {
    Q_DECLARE_TR_FUNCTIONS(TimerWords)

public:
    // "(307) Benediction", or "(307) Benediction for Ann" with a label.
    [[nodiscard]] static QString title(const TimerDefinition& definition);
    // The title and which of the cast's timers it is, for telling a recast timer
    // from the end of all casts of the same cast: "(307) Benediction for Ann, the
    // recast timer".
    [[nodiscard]] static QString which(const TimerDefinition& definition);
    // "1 hour 2 minutes 5 seconds"; the parts that are 0 left out; "0 seconds".
    [[nodiscard]] static QString duration(long long seconds);
    // "19:20", "1:02:05": for the eye, in the list.
    [[nodiscard]] static QString clock(long long seconds);
    // The sentence of an alert: "(307) Benediction for Ann: recast now", and how
    // late it is when it comes more than a second after its time.
    [[nodiscard]] static QString alert(const Timer& timer, const TimerEvent& event);
    // One timer as the list shows it (`spoken` false) or a screen reader reads it
    // (`spoken` true: times in words).
    [[nodiscard]] static QString row(const Timer& timer, TimerTime now, bool spoken);
    // What the time-left key says: each running timer, soonest first.
    [[nodiscard]] static QString timeLeft(const TimerList& timers, TimerTime now);
    // Why the timers cannot be kept in the state file at `path`, in the folder
    // `folder`: found when saving (`saving`) or when taking the kept ones back.
    [[nodiscard]] static QString notKept(FileProblem problem, const QString& folder, const QString& path,
                                         bool saving);
    // Tracking more than the list holds is refused with this.
    [[nodiscard]] static QString listFull();
};

// An alert more than this after its time says how late it is.
inline constexpr std::chrono::milliseconds kLateAfter{1000};

}  // namespace velmora::ui
