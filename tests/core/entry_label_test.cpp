// A label's rule, shared by velmora-calc's --label and the window's Track a Cast:
// the first fault named by its cause, kind and place, at the boundaries that matter.

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/combining_marks.h"
#include "core/entry_text.h"

namespace velmora {
namespace {

using Cause = LabelFault::Cause;

// One row of the label table: a text and the fault expected from it. A row without a cause expects
// the label to be accepted, and its kind and position are then not looked at. The kind is compared
// for UnusualCharacter alone, so MarkPile and TooLong rows carry OtherControl just to reach the
// position field.
struct LabelCase {
    const char* name;
    std::string label;
    std::optional<Cause> cause;  // none: a label
    CharacterKind kind = CharacterKind::OtherControl;
    // Counted from 1 and in characters, not bytes: "Ann" followed by a three-byte filler expects
    // 4. For a pile of marks it is the place of the letter under them, so "Za" with nine marks
    // expects 2, or 1 when the marks begin the text.
    std::size_t position = 0;
};

// Appends the piece whole each time, so a character of several bytes stays intact: nine acutes
// make 18 bytes but count as nine marks. Zero times gives an empty text.
std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(Label, FirstFaultIsNamed)
{
    const std::string acute = "\u0301";
    // Some rows write the mark limit as 8 or 9 instead of using kMostMarks, so a change to that
    // constant means changing them too. The length rows likewise depend on the 40 passed to
    // labelFault below.
    const std::vector<LabelCase> cases = {
        {"a name", "Ann", std::nullopt},
        {"shell and client characters show as themselves", "it's } ; `x` #1 %1 $v \\", std::nullopt},
        {"eight marks on a letter", std::string("Z") + repeated(acute, kMostMarks), std::nullopt},
        {"nine marks on a letter", std::string("Za") + repeated(acute, kMostMarks + 1), Cause::MarkPile,
         CharacterKind::OtherControl, 2},
        {"marks counted again after another letter",
         std::string("a") + repeated(acute, 8) + std::string("b") + repeated(acute, 8), std::nullopt},
        {"nine marks that begin the text", repeated(acute, 9), Cause::MarkPile, CharacterKind::OtherControl,
         1},
        {"marks of several kinds", "a\u0300\u0316\u0488\u0903\u0300\u0316\u0488\u0903\u0300", Cause::MarkPile,
         CharacterKind::OtherControl, 1},
        {"a variation selector after a heart", "\u2764\uFE0F", std::nullopt},
        {"a keycap", "1\uFE0F\u20E3", std::nullopt},
        {"a variation selector alone", "\uFE0F", Cause::UnusualCharacter, CharacterKind::Format, 1},
        {"a variation selector after a space", "a \uFE0F", Cause::UnusualCharacter, CharacterKind::Format, 3},
        {"two variation selectors", "a\uFE0F\uFE0E", Cause::UnusualCharacter, CharacterKind::Format, 3},
        {"a supplementary variation selector after a tab", "\t\U000E0100", Cause::UnusualCharacter,
         CharacterKind::Tab, 1},
        {"a Mongolian one after a letter", "\u1820\u180B", std::nullopt},
        {"a Hangul filler", "Ann\u115F", Cause::UnusualCharacter, CharacterKind::BlankLooking, 4},
        {"the Hangul filler", "\u3164", Cause::UnusualCharacter, CharacterKind::BlankLooking, 1},
        {"Hangul itself", "\uD55C\u1100\u1161", std::nullopt},
        {"a Braille pattern with dots", "\u2801", std::nullopt},
        {"the blank Braille pattern", "\u2800", Cause::UnusualCharacter, CharacterKind::BlankLooking, 1},
        {"the musical format controls", "\U0001D172\U0001D17A", Cause::UnusualCharacter,
         CharacterKind::Format, 2},
        {"private use, first and last", "\uE000", Cause::UnusualCharacter, CharacterKind::PrivateUse, 1},
        {"the first character after private use", "\uF900", std::nullopt},
        {"plane 15", "\U000F0000", Cause::UnusualCharacter, CharacterKind::PrivateUse, 1},
        {"the last character before plane 15", "\U000EFFFD", std::nullopt},
        {"40 characters of two bytes", repeated("\u00E9", 40), std::nullopt},
        {"41 characters", repeated("x", 41), Cause::TooLong, CharacterKind::OtherControl, 41},
        {"an invalid byte", "a\xFF", Cause::UnusualCharacter, CharacterKind::InvalidByte, 2},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = labelFault(c.label, 40);
        // Has to be an ASSERT: the checks below dereference the expected cause, which is empty for
        // an accepted label. A mismatch here ends the test, so later rows are not run.
        ASSERT_EQ(fault.has_value(), c.cause.has_value());
        if (fault) {
            EXPECT_EQ(fault->cause, *c.cause);
            EXPECT_EQ(fault->position, c.position);
            if (fault->cause == Cause::UnusualCharacter) {
                EXPECT_EQ(fault->kind, c.kind);
            }
        }
    }
}

TEST(Label, CombiningMarksAreUnicodes)
{
    // Both ends of the block U+0300 to U+036F are here, and their outer neighbours U+02FF and
    // U+0370 are in the second list; U+E01EF and U+E01F0 pair up the same way.
    for (const char32_t mark :
         {U'\u0300', U'\u036F', U'\u0488', U'\u0903', U'\u20E3', U'\uFE20', U'\U000E01EF'}) {
        // The cast prints the code point as a decimal number, so a failure on U+0300 shows 768.
        EXPECT_TRUE(isCombiningMark(mark)) << static_cast<unsigned>(mark);
    }
    for (const char32_t other : {U'a', U'\u02FF', U'\u0370', U'\u2764', U'\U000E01F0', U'\U0010FFFF'}) {
        EXPECT_FALSE(isCombiningMark(other)) << static_cast<unsigned>(other);
    }
}

}  // namespace
}  // namespace velmora
