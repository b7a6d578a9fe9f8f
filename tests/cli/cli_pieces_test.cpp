// velmora-calc's pieces that the table of calls cannot reach with the catalogue's
// own texts: quoting for the clients and JSON whatever the text, the lookup rules,
// and the client timers at their edges.

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/client_timers.h"
#include "cli/output_format.h"
#include "cli/spell_lookup.h"
#include "cli/spell_results.h"

namespace velmora::cli {
namespace {

// The tintin column holds the bare escaped text, while lua and json include the surrounding double
// quotes that luaQuoted and jsonQuoted add themselves.
struct QuoteCase {
    std::string_view text;
    std::string_view tintin;
    std::string_view lua;
    std::string_view json;
};

// Braces become \x7B and \x7D for TinTin++, so that none is left in the text to upset the balance
// of a line. A line break turns into a blank there, but into \n in Lua and JSON. The escape
// character followed by the digit 1 shows why Lua's form needs all three digits: \0271 reads as
// byte 27 and then 1, while \271 would be read as one number above 255.
TEST(ClientQuoting, KeepsEveryTextInsideItsArgument)
{
    // clang-format off
    const auto cases = std::to_array<QuoteCase>({
        {"plain",        "plain",             R"("plain")",         R"("plain")"},
        {"a}b{c",        R"(a\x7Db\x7Bc)",    R"("a}b{c")",         R"("a}b{c")"},
        {"x;#end",       R"(x\;#end)",        R"("x;#end")",        R"("x;#end")"},
        {"$v @f() %1",   R"(\$v \@f() \%1)",  R"("$v @f() %1")",    R"("$v @f() %1")"},
        {"&v *v <088>",  R"(\&v \*v \<088>)", R"("&v *v <088>")",   R"("&v *v <088>")"},
        {R"(back\slash)", R"(back\\slash)",   R"("back\\slash")",   R"("back\\slash")"},
        {"say \"hi\"",   "say \"hi\"",        R"("say \"hi\"")",    R"("say \"hi\"")"},
        {"a\nb",         "a b",               R"("a\nb")",          R"("a\nb")"},
        {"\x1b" "1",     "\x1b" "1",          R"("\0271")",         R"("\u001b1")"},
        {"]]..os.exit()", "]]..os.exit()",    "\"]]..os.exit()\"",  "\"]]..os.exit()\""},
    });
    // clang-format on
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(tintinEscaped(c.text), c.tintin);
        EXPECT_EQ(luaQuoted(c.text), c.lua);
        EXPECT_EQ(jsonQuoted(c.text), c.json);
    }
}

// An empty numbers list means that the query must find nothing, and two entries mean that it is
// ambiguous and both spells must be returned.
struct LookupCase {
    std::string_view query;
    std::vector<std::string_view> numbers;  // the spells it finds, in menu order
    std::string_view why;
};

// The rows pin which rule wins. A whole name beats a prefix, so "Prayer" gives 313 alone although
// "Prayer Of" reaches 303 as a prefix; "mass" is no whole name, so it gives both spells it begins.
// A caption counts only as a whole: "(303) Benediction" finds nothing, although 303 and
// Benediction each find a spell on their own.
TEST(SpellLookup, FindsByNumberNameAndIndex)
{
    // clang-format off
    const std::vector<LookupCase> cases{
        {"307",                 {"307"},        "the menu's number"},
        {"#11",                 {"307"},        "the catalogue index"},
        {"BENEDICTION",         {"307"},        "any case"},
        {"(307) Benediction",   {"307"},        "the whole caption"},
        {"(303) Benediction",   {},             "a caption whose number is another spell's"},
        {"Prayer",              {"313"},        "a whole name before a longer one"},
        {"Prayer Of",           {"303"},        "a prefix of the menu's caption"},
        {"Prayer Of Warding",   {"303"},        "the description, where it differs"},
        {"Disease Resist",      {"104"},        "the caption with its trailing blank"},
        {"Elemental Defense I", {"401"},        "not also II and III"},
        {"mass",                {"611", "911"}, "ambiguous: Mass Colors, Mass Blurs"},
        {"712",                 {"712"},        "the hidden spell by number"},
        {"#44",                 {"712"},        "and by index"},
        {"Cloak of Shadows",    {},             "but not by name"},
        {"#48",                 {},             "past the last index"},
        {"#",                   {},             "no index"},
        {"",                    {},             "nothing"},
        {"308",                 {},             "a number no spell has"},
    };
    // clang-format on
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " (" + std::string(c.why) + ")");
        std::vector<std::string_view> numbers;
        // The list holds views, not copies, and is compared after this loop, so the text behind
        // each number has to outlive the spells that findSpells returned.
        for (const MenuSpell& spell : findSpells(c.query)) {
            numbers.push_back(spellNumber(spell.item->caption));
        }
        // The comparison includes the order, so a lookup that returned 911 before 611 for "mass"
        // would fail.
        EXPECT_EQ(numbers, c.numbers);
    }
}

// The timers are expected in the order they go off, a warning before the end it announces. The
// reminders are not in that list: recastEvery is the seconds between them and recastCount how many
// there are.
struct PlanCase {
    std::string_view spell;
    std::string_view circle;
    std::string_view casts;
    TimerRequest request;
    std::vector<std::pair<long long, std::string_view>> timers;  // seconds, message
    long long recastEvery;
    long long recastCount;
    std::vector<std::string_view> notes;
    std::string_view why;
};

// At circle 20 one cast of 307 lasts 1160 seconds, so 3 casts end at 3480 and a warning of 60
// seconds falls at 3420. Totals are rounded to the nearest second: 57.9999999999999 minutes must
// give 3480, not 3479, and 0.0004 casts make 0.464 seconds, which rounds to 0 and gives a note
// instead of a timer. A started cast counts for the reminders, so 2.5 casts have 2, as 3 casts do.
TEST(TimerPlan, TimersFromTheCoreSecondsAndNotesForWhatIsMissing)
{
    // The fields are, in order, the label, the seconds of warning before the end, whether to
    // remind of recasts, and whether the number of casts was given. The last one changes only the
    // note for a total of 0, which then mentions --casts. The default request must count as given,
    // since its row with 0 casts expects the note without that hint.
    const TimerRequest none{};
    const TimerRequest ann{"Ann", std::nullopt, false, true};
    const TimerRequest warn1{"", 60, false, true};
    const TimerRequest recast{"", std::nullopt, true, true};
    const TimerRequest all{"Ann", 90, true, true};
    const TimerRequest noCasts{"", std::nullopt, false, false};
    constexpr std::string_view kUp = "(307) Benediction: the total time is up";
    // clang-format off
    const std::vector<PlanCase> cases{
        {"307", "20", "3", none, {{3480, kUp}}, 0, 0, {},
         "one timer, N x L as written (57.9999999999999 minutes) to the second"},
        {"140", "20", "3", none, {{90, "(140) Wall Of Force: the total time is up"}}, 0, 0, {},
         "a fixed total"},
        {"307", "20", "3", ann, {{3480, "(307) Benediction for Ann: the total time is up"}}, 0, 0, {},
         "the label in the message"},
        {"307", "20", "3", warn1, {{3420, "(307) Benediction: the total time is up in 1 minute"}, {3480, kUp}},
         0, 0, {}, "a warning a minute before the end"},
        {"307", "20", "3", recast, {{3480, kUp}}, 1160, 2, {},
         "reminders at the end of casts 1 and 2 of 3, at 1160 and 2320"},
        {"307", "20", "3", all,
         {{3390, "(307) Benediction for Ann: the total time is up in 1 minute 30 seconds"},
          {3480, "(307) Benediction for Ann: the total time is up"}}, 1160, 2, {}, "all of them"},
        {"307", "20", "2.5", recast, {{2900, kUp}}, 1160, 2, {},
         "half a last cast: it still begins after a reminder"},
        {"307", "20", "1", recast, {{1160, kUp}}, 1160, 0, {}, "one cast: no reminder"},
        {"307", "20", "1", TimerRequest{"", 1160 * 60, false, true}, {{1160, kUp}}, 0, 0,
         {"(307) Benediction: no warning 1160 minutes before the end: the total time is 19 minutes 20 seconds"},
         "a warning not before the start"},
        {"919", "0", "1", warn1, {{60, "(919) Wizard Shield: the total time is up"}}, 0, 0,
         {"(919) Wizard Shield: no warning 1 minute before the end: the total time is 1 minute"},
         "a warning as long as the total: none, not one at 0 s"},
        {"919", "0", "1", TimerRequest{"", 59, false, true},
         {{1, "(919) Wizard Shield: the total time is up in 59 seconds"},
          {60, "(919) Wizard Shield: the total time is up"}}, 0, 0, {}, "a second shorter: at 1 s"},
        {"307", "20", "1001", recast, {{1161160, kUp}}, 1160, 1000, {}, "1000 reminders"},
        {"307", "20", "1002", recast, {{1162320, kUp}}, 0, 0,
         {"(307) Benediction: no recast reminders for 1002 casts: at most 1000 are set"}, "not 1001"},
        {"307", "20", "0", none, {}, 0, 0,
         {"(307) Benediction: no timer for a total time of 0 minutes"}, "no casts"},
        {"307", "20", "0", noCasts, {}, 0, 0,
         {"(307) Benediction: no timer for a total time of 0 minutes; give the number of casts with --casts, "
          "which is 0 when not given"}, "--casts left out"},
        {"307", "20", "-1", warn1, {}, 0, 0,
         {"(307) Benediction: no timer for a total time of -20 minutes"}, "below zero: no warning either"},
        {"307", "20", "0.0004", none, {}, 0, 0,
         {"(307) Benediction: no timer for a total time of 0 minutes"}, "under half a second"},
        {"307", "20", "1e290", none, {}, 0, 0,
         {"(307) Benediction: no timer for a total time of 1.93333333333333E+291 minutes: too long for a timer"},
         "beyond any whole number of seconds"},
        {"307", "20", "1e11", none, {}, 0, 0,
         {"(307) Benediction: no timer for a total time of 1933333333333 minutes: longer than a timer of "
          "the client runs"}, "beyond the client's longest"},
    };
    // clang-format on
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(std::string(c.spell) + " at " + std::string(c.circle) + ", " + std::string(c.casts)
                     + " (" + std::string(c.why) + ")");
        const std::vector<MenuSpell> found = findSpells(c.spell);
        // The call to front() below needs a spell to be there, and a query that found two would
        // test an arbitrary one. A failed ASSERT leaves the whole test, so the later rows do not
        // run.
        ASSERT_EQ(found.size(), 1U);
        // Circle and casts go in as text, as a command line holds them; the row with 2.5 casts
        // relies on the decimal point passed here.
        const auto outcome = computeSpell(found.front(), c.circle, c.casts, '.', false);
        ASSERT_TRUE(std::holds_alternative<SpellResult>(outcome));
        // The last argument is the longest timer the client runs, in seconds. The row with 1e11
        // casts comes to 1.16e14 seconds, which is over this 1e12 but still a whole number of
        // seconds; 1e290 casts are refused earlier, with a different note.
        const TimerPlan plan = timerPlan(std::get<SpellResult>(outcome), c.request, 1'000'000'000'000);
        // Each timer is reduced to a pair that can be compared with the row. The messages are
        // views into plan, which lives until the end of this pass.
        std::vector<std::pair<long long, std::string_view>> timers;
        for (const ClientTimer& timer : plan.timers) {
            timers.emplace_back(timer.seconds, timer.message);
        }
        EXPECT_EQ(timers, c.timers);
        // One cast keeps the interval of 1160 with a count of 0, whereas 1002 casts, over the
        // limit of 1000 reminders, give 0 for both and a note.
        EXPECT_EQ(plan.recastEvery, c.recastEvery);
        EXPECT_EQ(plan.recastCount, c.recastCount);
        EXPECT_EQ(std::vector<std::string_view>(plan.notes.begin(), plan.notes.end()), c.notes);
    }
}

// The name carries the spell's number and the label, so the same spell on two characters gets two
// names and one set of timers does not replace the other. The title is the readable form that
// begins the messages.
TEST(TimerPlan, NamesKeepEachSpellAndLabelApart)
{
    const std::vector<MenuSpell> found = findSpells("307");
    const SpellResult result = std::get<SpellResult>(computeSpell(found.front(), "20", "3", '.', false));
    TimerRequest request{"Ann", 60, true, true};
    const TimerPlan plan = timerPlan(result, request, 1'000'000'000'000);
    EXPECT_EQ(plan.name, "velmora 307 Ann");
    EXPECT_EQ(plan.title, "(307) Benediction for Ann");
    // Reminder 1 comes when cast 1 ends, so it asks for cast 2; the 3 is the number of casts, not
    // of reminders.
    EXPECT_EQ(recastMessage(plan, 1), "(307) Benediction for Ann: recast now, cast 2 of 3");
    // Without a label the name ends at the number, with no blank after it.
    EXPECT_EQ(timerPlan(result, {}, 1'000'000'000'000).name, "velmora 307");
}

// Minutes are the largest unit, so 3600 gives 60 minutes and not an hour. A part that is zero is
// left out, as in 60, but 0 itself still gives "0 seconds" rather than an empty text.
TEST(DurationText, MinutesAndSeconds)
{
    // clang-format off
    const auto cases = std::to_array<std::pair<long long, std::string_view>>({
        {1, "1 second"}, {45, "45 seconds"}, {60, "1 minute"}, {61, "1 minute 1 second"},
        {150, "2 minutes 30 seconds"}, {3600, "60 minutes"}, {0, "0 seconds"},
    });
    // clang-format on
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(durationText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace velmora::cli
