#pragma once
// A timer's alert as the keeper gives it, for the desktop notifications' tests: its
// title is the sentence up to the colon.

#include <QString>

#include "ui/timers/timer_alerts.h"

namespace velmora::test {

inline ui::TimerAlert alertOf(quint64 timerId, ui::AlertKind kind, const QString& sentence,
                              bool sound = false)
{
    ui::TimerAlert alert;
    alert.timerId = timerId;
    alert.kind = kind;
    alert.title = sentence.section(QLatin1Char(':'), 0, 0);
    alert.sentence = sentence;
    alert.sound = sound;
    return alert;
}

}  // namespace velmora::test
