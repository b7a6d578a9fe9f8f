#include "ui/result_sentence.h"

#include <QCoreApplication>

namespace velmora::ui {
namespace {

// The text a result shows when the spell has no such figure.
const QLatin1String kNotApplicable("N/A");

// The wording of one result: its phrase for one, for any other value, and for a
// result the spell does not have. The value is a text ("1.5", "-3", "1E+16"), not a
// count, so the singular is chosen for the text "1" alone.
struct ResultWording {
    const char* one;
    const char* many;
    const char* none;
};

constexpr ResultWording kMana{QT_TRANSLATE_NOOP("ResultSentence", "mana %1"),
                              QT_TRANSLATE_NOOP("ResultSentence", "mana %1"),
                              QT_TRANSLATE_NOOP("ResultSentence", "mana not applicable")};
constexpr ResultWording kLength{QT_TRANSLATE_NOOP("ResultSentence", "%1 minute a cast"),
                                QT_TRANSLATE_NOOP("ResultSentence", "%1 minutes a cast"),
                                QT_TRANSLATE_NOOP("ResultSentence", "length a cast not applicable")};
constexpr ResultWording kCastsPer4Hours{
    QT_TRANSLATE_NOOP("ResultSentence", "%1 cast in 4 hours"),
    QT_TRANSLATE_NOOP("ResultSentence", "%1 casts in 4 hours"),
    QT_TRANSLATE_NOOP("ResultSentence", "casts in 4 hours not applicable")};
constexpr ResultWording kTotal{QT_TRANSLATE_NOOP("ResultSentence", "%1 minute in all"),
                               QT_TRANSLATE_NOOP("ResultSentence", "%1 minutes in all"),
                               QT_TRANSLATE_NOOP("ResultSentence", "total time not applicable")};

QString phrase(const ResultWording& wording, const QString& value)
{
    const QString trimmed = value.trimmed();
    if (trimmed == kNotApplicable) {
        return QCoreApplication::translate("ResultSentence", wording.none);
    }
    const char* form = trimmed == QLatin1String("1") ? wording.one : wording.many;
    return QCoreApplication::translate("ResultSentence", form).arg(value);
}

}  // namespace

QString resultSentence(const ShownResults& results)
{
    return QCoreApplication::translate("ResultSentence", "%1: %2, %3, %4, %5",
                                       "spoken after a choice: the spell, then its mana, length, "
                                       "casts per 4 hours and total time")
        .arg(results.description.trimmed(), phrase(kMana, results.mana), phrase(kLength, results.length),
             phrase(kCastsPer4Hours, results.castsPer4Hours), phrase(kTotal, results.total));
}

}  // namespace velmora::ui
