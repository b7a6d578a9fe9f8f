#pragma once
// What the result-fit tests hold each result of the main window to: its value shown
// whole or fairly shortened (never cut, never with a wrong magnitude), the whole
// value in its tooltip and accessible name, and its ink inside the room of its row.

#include <array>

#include <QByteArray>
#include <QChar>
#include <QString>

#include "ui/windows/frm_spell.h"

namespace velmora::test {

inline const QString kEllipsis(QChar(0x2026));

// A result label, what stands to its right (null: the window's right margin) and
// the unit that follows it (null: none).
struct Result {
    const char* name;
    const char* neighbour;
    const char* unit;
};
inline constexpr std::array<Result, 4> kResults{{
    {"lbl4Hours", "lblMana", nullptr},
    {"lblTotal", nullptr, "Label4"},
    {"lblMana", nullptr, nullptr},
    {"lblLength", nullptr, "Label9"},
}};

// Whether `shown` is `value` or a fair shortening of it. A text that is not a
// number may lose an end behind the ellipsis. A number may be written in exponent
// form and lose digits behind an ellipsis, but what it shows must be the value's
// leading digits at their places: the value lies between the digits shown and the
// digits shown plus one unit of the last of them, of the same sign.
[[nodiscard]] bool isWholeOrShortened(const QString& shown, const QString& value, QChar separator);

// Where `result`'s value ends and what follows it in its row: the value is whole or
// fairly shortened, the tooltip and accessible name hold it whole, and no ink
// crosses the end of its room; a unit after it stands a space after its ink, never
// left of its designed place and inside the window's margin. Empty when all holds,
// else what does not; `shortened` says whether the value is shown shortened.
[[nodiscard]] QByteArray checkResult(const ui::frmSpell& window, const Result& result, QChar separator,
                                     bool* shortened);

}  // namespace velmora::test
