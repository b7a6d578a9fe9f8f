#include "core/rounding.h"

#include <cmath>

namespace velmora {

std::string applyRoundingPass(std::string_view text, const RoundingRule& rule, char separator)
{
    const double x = readNumber(text, separator);
    const double w = std::floor(x);
    const double f = x - w;
    if (f >= rule.threshold) {
        return writeNumber(w + 1, separator);
    }
    if (rule.keepHalves && f == 0.5) {
        return std::string(text);
    }
    return writeNumber(w, separator);
}

}  // namespace velmora
