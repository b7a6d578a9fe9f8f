// The facts of a failure that both front ends word: what about the entry text, or
// the arithmetic, made the cycle fail, and the text as a message may show it.

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/entry_text.h"
#include "core/failure_facts.h"

namespace velmora {
namespace {

// The text and separator go to invalidNumberFacts; cause and the two suggestions are what must
// come back, and why only labels the trace.
struct TextCase {
    std::string_view text;
    char separator;
    FailureCause cause;
    // The text rewritten so that it uses the case's own separator: "1.234,5" under a point becomes
    // "1234.5". Empty when no rewriting is offered.
    std::string_view suggestion;
    // A second reading, filled only where one mark stands before exactly three digits: "1,000"
    // under a point may mean 1000 or 1.000. With a second group, as in "1.000.000", only the
    // grouped reading is left.
    std::string_view decimalSuggestion;
    std::string_view why;
};

// The facts are asked for directly, without running a cycle, so the table can also hold texts that
// would read as numbers.
TEST(FailureFacts, ClassifiesTextsThatAreNotNumbers)
{
    using enum FailureCause;
    // clang-format off
    const auto cases = std::to_array<TextCase>({
        {"",              '.', Empty,            "",          "",      "nothing typed"},
        {"   ",           '.', BlanksOnly,       "",          "",      "spaces only"},
        {"\t",            '.', UnusualCharacter, "",          "",      "a tab is not a space to the reader"},
        {"abc",           '.', NotANumber,       "",          "",      "words"},
        {"20.5",          ',', OtherDecimalMark, "20,5",      "",      "the point under the comma"},
        {" 1,5e3 ",       '.', OtherDecimalMark, "1.5e3",     "",      "the comma under the point, exponent kept"},
        {"1,000",         '.', DigitGrouping,    "1000",      "1.000", "a thousand, or one with three decimals"},
        {"1.000",         ',', DigitGrouping,    "1000",      "1,000", "the same under the comma"},
        {"1.000.000",     '.', DigitGrouping,    "1000000",   "",      "the mark itself, grouping twice"},
        {"-1,234,567.5",  '.', DigitGrouping,    "-1234567.5", "",     "grouped with a fraction"},
        {"1.234,5",       '.', DigitGrouping,    "1234.5",    "",      "the other convention altogether"},
        {"1 000",         '.', DigitGrouping,    "1000",      "",      "grouped with a space"},
        {"1'000",         ',', DigitGrouping,    "1000",      "",      "grouped with an apostrophe"},
        {"1,00",          '.', OtherDecimalMark, "1.00",      "",      "two digits are no group"},
        {"1,0000",        '.', OtherDecimalMark, "1.0000",    "",      "four digits are no group"},
        {"12,000,00",     '.', NotANumber,       "",          "",      "a short last group"},
        // Asked about a text that reads, the answer holds no mark that is not there.
        {"3",             ',', NotANumber,       "",          "",      "no mark to turn"},
        {"20,5",          ',', NotANumber,       "",          "",      "the mark itself"},
    });
    // clang-format on
    for (const TextCase& c : cases) {
        // Some of these texts are empty or blank, so the trace needs the reason beside the text to
        // tell the rows apart.
        SCOPED_TRACE(std::string(c.text) + " (" + std::string(c.why) + ")");
        const FailureFacts facts = invalidNumberFacts(c.text, c.separator);
        EXPECT_EQ(facts.cause, c.cause);
        EXPECT_EQ(facts.suggestion, c.suggestion);
        EXPECT_EQ(facts.decimalSuggestion, c.decimalSuggestion);
        // The text comes back as typed, outer spaces included: " 1,5e3 " keeps its blanks here
        // although its suggestion "1.5e3" drops them.
        EXPECT_EQ(facts.text, c.text);
    }
}

struct UnusualCase {
    std::string_view text;
    CharacterKind kind;
    // Counted from 1 in characters: the zero-width space after an accented letter is at 2,
    // although that letter takes two bytes in UTF-8.
    std::size_t position;
    std::size_t count;
    // Whether the text reads as a number once the unusual character is taken out: "\t12" leaves
    // 12, but the escape sequence still leaves "[31m1".
    bool readsWithout;
    std::string_view why;
};

TEST(FailureFacts, FindsTheFirstUnusualCharacter)
{
    using enum CharacterKind;
    // clang-format off
    const auto cases = std::to_array<UnusualCase>({
        {"\t12",             Tab,          1, 1, true,  "pasted from a spreadsheet"},
        {"12\u00A0",         NoBreakSpace, 3, 1, true,  "pasted from a web page"},
        {" 12\n",            LineBreak,    4, 1, true,  "outer spaces count as characters"},
        {std::string_view("1\0002", 3), Nul, 2, 1, true, "a NUL inside"},
        {"\u00E9\u200B5",    Format,       2, 1, false, "positions count characters, not bytes"},
        {"1\u2003\u20032",   OtherSpace,   2, 2, true,  "an em space, twice"},
        {"\x1b[31m1",        OtherControl, 1, 1, false, "a terminal escape"},
        {"\xff" "1",         InvalidByte,  1, 1, true,  "a byte that is not UTF-8"},
    });
    // clang-format on
    for (const UnusualCase& c : cases) {
        SCOPED_TRACE(std::string(c.why));
        const FailureFacts facts = invalidNumberFacts(c.text, '.');
        // Both checks must be fatal because the lines below dereference the optional. A failure
        // here also leaves the test, so later rows are not run.
        ASSERT_EQ(facts.cause, FailureCause::UnusualCharacter);
        ASSERT_TRUE(facts.unusual.has_value());
        EXPECT_EQ(facts.unusual->kind, c.kind);
        EXPECT_EQ(facts.unusual->position, c.position);
        EXPECT_EQ(facts.unusual->count, c.count);
        EXPECT_EQ(facts.unusual->readsWithout, c.readsWithout);
    }
}

TEST(FailureFacts, ShowsTextsWithCodesForWhatDoesNotShow)
{
    // clang-format off
    EXPECT_EQ(visibleText("\t12", 40),                        "<U+0009>12");
    // The explicit length 3 keeps the NUL inside the view; built from the bare literal it would
    // end after the "1". The octal escape takes three digits at most, so the "2" is a character of
    // its own.
    EXPECT_EQ(visibleText(std::string_view("1\0002", 3), 40), "1<U+0000>2");
    EXPECT_EQ(visibleText("\x1b[2J", 40),                     "<U+001B>[2J");
    // The literal is split because a hex escape takes every hex digit that follows, and would
    // swallow the "1".
    EXPECT_EQ(visibleText("\xc3" "1", 40),                    "<0xC3>1");      // a lead byte without its tail
    EXPECT_EQ(visibleText("\xed\xa0\x80", 40),                "<0xED><0xA0><0x80>");  // a surrogate
    EXPECT_EQ(visibleText("Gr\u00FC\u00DF", 40),              "Gr\u00FC\u00DF");  // letters show as themselves
    EXPECT_EQ(visibleText(std::string(50, '0'), 40),          std::string(40, '0') + "\u2026");
    // The tab's code "<U+0009>" is 8 characters long, and 36 + 8 passes the limit of 40, so it is
    // dropped whole. The ellipsis is added on top of the limit, as the row of 50 zeros shows with
    // 40 zeros and the mark.
    EXPECT_EQ(visibleText(std::string(36, '0') + "\t", 40),   std::string(36, '0') + "\u2026");  // no code cut
    // Exactly at the limit nothing is cut, so no ellipsis appears.
    EXPECT_EQ(visibleText(std::string(40, '0'), 40),          std::string(40, '0'));
    // clang-format on
}

struct StepCase {
    int index;
    std::string_view circle;
    std::string_view casts;
    FailureCause cause;
    EntryField entry;
    // True when the value left the double range on the negative side; a zero length expects false.
    bool negative;
    std::string_view why;
};

// Each row runs a real cycle, and the failure it throws is turned into facts together with the
// entries that caused it.
TEST(FailureFacts, NamesTheArithmeticThatFailed)
{
    using enum FailureCause;
    // clang-format off
    const auto cases = std::to_array<StepCase>({
        {11, "1e400",   "3",      EntryBeyondRange,  EntryField::Circle, false, "beyond the largest double"},
        {11, "-1e400",  "3",      EntryBeyondRange,  EntryField::Circle, true,  "too far below zero, not too large"},
        {11, "20",      "-1e400", EntryBeyondRange,  EntryField::Casts,  true,  "the casts too"},
        {25, "8",       "3",      ZeroLength,        EntryField::Circle, false, "(613): 240 / 0"},
        {4,  std::string_view("0000000000"), "3", ZeroLength, EntryField::Circle, false, "(120) at circle 0"},
        {11, "1e308",   "3",      ResultBeyondRange, EntryField::Circle, false, "the length overflows"},
        {11, "20",      "1e308",  ResultBeyondRange, EntryField::Casts,  false, "the total overflows"},
        {11, "20",      "-1e308", ResultBeyondRange, EntryField::Casts,  true,  "the total overflows below zero"},
    });
    // clang-format on
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::string(c.why));
        try {
            (void)runCalculationCycle(spellRule(c.index), c.circle, c.casts, '.');
            // Reached only when the cycle completes. It is not fatal, so the remaining rows still
            // run.
            ADD_FAILURE() << "no failure";
        } catch (const CalculationFailure& failure) {
            const FailureFacts facts = failureFacts(failure, c.circle, c.casts, '.');
            EXPECT_EQ(facts.kind, FailureKind::ArithmeticFailure);
            EXPECT_EQ(facts.cause, c.cause);
            EXPECT_EQ(facts.entry, c.entry);
            EXPECT_EQ(facts.negative, c.negative);
            // The expected text is that of the blamed entry, exactly as typed: the circle of ten
            // zeros comes back with all ten, not as "0".
            EXPECT_EQ(facts.text, c.entry == EntryField::Casts ? c.casts : c.circle);
            // Checks only that the step is carried over from the failure; the table itself names
            // no step.
            EXPECT_EQ(facts.step, failure.step());
        }
    }
}

}  // namespace
}  // namespace velmora
