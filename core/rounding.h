#pragma once
// Display rounding: the passes that turn a result text into the whole number the
// window shows. A pass keeps the whole part and goes up only when the fraction
// reaches its threshold; it does not round to nearest.

#include <optional>
#include <string>
#include <string_view>

#include "core/numeric_text.h"

namespace velmora {

struct RoundingRule {
    double threshold = 0.75;  // the fraction at or above which the value goes up
    bool keepHalves = false;  // a fraction of exactly one half keeps the text unrounded

    friend constexpr bool operator==(const RoundingRule&, const RoundingRule&) = default;
};

// 0.9 is the double nearest to 0.9, a little above it, so a text such as 16.9,
// whose binary fraction is 0.8999999999999986, stays below it. 0.75 is exact.
inline constexpr RoundingRule kManaPass{0.9, false};
inline constexpr RoundingRule kCastsPass{0.75, false};
inline constexpr RoundingRule kLengthPass{0.75, false};
inline constexpr RoundingRule kHalfMinuteLengthPass{0.9, true};
inline constexpr RoundingRule kTotalPass{0.75, false};

// Which result fields of a spell get a pass, and which.
struct PassSet {
    std::optional<RoundingRule> mana;
    std::optional<RoundingRule> castsPer4Hours;
    std::optional<RoundingRule> length;
    std::optional<RoundingRule> total;
};

inline constexpr PassSet kStandardPasses{kManaPass, kCastsPass, kLengthPass, kTotalPass};
inline constexpr PassSet kStandardPassesWithoutCastsPass{kManaPass, std::nullopt, kLengthPass, kTotalPass};
inline constexpr PassSet kHalfMinuteLengthPasses{kManaPass, std::nullopt, kHalfMinuteLengthPass, kTotalPass};
inline constexpr PassSet kNoPasses{};

// Reads the text, keeps its whole part (towards minus infinity) and goes up when the
// fraction reaches the threshold. Throws CalculationFailure when the text is not a
// number.
[[nodiscard]] std::string applyRoundingPass(std::string_view text, const RoundingRule& rule,
                                            char separator = kDefaultSeparator);

// applyRoundingPass on a text the cycle holds inline, without allocating.
[[nodiscard]] ShortText roundedText(const ShortText& text, const RoundingRule& rule,
                                    char separator = kDefaultSeparator);

}  // namespace velmora
