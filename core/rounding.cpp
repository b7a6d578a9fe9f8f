#include "core/rounding.h"

#include <cmath>
#include <optional>

namespace velmora {
namespace {

// The whole number a pass writes for the value x read from its text, or nothing when
// the pass keeps the text as it is.
std::optional<double> passValue(double x, const RoundingRule& rule) noexcept
{
    const double w = std::floor(x);
    const double f = x - w;
    if (f >= rule.threshold) {
        return w + 1;
    }
    if (rule.keepHalves && f == 0.5) {
        return std::nullopt;
    }
    return w;
}

}  // namespace

std::string applyRoundingPass(std::string_view text, const RoundingRule& rule, char separator)
{
    const std::optional<double> value = passValue(readNumber(text, separator), rule);
    return value ? writeNumber(*value, separator) : std::string(text);
}

ShortText roundedText(const ShortText& text, const RoundingRule& rule, char separator)
{
    const std::optional<double> value = passValue(readNumber(text, separator), rule);
    return value ? formatNumber(*value, separator) : text;
}

}  // namespace velmora
