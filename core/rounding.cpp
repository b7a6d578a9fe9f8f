#include "core/rounding.h"

#include <cmath>

namespace velmora {

ShortText roundedText(std::string_view text, const RoundingRule& rule, char separator)
{
    const double x = readNumber(text, separator);
    const double w = std::floor(x);
    const double f = x - w;
    if (f >= rule.threshold) {
        return formatNumber(w + 1, separator);
    }
    if (rule.keepHalves && f == 0.5) {
        return ShortText(text);
    }
    return formatNumber(w, separator);
}

std::string applyRoundingPass(std::string_view text, const RoundingRule& rule, char separator)
{
    return roundedText(text, rule, separator).str();
}

}  // namespace velmora
