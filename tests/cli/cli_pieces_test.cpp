// velmora-calc's pieces that the table of calls cannot reach with the catalogue's
// own texts: quoting for the clients and JSON whatever the text, the lookup rules,
// and the timer's seconds at their edges.

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/output_format.h"
#include "cli/spell_lookup.h"
#include "cli/spell_results.h"

namespace velmora::cli {
namespace {

struct QuoteCase {
    std::string_view text;
    std::string_view tintin;
    std::string_view lua;
    std::string_view json;
};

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

struct LookupCase {
    std::string_view query;
    std::vector<std::string_view> numbers;  // the spells it finds, in menu order
    std::string_view why;
};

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
        for (const MenuSpell& spell : findSpells(c.query)) {
            numbers.push_back(spellNumber(spell.item->caption));
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

struct TimerCase {
    std::string_view number;
    std::string_view rawTotal;
    std::variant<std::string, NoTimer> seconds;
    std::string_view why;
};

TEST(TimerSeconds, FromTheTotalAsWritten)
{
    // clang-format off
    const auto cases = std::to_array<TimerCase>({
        {"307", "57.9999999999999",   std::string("3480"),  "N x L, to the nearest second"},
        {"307", "0.0084",             std::string("1"),     "just over half a second: one"},
        {"307", "0.008",              NoTimer::NotPositive, "just under half a second: nothing"},
        {"307", "0",                  NoTimer::NotPositive, "no casts"},
        {"307", "-22",                NoTimer::NotPositive, "below zero"},
        {"307", "1E+300",             NoTimer::TooLong,     "beyond any whole number of seconds"},
        {"140", "ignored",            std::string("90"),    "a fixed total, read as the catalogue writes it"},
    });
    // clang-format on
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + std::string(c.rawTotal) + " (" + std::string(c.why) + ")");
        const std::vector<MenuSpell> found = findSpells(c.number);
        ASSERT_EQ(found.size(), 1U);
        const SpellResult result{found.front(), {}, std::string(c.rawTotal)};
        EXPECT_EQ(timerSeconds(result, '.'), c.seconds);
    }
}

}  // namespace
}  // namespace velmora::cli
