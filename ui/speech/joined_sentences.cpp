/*
 * Joins two texts with a space, first closing the earlier one if it lacks an end mark.
 */
#include "ui/speech/joined_sentences.h"

#include <QChar>
#include <QLatin1Char>

namespace velmora::ui {

QString joinedSentences(const QString& before, const QString& next)
{
    if (before.isEmpty()) {
        return next;
    }
    QString joined = before;
    // back() needs a non-empty string, which the early return ensures. "Ready" before "Go" gives
    // "Ready. Go".
    const QChar last = joined.back();
    if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?')) {
        joined += QLatin1Char('.');
    }
    joined += QLatin1Char(' ');
    joined += next;
    return joined;
}

}  // namespace velmora::ui
