#pragma once
// The rules of one spell, as the catalogue holds them, and the five texts that one
// calculation produces for the window.

#include <optional>
#include <string>
#include <string_view>

#include "core/formula.h"
#include "core/rounding.h"

namespace velmora {

enum class RuleKind : std::uint8_t {
    Formula,      // evaluated in double precision, written with writeNumber
    WholeNumber,  // a fixed whole number, written with writeWhole
    FixedText,    // a literal text, written unchanged and never read as a number
};

// The rule of one result field. A Formula converts implicitly so that the
// catalogue can write its formulas as they are; the other kinds are spelled out
// with whole() and text().
struct ResultRule {
    constexpr ResultRule(Formula f) noexcept  // NOLINT(google-explicit-constructor)
        : kind(RuleKind::Formula), formula(f)
    {}

    RuleKind kind;
    Formula formula;
    long long whole = 0;
    std::string_view text;
    std::optional<RoundingRule> rounding;

    [[nodiscard]] constexpr bool writesNumber() const noexcept { return kind != RuleKind::FixedText; }
    [[nodiscard]] constexpr bool reads(Variable variable) const noexcept
    {
        return kind == RuleKind::Formula && formula.reads(variable);
    }

private:
    friend constexpr ResultRule whole(long long value) noexcept;
    friend constexpr ResultRule text(std::string_view value) noexcept;
    constexpr ResultRule(RuleKind k, long long w, std::string_view t) noexcept
        : kind(k), formula(0.0), whole(w), text(t)
    {}
};

constexpr ResultRule whole(long long value) noexcept
{
    return {RuleKind::WholeNumber, value, {}};
}
constexpr ResultRule text(std::string_view value) noexcept
{
    return {RuleKind::FixedText, 0, value};
}

// From this circle level up, the mana becomes a fixed whole number.
struct ManaCap {
    double circleLevel;
    long long mana;
};

struct SpellRule {
    int index;                     // the index of the spell's menu item, 0 to 47
    std::string_view description;  // shown in the description field
    ResultRule mana;
    ResultRule length;
    ResultRule castsPer4Hours;
    ResultRule total;
    std::optional<ManaCap> manaCap;
};

struct ResultTexts {
    std::string description;
    std::string mana;
    std::string length;
    std::string castsPer4Hours;
    std::string total;

    friend bool operator==(const ResultTexts&, const ResultTexts&) = default;
};

}  // namespace velmora
