#pragma once
// The timers a game client sets for a spell's result (the tintin and mudlet
// formats): the end of all casts, and on request a warning before it and a reminder
// at the end of each cast but the last. A spell's timers are named by its number and
// label, so that the same spell and label given again replaces them (a call that
// sets none cancels them), and two labels never touch each other's.
//
// Every second comes from the core's timer seconds, the window's too: the end at
// all casts' seconds, the end of cast k at k times one cast's seconds.

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/spell_results.h"

namespace velmora::cli {

// What the user asked of the timers.
struct TimerRequest {
    std::string label;                     // a target or a character; empty: none
    std::optional<long long> warnSeconds;  // a warning that long before the end
    bool recast = false;                   // a reminder at the end of each cast but the last
    bool castsGiven = true;                // --casts was given (else the casts are 0)
};

// At most this many recast reminders a spell: each is a timer the client holds.
inline constexpr long long kMostReminders = 1000;

// TinTin++ 2.02 keeps a delay's time in microseconds: up to 10^12 seconds (31,000
// years), checked in a session with its clock moved on, is far inside that.
inline constexpr long long kLongestTinTinDelay = 1'000'000'000'000;

struct ClientTimer {
    long long seconds = 0;
    std::string message;
};

// One spell's timers, in the order they end, and its notes for the user.
struct TimerPlan {
    std::string number;               // "307"
    std::string name;                 // "velmora 307", "velmora 307 Ann"
    std::string title;                // "(307) Benediction", "(307) Benediction for Ann"
    std::vector<ClientTimer> timers;  // the warning and the end
    long long recastEvery = 0;        // reminders at k x recastEvery, k = 1 .. recastCount
    long long recastCount = 0;
    std::vector<std::string> notes;  // why a timer is missing, one sentence each
};

// `longest`: the longest timer the client holds, in seconds.
[[nodiscard]] TimerPlan timerPlan(const SpellResult& result, const TimerRequest& request, long long longest);

// The reminder at the end of cast k (1-based): "(307) Benediction: recast now, cast 2 of 3".
[[nodiscard]] std::string recastMessage(const TimerPlan& plan, long long k);

// A spell's outcome as a client prints it: its result, or the line of its failure
// ("velmora-calc: (613) Self Control: ...", as on standard error).
using ClientOutcome = std::variant<SpellResult, std::string>;

// The whole of standard output for the client formats, in call order.
[[nodiscard]] std::string tintinLines(std::span<const ClientOutcome> outcomes, const TimerRequest& request);
[[nodiscard]] std::string mudletLines(std::span<const ClientOutcome> outcomes, const TimerRequest& request);

// A line each client shows as it is: "#showme {...}", "echo("...\n")".
[[nodiscard]] std::string tintinShown(std::string_view text);
[[nodiscard]] std::string mudletShown(std::string_view text);

// "1 minute", "2 minutes 30 seconds", "45 seconds".
[[nodiscard]] std::string durationText(long long seconds);

}  // namespace velmora::cli
