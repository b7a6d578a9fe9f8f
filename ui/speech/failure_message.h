#pragma once
// What the main window tells the user when a choice cannot be computed: what went
// wrong, in which field, and what to do about it. The facts come from the core
// (core/failure_facts.h), the words from the wording the page shares
// (words/failure_wording.h), translated by Qt's translators; this file brings them to
// Qt's strings. A pure function of the failure, the entry texts as they were and the
// chosen spell, so it is tested without a window.

#include <QString>

#include "core/failure.h"
#include "words/failure_wording.h"

namespace velmora::ui {

struct FailureMessage {
    QString text;         // what went wrong and where, quoting the text at fault
    QString informative;  // what to do next
    EntryField field;     // the entry field to fix (never None)
};

// `separator` is the decimal separator the entries were read with; the advice
// shows a decimal number written with it.
[[nodiscard]] FailureMessage failureMessage(const CalculationFailure& failure, const QString& circleText,
                                            const QString& castsText, const QString& spellDescription,
                                            char separator);

// An entry text as a message quotes it: without the spaces reading ignores at its
// ends, every character that would not show written as its code ("<U+0009>"), and
// cut after kLongestQuote characters with "…".
[[nodiscard]] QString shownText(const QString& text);

inline constexpr qsizetype kLongestQuote = static_cast<qsizetype>(words::kLongestQuote);

}  // namespace velmora::ui
