// How the calculation cycle fails: which kind, at which step, blaming which entry
// field, and which rows cannot fail on a given text at all.

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "tests/core/cycle_checks.h"

namespace velmora {
namespace {

using checks::caseName;
using checks::cycleFailure;
using checks::ExpectedFailure;
using checks::expectFailure;
using checks::expectFields;
using checks::FieldTexts;

constexpr ExpectedFailure kDivisionByZeroLength{FailureKind::ArithmeticFailure, CycleStep::CastsPer4Hours,
                                                EntryField::Circle};

struct ZeroLevel {
    int index;
    std::string_view circle;
};

TEST(FailsWhereTheLengthIsZero, SpiritAndClericCircles)
{
    // clang-format off
    const auto levels = std::to_array<ZeroLevel>({
        { 4, "0"},    // (120): its length is C itself
        { 3, "-13"},  // (107)
        { 6, "-18"},  // (202)
        { 1, "-19"},  // (102)
        {33, "-19"},  // (104)
        {34, "-15"},  // (105): its length ((C - 5) x 60 + 1200) / 60
        { 0, "-20"},  // (101)
        { 9, "-21"},  // (219)
        { 8, "-25"},  // (215)
        {10, "-27"},  // (303)
        { 7, "-29"},  // (211)
        {13, "-32"},  // (313)
        {12, "-35"},  // (310)
        {11, "-38"},  // (307)
    });
    // clang-format on
    for (const ZeroLevel& level : levels) {
        SCOPED_TRACE(caseName(level.index, level.circle, "3"));
        expectFailure(spellRule(level.index), level.circle, "3", kDivisionByZeroLength);
    }
}

TEST(FailsWhereTheLengthIsZero, ElementalSorcererAndWizardCircles)
{
    // Each level solves "length = 0" for the row's own formula.
    // clang-format off
    const auto levels = std::to_array<ZeroLevel>({
        {14, "-19"},  // (401) ((C - 1) x 60 + 1200) / 60
        {15, "-14"},  // (406) ((C - 6) x 60 + 1200) / 60
        {16, "-6"},   // (414) ((C - 14) x 60 + 1200) / 60
        {32, "-5"},   // (425) ((C - 25) x 30 + 900) / 60
        {31, "-5"},   // (430) ((C - 25) x 30 + 900) / 60
        {17, "-17"},  // (503) ((C - 3) x 60 + 1200) / 60
        {18, "-33"},  // (507) ((C - 7) x 15 + 600) / 60
        {19, "-12"},  // (508) ((C - 8) x 30 + 600) / 60
        {20, "-1"},   // (509) ((C - 9) x 60 + 600) / 60
        {44, "-38"},  // (712) ((C - 2) x 30 + 1200) / 60
        {27, "-5"},   // (905) ((C - 5) x 60 + 600) / 60
        {28, "-4"},   // (911) ((C - 11) x 60 + 900) / 60
        {29, "-7"},   // (913) ((C - 13) x 60 + 1200) / 60
    });
    // clang-format on
    for (const ZeroLevel& level : levels) {
        SCOPED_TRACE(caseName(level.index, level.circle, "3"));
        expectFailure(spellRule(level.index), level.circle, "3", kDivisionByZeroLength);
    }
}

TEST(FailsWhereTheLengthIsZero, RangerEmpathAndPaladinCircles)
{
    // clang-format off
    const auto levels = std::to_array<ZeroLevel>({
        {25, "8"},    // (613): the one zero level above 0
        {45, "-5"},   // (1109)
        {26, "-12"},  // (618)
        {35, "-15"},  // (617)
        {22, "-18"},  // (602)
        {24, "-19"},  // (611)
        {36, "-20"},  // (1601)
        {39, "-20"},  // (1611)
        {41, "-20"},  // (1616)
        {21, "-29"},  // (601)
        {23, "-34"},  // (606)
        {38, "-38"},  // (1610)
        {46, "-59"},  // (1119)
        {47, "-59"},  // (1130)
    });
    // clang-format on
    for (const ZeroLevel& level : levels) {
        SCOPED_TRACE(caseName(level.index, level.circle, "3"));
        expectFailure(spellRule(level.index), level.circle, "3", kDivisionByZeroLength);
    }
}

TEST(CompletesWhereTheLengthIsZero, RowsWithoutCastsPer4Hours)
{
    // These rows never divide by the length, so a zero length is an ordinary result.
    struct Case {
        int index;
        std::string_view circle;
        std::string_view casts;
        FieldTexts shown;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        { 2, "-17", "3",  {"3",  "0", "N/A", "0"}},  // (103)
        {37, "-20", "3",  {"9",  "0", "N/A", "0"}},  // (1609)
        {42, "-20", "3",  {"18", "0", "N/A", "0"}},  // (1618)
        {43, "-11", "3",  {"19", "0", "N/A", "0"}},  // (1619)
        {43, "-11", "-3", {"19", "0", "N/A", "0"}},  // (1619): -3 x 0 is a negative zero, written 0
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(caseName(c.index, c.circle, c.casts));
        expectFields(runCalculationCycle(spellRule(c.index), c.circle, c.casts), c.shown);
    }
}

TEST(StopsAtTheFirstFailingStep, ReadsEachEntryWhereItIsFirstNeeded)
{
    struct Case {
        int index;
        std::string_view circle;
        std::string_view casts;
        ExpectedFailure expected;
    };
    constexpr auto kInvalid = FailureKind::InvalidNumber;
    constexpr auto kArithmetic = FailureKind::ArithmeticFailure;
    // clang-format off
    const auto cases = std::to_array<Case>({
        // (120) divides by its zero length before the casts text is ever read.
        { 4, "0",      "abc",   {kArithmetic, CycleStep::CastsPer4Hours, EntryField::Circle}},
        { 4, "0",      "",      {kArithmetic, CycleStep::CastsPer4Hours, EntryField::Circle}},
        { 4, "1e-400", "abc",   {kArithmetic, CycleStep::CastsPer4Hours, EntryField::Circle}},  // (120): the circle reads as 0, no failure of its own
        // A mana formula reads the circle first; a fixed mana leaves it to the length.
        { 4, "abc",    "3",     {kInvalid,    CycleStep::Mana,           EntryField::Circle}},  // (120)
        {11, "",       "3",     {kInvalid,    CycleStep::Mana,           EntryField::Circle}},  // (307)
        {11, "abc",    "abc",   {kInvalid,    CycleStep::Mana,           EntryField::Circle}},  // (307): circle before casts
        {38, "x",      "3",     {kInvalid,    CycleStep::Mana,           EntryField::Circle}},  // (1610)
        { 0, "abc",    "3",     {kInvalid,    CycleStep::Length,         EntryField::Circle}},  // (101)
        { 0, "\t10",   "3",     {kInvalid,    CycleStep::Length,         EntryField::Circle}},  // (101): a tab is no blank
        {43, "",       "3",     {kInvalid,    CycleStep::Length,         EntryField::Circle}},  // (1619)
        // The casts text is read only by the total.
        { 0, "10",     "abc",   {kInvalid,    CycleStep::Total,          EntryField::Casts}},   // (101)
        { 0, "10",     "",      {kInvalid,    CycleStep::Total,          EntryField::Casts}},   // (101)
        { 2, "11",     "",      {kInvalid,    CycleStep::Total,          EntryField::Casts}},   // (103): no casts per 4 hours, still a total
        {40, "abc",    "",      {kInvalid,    CycleStep::Total,          EntryField::Casts}},   // (1612): never reads the circle
        // Beyond the double range.
        {11, "1e400",  "3",     {kArithmetic, CycleStep::Mana,           EntryField::Circle}},  // (307)
        { 0, "-1e400", "3",     {kArithmetic, CycleStep::Length,         EntryField::Circle}},  // (101)
        { 0, "1e308",  "3",     {kArithmetic, CycleStep::Length,         EntryField::Circle}},  // (101): C x 60 overflows
        { 4, "1e308",  "3",     {kArithmetic, CycleStep::Length,         EntryField::Circle}},  // (120): its mana 1e308 / 6 + 20 is finite
        { 0, "10",     "1e400", {kArithmetic, CycleStep::Total,          EntryField::Casts}},   // (101)
        { 0, "10",     "1e308", {kArithmetic, CycleStep::Total,          EntryField::Casts}},   // (101): N x 30 overflows
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(caseName(c.index, c.circle, c.casts));
        expectFailure(spellRule(c.index), c.circle, c.casts, c.expected);
    }
}

TEST(StopsAtTheFirstFailingStep, TotalThatRoundsPastTheLargestDouble)
{
    // (1612): 10 x 1.7976931348623155e307 is finite, but written with 15 digits it is
    // 1.79769313486232E+308, above the largest double: the total pass cannot read it back.
    const std::optional<CalculationFailure> failure =
        cycleFailure(spellRule(40), "0", "1.7976931348623155e307");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), FailureKind::ArithmeticFailure);
}

TEST(CompletesWhateverTheEntries, RowsThatDoNotReadThem)
{
    // clang-format off
    const auto hostile = std::to_array<std::string_view>({"", " ", "abc", "1e400", "-1e400", "\t", "0", "1,5", "nan"});
    const FieldTexts wallOfForce   {"40", "1.5", "N/A", "1.5"};  // (140): shown unrounded
    const FieldTexts wizardShield  {"19", "1",   "N/A", "1"};    // (919)
    // clang-format on
    for (std::string_view circle : hostile) {
        for (std::string_view casts : hostile) {
            SCOPED_TRACE(caseName(5, circle, casts));
            expectFields(runCalculationCycle(spellRule(5), circle, casts), wallOfForce);
            expectFields(runCalculationCycle(spellRule(30), circle, casts), wizardShield);
        }
    }
}

TEST(CompletesWhateverTheEntries, ChampionsMightNeverReadsTheCircle)
{
    const auto circles = std::to_array<std::string_view>({"", " ", "abc", "1e400", "nan", "\t"});
    for (std::string_view circle : circles) {
        SCOPED_TRACE(caseName(40, circle, "3"));
        expectFields(runCalculationCycle(spellRule(40), circle, "3"), {"12", "10", "24", "30"});
    }
}

}  // namespace
}  // namespace velmora
