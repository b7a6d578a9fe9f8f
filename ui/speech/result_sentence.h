#pragma once
// The one sentence a screen reader speaks after a choice: the spell's description
// and its four results with their units, as the window shows them: the wording the
// page shares (words/result_sentence.h) in Qt's strings, translated by Qt's
// translators. A pure function of the five texts, tested without a window.

#include <QString>

namespace velmora::ui {

struct ShownResults {
    QString description;
    QString mana;
    QString length;
    QString castsPer4Hours;
    QString total;
};

// For example "(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours,
// 58 minutes in all". A result the spell does not have ("N/A") is said in words.
[[nodiscard]] QString resultSentence(const ShownResults& results);

}  // namespace velmora::ui
