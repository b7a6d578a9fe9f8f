#pragma once
// Helpers shared by the cycle and catalogue tests: a row with its passes taken
// away (to see the texts the passes start from), the four result texts as one
// expectation, the failure a cycle ends with, and readable names for the failure
// enums in GoogleTest's messages.

#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "core/rounding.h"
#include "core/spell_rule.h"

namespace velmora {

inline void PrintTo(FailureKind kind, std::ostream* os)
{
    *os << (kind == FailureKind::InvalidNumber ? "InvalidNumber" : "ArithmeticFailure");
}

inline void PrintTo(CycleStep step, std::ostream* os)
{
    switch (step) {
    case CycleStep::None: *os << "None"; return;
    case CycleStep::Mana: *os << "Mana"; return;
    case CycleStep::Length: *os << "Length"; return;
    case CycleStep::CastsPer4Hours: *os << "CastsPer4Hours"; return;
    case CycleStep::Total: *os << "Total"; return;
    case CycleStep::ManaCap: *os << "ManaCap"; return;
    case CycleStep::Rounding: *os << "Rounding"; return;
    }
    *os << "CycleStep(" << static_cast<int>(step) << ")";
}

inline void PrintTo(EntryField entry, std::ostream* os)
{
    switch (entry) {
    case EntryField::None: *os << "None"; return;
    case EntryField::Circle: *os << "Circle"; return;
    case EntryField::Casts: *os << "Casts"; return;
    }
    *os << "EntryField(" << static_cast<int>(entry) << ")";
}

inline void PrintTo(const RoundingRule& rule, std::ostream* os)
{
    *os << "{threshold " << rule.threshold << (rule.keepHalves ? ", keeps halves}" : "}");
}

}  // namespace velmora

namespace velmora::checks {

// The same row with no rounding pass on any field: the cycle then returns the
// texts as the calculation steps (and the mana cap) wrote them.
inline SpellRule withoutPasses(SpellRule rule)
{
    rule.mana.rounding = std::nullopt;
    rule.castsPer4Hours.rounding = std::nullopt;
    rule.length.rounding = std::nullopt;
    rule.total.rounding = std::nullopt;
    return rule;
}

// Mana, length, casts per 4 hours and total, in the order the tables list them.
struct FieldTexts {
    std::string_view mana;
    std::string_view length;
    std::string_view castsPer4Hours;
    std::string_view total;
};

inline void expectFields(const ResultTexts& got, const FieldTexts& expected)
{
    EXPECT_EQ(got.mana, expected.mana);
    EXPECT_EQ(got.length, expected.length);
    EXPECT_EQ(got.castsPer4Hours, expected.castsPer4Hours);
    EXPECT_EQ(got.total, expected.total);
}

struct ExpectedFailure {
    FailureKind kind;
    CycleStep step;
    EntryField entry;
};

// The failure the cycle ends with, or none when it completes.
inline std::optional<CalculationFailure> cycleFailure(const SpellRule& rule, std::string_view circle,
                                                      std::string_view casts,
                                                      char separator = kDefaultSeparator)
{
    try {
        (void)runCalculationCycle(rule, circle, casts, separator);
    } catch (const CalculationFailure& failure) {
        return failure;
    }
    return std::nullopt;
}

inline void expectFailure(const SpellRule& rule, std::string_view circle, std::string_view casts,
                          const ExpectedFailure& expected)
{
    const std::optional<CalculationFailure> failure = cycleFailure(rule, circle, casts);
    ASSERT_TRUE(failure.has_value()) << "the cycle completed";
    EXPECT_EQ(failure->kind(), expected.kind);
    EXPECT_EQ(failure->step(), expected.step);
    EXPECT_EQ(failure->entry(), expected.entry);
}

// A text in quotes for a trace, long texts cut short.
inline std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::string result(1, '\'');
    result.append(text.substr(0, kShown));
    result.append(text.size() > kShown ? "...'" : "'");
    return result;
}

// "(307) Benediction, circle '20', casts '3'": names a row of a case table.
inline std::string caseName(int index, std::string_view circle, std::string_view casts)
{
    std::string name(spellRule(index).description);
    name += ", circle ";
    name += quoted(circle);
    name += ", casts ";
    name += quoted(casts);
    return name;
}

}  // namespace velmora::checks
