#include "ui/timers/timer_words.h"

#include <QStringList>

#include "core/catalogue.h"
#include "ui/language/text_conversion.h"
#include "ui/storage/file_problem_words.h"

namespace velmora::ui {
namespace {

QString description(const TimerDefinition& definition)
{
    return fromUtf8(spellRule(definition.spellIndex).description);
}

}  // namespace

QString TimerWords::title(const TimerDefinition& definition)
{
    if (definition.label.empty()) {
        return description(definition);
    }
    //: A timer's name: the spell's description (%1) and the label the user gave
    //: it, a target or a character (%2): "(307) Benediction for Ann".
    return tr("%1 for %2").arg(description(definition), QString::fromStdString(definition.label));
}

QString TimerWords::which(const TimerDefinition& definition)
{
    return definition.kind == TimerKind::Recast
               //: A timer named with its kind: the recast reminder; %1 is its name.
               ? tr("%1, the recast timer").arg(title(definition))
               //: A timer named with its kind: the end of all casts; %1 is its name.
               : tr("%1, the end of all casts").arg(title(definition));
}

QString TimerWords::duration(long long seconds)
{
    const long long days = seconds / 86400;
    const long long hours = seconds / 3600 % 24;
    const long long minutes = seconds / 60 % 60;
    const long long rest = seconds % 60;
    // The singular for 1 alone, as the result sentence words its minutes.
    QStringList parts;
    if (days > 0) {
        parts << (days == 1 ? tr("1 day") : tr("%1 days").arg(days));
    }
    if (hours > 0) {
        parts << (hours == 1 ? tr("1 hour") : tr("%1 hours").arg(hours));
    }
    if (minutes > 0) {
        parts << (minutes == 1 ? tr("1 minute") : tr("%1 minutes").arg(minutes));
    }
    if (rest > 0 || parts.isEmpty()) {
        parts << (rest == 1 ? tr("1 second") : tr("%1 seconds").arg(rest));
    }
    //: Joins the days, hours, minutes and seconds of a time: "1 hour 5 minutes".
    return parts.join(tr(" "));
}

QString TimerWords::clock(long long seconds)
{
    const long long hours = seconds / 3600;
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int rest = static_cast<int>(seconds % 60);
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(minutes, hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
                                          .arg(rest, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds) : minutesAndSeconds;
}

QString TimerWords::alert(const Timer& timer, const TimerEvent& event)
{
    const QString name = title(timer.definition);
    const bool recast = timer.definition.kind == TimerKind::Recast;
    QString sentence;
    if (event.kind == AlertKind::Warning) {
        // What is really left, which is less than the warning's minutes when it comes late.
        const long long leftMs = timer.definition.warnBefore * 1000 - event.late.count();
        const QString left = duration(leftMs <= 0 ? 0 : (leftMs + 999) / 1000);
        //: A warning before a cast ends: the timer's name (%1), the time left in words (%2).
        sentence = recast ? tr("%1: recast in %2").arg(name, left)
                          //: A warning before the last cast ends: the timer's name (%1), the time left (%2).
                          : tr("%1: all casts end in %2").arg(name, left);
    } else {
        //: Said when a cast ends and the spell is to be cast again; %1 is the timer's name.
        sentence = recast ? tr("%1: recast now").arg(name)
                          //: Said when the last cast ends; %1 is the timer's name.
                          : tr("%1: all casts ended").arg(name);
    }
    if (event.late > kLateAfter) {
        //: An alert that comes late, after the computer slept: the sentence (%1)
        //: and how late it is in words (%2): "...: recast now, 5 minutes late".
        sentence = tr("%1, %2 late").arg(sentence, duration(event.late.count() / 1000));
    }
    return sentence;
}

QString TimerWords::row(const Timer& timer, TimerTime now, bool spoken)
{
    QString name = title(timer.definition);
    const bool recast = timer.definition.kind == TimerKind::Recast;
    const long long left = timer.secondsLeft(now);
    const QString leftText = spoken ? duration(left) : clock(left);
    switch (timer.state) {
    case TimerState::Running:
        //: A running recast timer in the list: its name (%1), which recast (%2) of
        //: how many (%3), and the time left (%4, "19:20" or in words).
        return recast ? tr("%1: recast %2 of %3 in %4")
                            .arg(name)
                            .arg(timer.end)
                            .arg(timer.definition.ends)
                            .arg(leftText)
                      //: A running timer for the end of all casts: its name (%1), the time left (%2).
                      : tr("%1: all casts end in %2").arg(name, leftText);
    case TimerState::Ended:
        //: An ended recast timer, listed until dismissed: name (%1), its last recast (%2 of %3).
        return recast ? tr("%1: recast now (%2 of %3)").arg(name).arg(timer.end).arg(timer.definition.ends)
                      : tr("%1: all casts ended").arg(name);
    case TimerState::Cancelled:
        //: A timer the user cancelled, listed until dismissed; %1 is its name.
        return tr("%1: cancelled").arg(name);
    }
    return name;
}

QString TimerWords::timeLeft(const TimerList& timers, TimerTime now)
{
    QStringList running;
    for (const Timer& timer : timers.ordered()) {
        if (timer.state == TimerState::Running) {
            running << row(timer, now, true);
        }
    }
    if (running.isEmpty()) {
        //: Said by the time-left key when no timer runs.
        return tr("No timer is running.");
    }
    //: Joins the running timers said by the time-left key.
    return running.join(tr("; ")) + QLatin1Char('.');
}

QString TimerWords::notKept(FileProblem problem, const QString& folder, const QString& path, bool saving)
{
    if (problem == FileProblem::None) {
        return {};
    }
    //: Why the timers cannot be kept, the %1 of the two sentences below; here %1 is
    //: the file.
    const QString why = FileProblemWords::reason(problem, folder, path, tr("%1 is too large to hold timers"));
    if (saving) {
        //: %1 is why, too large, or one of the reasons of velmora::ui::FileProblemWords.
        return tr("The timers could not be saved: %1. They run on while Velmora is open, and saving is tried "
                  "again at each change.")
            .arg(why);
    }
    //: At start; %1 is why, too large, or one of the reasons of velmora::ui::FileProblemWords.
    return tr("The timers cannot be kept for the next start: %1.").arg(why);
}

QString TimerWords::listFull()
{
    //: %1 is the most timers listed at once (500).
    return tr("No timer started: %1 timers are listed, the most Velmora keeps. Cancel or dismiss some in the "
              "Timers window first.")
        .arg(kMostTimers);
}

}  // namespace velmora::ui
