#include "cli/client_timers.h"

#include <algorithm>

#include "cli/output_format.h"
#include "core/numeric_text.h"

namespace velmora::cli {
namespace {

std::string minutes(const std::string& text)
{
    return text + (text == "1" ? " minute" : " minutes");
}

std::string counted(long long count, std::string_view one, std::string_view many)
{
    return writeWhole(count) + ' ' + std::string(count == 1 ? one : many);
}

std::string noTimerNote(const SpellResult& result, const TimerPlan& plan, const TimerRequest& request)
{
    std::string note = plan.title + ": no timer for a total time of " + minutes(result.texts.total);
    const TimerSeconds& all = result.seconds.allCasts;
    if (!all.none) {
        return note + ": longer than a timer of the client runs";
    }
    if (all.none == NoTimer::TooLong) {
        return note + ": too long for a timer";
    }
    if (all.none == NoTimer::NotPositive && !request.castsGiven) {
        // An alias that leaves --casts out computes 0 casts.
        note += "; give the number of casts with --casts, which is 0 when not given";
    }
    return note;
}

// A timer's name: the kind before the label, so that no label can make one spell's
// name another's ("velmora 307 end", "velmora 307 end Ann", "velmora 307 warning").
std::string timerName(const TimerPlan& plan, std::string_view kind, const TimerRequest& request)
{
    std::string name = "velmora " + plan.number + ' ' + std::string(kind);
    if (!request.label.empty()) {
        name += ' ' + request.label;
    }
    return name;
}

std::string luaLine(const TimerPlan& plan)
{
    // The ids of a spell's running timers are kept by name in the global table
    // velmoraTimers, so that the next call for the same spell and label stops them.
    // Mudlet builds a temporary timer's interval as a time of day, which wraps at 24
    // hours, so a timer runs in steps of at most 12 hours.
    std::string line = "do local t = velmoraTimers or {}; velmoraTimers = t; local name = "
                       + luaQuoted(plan.name) + "; for _, id in pairs(t[name] or {}) do killTimer(id) end";
    if (plan.timers.empty()) {
        return line + "; t[name] = nil end\n";
    }
    line +=
        "; local g = {}; t[name] = g; local function at(s, m) local k = #g + 1; local function wait(left) "
        "local step = math.min(left, 43200); g[k] = tempTimer(step, function() if left > step then "
        "wait(left - step) else g[k] = nil; echo(m) end end) end; wait(s) end";
    if (plan.recastCount > 0) {
        // The same words as recastMessage, counted in Lua.
        const std::string before = recastMessage(plan, 1);
        const std::string prefix = before.substr(0, before.rfind(" cast ") + 6);
        line += "; for c = 1, " + writeWhole(plan.recastCount) + " do at(c * " + writeWhole(plan.recastEvery)
                + ", " + luaQuoted('\n' + prefix) + " .. c + 1 .. "
                + luaQuoted(" of " + writeWhole(plan.recastCount + 1) + '\n') + ") end";
    }
    for (const ClientTimer& timer : plan.timers) {
        std::string message(1, '\n');
        message += timer.message;
        message += '\n';
        line += "; at(" + writeWhole(timer.seconds) + ", " + luaQuoted(message) + ")";
    }
    return line + " end\n";
}

}  // namespace

std::string durationText(long long seconds)
{
    const long long wholeMinutes = seconds / 60;
    const long long rest = seconds % 60;
    std::string text;
    if (wholeMinutes > 0) {
        text = counted(wholeMinutes, "minute", "minutes");
    }
    if (rest > 0 || wholeMinutes == 0) {
        if (!text.empty()) {
            text += ' ';
        }
        text += counted(rest, "second", "seconds");
    }
    return text;
}

TimerPlan timerPlan(const SpellResult& result, const TimerRequest& request, long long longest)
{
    TimerPlan plan;
    plan.number = std::string(spellNumber(result.spell.item->caption));
    plan.name = "velmora " + plan.number + (request.label.empty() ? "" : ' ' + request.label);
    plan.title = result.texts.description + (request.label.empty() ? "" : " for " + request.label);

    const TimerSeconds& all = result.seconds.allCasts;
    if (all.none || all.seconds > longest) {
        plan.notes.push_back(noTimerNote(result, plan, request));
        return plan;
    }
    const long long end = all.seconds;
    if (request.warnSeconds) {
        const long long before = *request.warnSeconds;
        if (before < end) {
            plan.timers.push_back(
                {end - before, plan.title + ": the total time is up in " + durationText(before)});
        } else {
            plan.notes.push_back(plan.title + ": no warning " + durationText(before)
                                 + " before the end: the total time is " + durationText(end));
        }
    }
    if (request.recast) {
        const TimerSeconds& one = result.seconds.perCast;
        if (one.none) {
            plan.notes.push_back(plan.title + ": no recast reminders: the length per cast is "
                                 + minutes(result.texts.length));
        } else {
            // Every cast that ends before all of them do: k x L < end.
            const long long count = (end - 1) / one.seconds;
            if (count > kMostReminders) {
                plan.notes.push_back(plan.title + ": no recast reminders for " + writeWhole(count + 1)
                                     + " casts: at most " + writeWhole(kMostReminders) + " are set");
            } else {
                plan.recastEvery = one.seconds;
                plan.recastCount = count;
            }
        }
    }
    plan.timers.push_back({end, plan.title + ": the total time is up"});
    return plan;
}

std::string recastMessage(const TimerPlan& plan, long long k)
{
    return plan.title + ": recast now, cast " + writeWhole(k + 1) + " of " + writeWhole(plan.recastCount + 1);
}

std::string tintinShown(std::string_view text)
{
    return "#showme {" + tintinEscaped(text) + "}\n";
}

std::string mudletShown(std::string_view text)
{
    std::string message(1, '\n');
    message += text;
    message += '\n';
    return "echo(" + luaQuoted(message) + ")\n";
}

std::string tintinLines(std::span<const ClientOutcome> outcomes, const TimerRequest& request)
{
    std::string out;
    for (const ClientOutcome& outcome : outcomes) {
        if (const auto* failure = std::get_if<std::string>(&outcome)) {
            out += tintinShown(*failure);
            continue;
        }
        const TimerPlan plan = timerPlan(std::get<SpellResult>(outcome), request, kLongestTinTinDelay);
        // The spell's delays live in a class of its own, which the next call for the
        // same spell and label kills first: a named delay alone would leave a warning
        // or a reminder that the new call does not set. TinTin++ 2.02 says nothing
        // when it kills a class from an alias, an empty one included.
        const std::string spellClass = "#class {" + tintinEscaped(plan.name) + "}";
        out += spellClass + " {kill}\n";
        struct Delay {
            long long seconds;
            std::string name;
            std::string message;
        };
        std::vector<Delay> delays;
        for (long long k = 1; k <= plan.recastCount; ++k) {
            delays.push_back({k * plan.recastEvery, timerName(plan, "recast " + writeWhole(k), request),
                              recastMessage(plan, k)});
        }
        for (std::size_t i = 0; i < plan.timers.size(); ++i) {
            const bool last = i + 1 == plan.timers.size();
            delays.push_back({plan.timers[i].seconds, timerName(plan, last ? "end" : "warning", request),
                              plan.timers[i].message});
        }
        std::stable_sort(delays.begin(), delays.end(),
                         [](const Delay& a, const Delay& b) { return a.seconds < b.seconds; });
        for (const Delay& delay : delays) {
            out += spellClass + " {assign} {#delay {" + tintinEscaped(delay.name) + "} {#showme {"
                   + tintinEscaped(delay.message) + "}} {" + writeWhole(delay.seconds) + "}}\n";
        }
        for (const std::string& note : plan.notes) {
            out += tintinShown(note);
        }
    }
    return out;
}

std::string mudletLines(std::span<const ClientOutcome> outcomes, const TimerRequest& request)
{
    // 2^53: the longest a chain of steps counts exactly in Lua's numbers.
    constexpr long long kLongestLuaTimer = 9'007'199'254'740'992;
    std::string out;
    for (const ClientOutcome& outcome : outcomes) {
        if (const auto* failure = std::get_if<std::string>(&outcome)) {
            out += mudletShown(*failure);
            continue;
        }
        const TimerPlan plan = timerPlan(std::get<SpellResult>(outcome), request, kLongestLuaTimer);
        out += luaLine(plan);
        for (const std::string& note : plan.notes) {
            out += mudletShown(note);
        }
    }
    return out;
}

}  // namespace velmora::cli
