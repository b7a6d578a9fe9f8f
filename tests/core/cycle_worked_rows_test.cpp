// The calculation cycle on worked rows of the catalogue: the four texts the
// calculation steps write (seen by running the row with its passes taken away)
// and the four texts shown after the passes.

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "core/numeric_text.h"
#include "tests/core/cycle_checks.h"

namespace velmora {
namespace {

using checks::caseName;
using checks::expectFields;
using checks::FieldTexts;
using checks::withoutPasses;

struct WorkedRow {
    int index;
    std::string_view circle;
    std::string_view casts;
    FieldTexts before;
    FieldTexts shown;
};

void expectWorkedRows(std::span<const WorkedRow> rows)
{
    for (const WorkedRow& row : rows) {
        SCOPED_TRACE(caseName(row.index, row.circle, row.casts));
        const SpellRule& rule = spellRule(row.index);
        {
            SCOPED_TRACE("before the passes");
            expectFields(runCalculationCycle(withoutPasses(rule), row.circle, row.casts), row.before);
        }
        {
            SCOPED_TRACE("shown");
            const ResultTexts shown = runCalculationCycle(rule, row.circle, row.casts);
            EXPECT_EQ(shown.description, rule.description);
            expectFields(shown, row.shown);
        }
    }
}

TEST(ComputesWorkedRows, SpiritAndClericCircles)
{
    // clang-format off
    const auto rows = std::to_array<WorkedRow>({
        {11, "20", "3", {"12.7142857142857", "19.3333333333333", "12.4137931034483", "57.9999999999999"}, {"12", "19",  "12",  "58"}},   // (307): 3 x the written length
        {11, "0",  "0", {"7",                "12.6666666666667", "18.9473684210526", "0"},                {"7",  "12",  "19",  "0"}},    // (307)
        {12, "12", "5", {"10",               "15.6666666666667", "15.3191489361702", "78.3333333333335"}, {"10", "15",  "15",  "78"}},   // (310): not 78.3333333333333
        {13, "20", "2", {"8",                "17.3333333333333", "13.8461538461539", "34.6666666666666"}, {"8",  "17",  "14",  "34"}},   // (313)
        {13, "0",  "0", {"8",                "10.6666666666667", "22.4999999999999", "0"},                {"8",  "10",  "22",  "0"}},    // (313): 240 / the written length, not 22.5
        { 0, "10", "2", {"1",                "30",               "8",                "60"},               {"1",  "30",  "8",   "60"}},   // (101)
        { 1, "25", "4", {"2",                "44",               "5.45454545454545", "176"},              {"2",  "44",  "5",   "176"}},  // (102)
        { 4, "25", "3", {"24.1666666666667", "25",               "9.6",              "75"},               {"24", "25",  "9",   "75"}},   // (120)
        { 6, "25", "3", {"4.77777777777778", "43",               "5.58139534883721", "129"},              {"4",  "43",  "5",   "129"}},  // (202): mana .78 stays below 0.9
        { 8, "17", "2", {"15",               "21",               "11.4285714285714", "42"},               {"15", "21",  "11",  "42"}},   // (215)
        {10, "9",  "4", {"8",                "18",               "13.3333333333333", "72"},               {"8",  "18",  "13",  "72"}},   // (303)
        { 2, "11", "2", {"3",                "42",               "N/A",              "84"},               {"3",  "42",  "N/A", "84"}},   // (103)
        { 5, "0",  "0", {"40",               "1.5",              "N/A",              "1.5"},              {"40", "1.5", "N/A", "1.5"}},  // (140)
    });
    // clang-format on
    expectWorkedRows(rows);
}

TEST(ComputesWorkedRows, ElementalSorcererAndWizardCircles)
{
    // clang-format off
    const auto rows = std::to_array<WorkedRow>({
        {14, "30", "4", {"1",                "49",    "4.89795918367347", "196"},   {"1",  "49", "5",   "196"}},  // (401)
        {32, "40", "2", {"45",               "22.5",  "10.6666666666667", "45"},    {"45", "22", "10",  "45"}},   // (425)
        {18, "20", "3", {"10.3333333333333", "13.25", "18.1132075471698", "39.75"}, {"10", "13", "18",  "40"}},   // (507): 3 x 13.25, not 3 x 13
        {18, "13", "2", {"9.16666666666667", "11.5",  "20.8695652173913", "23"},    {"9",  "11", "21",  "23"}},   // (507)
        {18, "9",  "3", {"8.5",              "10.5",  "22.8571428571429", "31.5"},  {"8",  "10", "23",  "31"}},   // (507): three halves go down
        {19, "30", "1", {"8",                "21",    "11.4285714285714", "21"},    {"8",  "21", "11",  "21"}},   // (508)
        {27, "20", "6", {"6.66666666666667", "25",    "9.6",              "150"},   {"6",  "25", "9",   "150"}},  // (905)
        {29, "40", "3", {"17.4444444444444", "47",    "5.1063829787234",  "141"},   {"17", "47", "5",   "141"}},  // (913)
        // The 0.9 of the mana pass: .9166 goes up, .8333 does not (rest of these rows worked out by hand).
        {27, "11", "3", {"5.91666666666667", "16",    "15",               "48"},    {"6",  "16", "15",  "48"}},   // (905)
        {27, "10", "3", {"5.83333333333333", "15",    "16",               "45"},    {"5",  "15", "16",  "45"}},   // (905)
        {30, "0",  "0", {"19",               "1",     "N/A",              "1"},     {"19", "1",  "N/A", "1"}},    // (919)
    });
    // clang-format on
    expectWorkedRows(rows);
}

TEST(ComputesWorkedRows, RangerEmpathAndPaladinCircles)
{
    // clang-format off
    const auto rows = std::to_array<WorkedRow>({
        {21, "10",  "3",  {"1",                "13",               "18.4615384615385", "39"},               {"1",  "13",  "18",  "39"}},   // (601)
        {25, "9",   "2",  {"13",               "1",                "240",              "2"},                {"13", "1",   "240", "2"}},    // (613)
        {26, "20",  "3",  {"22",               "16",               "15",               "48"},               {"22", "16",  "15",  "48"}},   // (618)
        {45, "30",  "3",  {"13",               "35",               "6.85714285714286", "105"},              {"13", "35",  "7",   "105"}},  // (1109)
        {47, "61",  "3",  {"35.1666666666667", "20",               "12",               "60"},               {"35", "20",  "12",  "60"}},   // (1130)
        {37, "20",  "2",  {"9",                "20",               "N/A",              "40"},               {"9",  "20",  "N/A", "40"}},   // (1609)
        {38, "29",  "3",  {"19.5",             "22.3333333333333", "10.7462686567164", "66.9999999999999"}, {"19", "22",  "10",  "67"}},   // (1610): below the cap
        {38, "40",  "3",  {"20",               "26",               "9.23076923076923", "78"},               {"20", "26",  "9",   "78"}},   // (1610): the cap replaces 25
        {40, "7",   "3",  {"12",               "10",               "24",               "30"},               {"12", "10",  "24",  "30"}},   // (1612): any circle
        {42, "25",  "4",  {"18",               "22.5",             "N/A",              "90"},               {"18", "22",  "N/A", "90"}},   // (1618): the ordinary length pass
        {43, "19",  "10", {"19",               "0.5",              "N/A",              "5"},                {"19", "0.5", "N/A", "5"}},    // (1619): a half is kept
        {43, "40",  "4",  {"19",               "0.85",             "N/A",              "3.4"},              {"19", "0",   "N/A", "3"}},    // (1619): total from the unrounded 0.85
        {43, "79",  "10", {"19",               "1.5",              "N/A",              "15"},               {"19", "1.5", "N/A", "15"}},   // (1619)
        {43, "104", "3",  {"19",               "1.91666666666667", "N/A",              "5.75000000000001"}, {"19", "2",   "N/A", "6"}},    // (1619)
    });
    // clang-format on
    expectWorkedRows(rows);
}

TEST(ComputesWorkedRows, EdgesOfTheCycle)
{
    // clang-format off
    const auto rows = std::to_array<WorkedRow>({
        {11, "10",        "3",   {"9.85714285714286", "16",                   "15",               "48"},                   {"9",  "16",    "15",  "48"}},     // (307)
        {19, "11",        "2",   {"8",                "11.5",                 "20.8695652173913", "23"},                   {"8",  "11",    "21",  "23"}},     // (508): fixed mana 8
        {18, "20",        "2.5", {"10.3333333333333", "13.25",                "18.1132075471698", "33.125"},               {"10", "13",    "18",  "33"}},     // (507): casts need not be whole
        {11, "20",        "2.5", {"12.7142857142857", "19.3333333333333",     "12.4137931034483", "48.3333333333333"},     {"12", "19",    "12",  "48"}},     // (307)
        {12, " 12 ",      " 5 ", {"10",               "15.6666666666667",     "15.3191489361702", "78.3333333333335"},     {"10", "15",    "15",  "78"}},     // (310): blanks around the entries
        {11, "2e1",       "+3",  {"12.7142857142857", "19.3333333333333",     "12.4137931034483", "57.9999999999999"},     {"12", "19",    "12",  "58"}},     // (307): any form readNumber takes
        // Below its zero level (613)'s length is negative and the cycle completes; 0 casts
        // times -8 is a negative zero, written 0.
        {25, "0",         "0",   {"13",               "-8",                   "-30",              "0"},                    {"13", "-8",    "-30", "0"}},      // (613)
        // Results beyond the plain form are written with an exponent, and the passes read them.
        { 0, "1e20",      "3",   {"1",                "1E+20",                "2.4E-18",          "3E+20"},                {"1",  "1E+20", "0",   "3E+20"}},  // (101)
        {43, "-10.99999", "2",   {"19",               "1.66666666660357E-07", "N/A",              "3.33333333320714E-07"}, {"19", "0",     "N/A", "0"}},      // (1619)
    });
    // clang-format on
    expectWorkedRows(rows);
}

TEST(ManaCap, ReplacesTheFormulaFromItsCircleLevelUp)
{
    // (1610) Higher Vision: mana C / 2 - 5 + 10, capped at 20 from circle level 30.
    // clang-format off
    const auto rows = std::to_array<WorkedRow>({
        {38, "29", "3", {"19.5", "22.3333333333333", "10.7462686567164", "66.9999999999999"}, {"19", "22", "10", "67"}},
        {38, "30", "3", {"20",   "22.6666666666667", "10.5882352941176", "68.0000000000001"}, {"20", "22", "10", "68"}},  // the formula gives 20 too
        {38, "31", "3", {"20",   "23",               "10.4347826086957", "69"},               {"20", "23", "10", "69"}},  // 20, not the formula's 20.5
    });
    // clang-format on
    expectWorkedRows(rows);

    // Without its cap the row would write the formula's 20.5, which the mana pass would
    // also show as 20: only the text before the passes tells that the cap ran first.
    SpellRule uncapped = withoutPasses(spellRule(38));
    uncapped.manaCap = std::nullopt;
    EXPECT_EQ(runCalculationCycle(uncapped, "31", "3").mana, "20.5");
}

// The text with every point turned into a comma, or the other way round.
std::string withSeparator(std::string_view text, char from, char to)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

TEST(CommaSeparator, WritesWhatThePointWritesAndReadsItBack)
{
    // Entries whose results have fractions in most rows; every row completes with them.
    const auto circles = std::to_array<std::string_view>({"37", "20,5", "0,25", "104"});
    const auto casts = std::to_array<std::string_view>({"3", "2,5"});
    const auto fields = std::to_array<std::pair<ResultRule SpellRule::*, std::string ResultTexts::*>>({
        {&SpellRule::mana, &ResultTexts::mana},
        {&SpellRule::length, &ResultTexts::length},
        {&SpellRule::castsPer4Hours, &ResultTexts::castsPer4Hours},
        {&SpellRule::total, &ResultTexts::total},
    });
    for (const SpellRule& shownRule : catalogue()) {
        for (const SpellRule& rule : {shownRule, withoutPasses(shownRule)}) {
            for (std::string_view circle : circles) {
                for (std::string_view n : casts) {
                    SCOPED_TRACE(caseName(rule.index, circle, n));
                    const ResultTexts comma = runCalculationCycle(rule, circle, n, ',');
                    const ResultTexts point = runCalculationCycle(rule, withSeparator(circle, ',', '.'),
                                                                  withSeparator(n, ',', '.'), '.');
                    for (const auto& [ruleField, textField] : fields) {
                        const std::string& text = comma.*textField;
                        if (!(rule.*ruleField).writesNumber()) {
                            EXPECT_EQ(text, point.*textField);  // fixed text, written as it is
                            continue;
                        }
                        EXPECT_EQ(text, withSeparator(point.*textField, '.', ','));
                        EXPECT_FALSE(tryReadNumber(text, ',').failure.has_value()) << text;
                    }
                }
            }
        }
    }
}

TEST(CommaSeparator, ComputesAsThePointDoes)
{
    // (307) at circle 20 with 2.5 casts, the separator a comma in the entries and the results.
    const SpellRule& benediction = spellRule(11);
    expectFields(runCalculationCycle(withoutPasses(benediction), "20", "2,5", ','),
                 {"12,7142857142857", "19,3333333333333", "12,4137931034483", "48,3333333333333"});
    expectFields(runCalculationCycle(benediction, "20", "2,5", ','), {"12", "19", "12", "48"});
    // (1619) keeps a half-minute length in the text it wrote, with its comma.
    expectFields(runCalculationCycle(spellRule(43), "79", "10", ','), {"19", "1,5", "N/A", "15"});
    // A fixed text is written unchanged, whatever the separator: (140)'s length is the
    // number 1.5, its total the text "1.5".
    expectFields(runCalculationCycle(spellRule(5), "", "", ','), {"40", "1,5", "N/A", "1.5"});
    // A point is no separator then: the first formula to read the circle fails on it.
    const std::optional<CalculationFailure> failure = checks::cycleFailure(benediction, "20.5", "3", ',');
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), FailureKind::InvalidNumber);
    EXPECT_EQ(failure->step(), CycleStep::Mana);
}

}  // namespace
}  // namespace velmora
