#pragma once
// Whole seconds for a timer, from minutes as the calculation writes them.
//
// A timer runs for the length or the total exactly as the calculation wrote it
// before the rounding passes: the total of three casts at 19.3333333333333 minutes
// is 57.9999999999999 minutes, not the 58 that is shown, so it is read back from
// that text, times 60, to the nearest second (3480). velmora-calc's client timers
// and the window's timers both take their seconds from here, so the two never
// disagree by a second.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/spell_rule.h"

namespace velmora {

// Why a length or total gives no timer.
enum class NoTimer : std::uint8_t {
    NotANumber,   // a fixed text that is no number
    NotPositive,  // zero or less, or less than half a second
    TooLong,      // beyond what a whole number of seconds holds
};

struct TimerSeconds {
    long long seconds = 0;
    std::optional<NoTimer> none;  // set when there is no timer; seconds is then 0

    friend bool operator==(const TimerSeconds&, const TimerSeconds&) = default;
};

// `minutesText` read with `separator`, times 60, rounded to the nearest second
// (halves away from zero).
[[nodiscard]] TimerSeconds secondsFromMinutes(std::string_view minutesText, char separator) noexcept;

// The length of one cast and the total of all casts, as seconds.
struct CastSeconds {
    TimerSeconds perCast;
    TimerSeconds allCasts;
};

// Runs the calculation for `rule` without its rounding passes and reads its length
// and total as secondsFromMinutes does. A fixed text ("1.5") is read as the
// catalogue writes it, with the point. Throws CalculationFailure where the
// calculation does.
[[nodiscard]] CastSeconds castSeconds(const SpellRule& rule, std::string_view circleText,
                                      std::string_view castsText, char separator);

}  // namespace velmora
