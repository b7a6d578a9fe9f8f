// The catalogue: 48 rows keyed by menu index, their descriptions, their own
// constants and pass sets, and the rows that need a word of their own.

#include <array>
#include <climits>
#include <cstddef>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/rounding.h"
#include "tests/core/cycle_checks.h"

namespace velmora {

namespace {

using checks::caseName;
using checks::cycleFailure;
using checks::expectFields;
using checks::FieldTexts;
using checks::withoutPasses;

// Checks the spell catalogue from two sides: as a table, whose rows must be complete, in menu
// order and reachable by index, and as input to the calculation cycle, which turns a rule with a
// circle and a number of casts into result texts. Expected figures are written out for a rule
// stripped of its passes, which shows the bare formulas, and for some rows with the passes applied
// as well. Position and index are different things here: catalogue() runs in menu order, while
// spellRule() takes the menu index.
TEST(Catalogue, HoldsEachIndexOnce)
{
    // The braces set every count to 0, which the increments below rely on.
    std::array<int, kSpellCount> seen{};
    for (const SpellRule& rule : catalogue()) {
        // Both range checks must come before the increment and must stop the test, because the
        // index is used as a subscript into seen.
        ASSERT_GE(rule.index, 0);
        ASSERT_LT(rule.index, static_cast<int>(kSpellCount));
        ++seen[static_cast<std::size_t>(rule.index)];
    }
    for (int index = 0; index < static_cast<int>(kSpellCount); ++index) {
        SCOPED_TRACE(index);
        // Exactly 1 catches both mistakes: a missing index leaves 0 and a repeated one gives 2. As
        // the table has a fixed number of rows, one usually brings the other with it.
        EXPECT_EQ(seen[static_cast<std::size_t>(index)], 1);
        // Looks the row up by index as well, since a row's position differs from its index: index
        // 33 stands at position 3.
        EXPECT_EQ(spellRule(index).index, index);
    }
}

// Rows added to a submenu later keep their higher index but stand among their neighbours, so the
// order cannot be had by sorting on the index. A list that is too short would still compile, with
// zeros at its end, but would then fail, because index 0 belongs at position 0 only.
TEST(Catalogue, ListsRowsInMenuOrder)
{
    // Submenu by submenu, from "Minor Spirit (&100's)" to "Paladin Circle (1600's)".
    // clang-format off
    const std::array<int, kSpellCount> menuOrder{
         0,  1,  2, 33, 34,  3,  4,  5,      //  100's
         6,  7,  8,  9,                      //  200's
        10, 11, 12, 13,                      //  300's
        14, 15, 16, 32, 31,                  //  400's
        17, 18, 19, 20,                      //  500's
        21, 22, 23, 24, 25, 35, 26,          //  600's
        44,                                  //  700's, never shown
        27, 28, 29, 30,                      //  900's
        45, 46, 47,                          // 1100's
        36, 37, 38, 39, 40, 41, 42, 43,      // 1600's
    };
    // clang-format on
    for (std::size_t position = 0; position < kSpellCount; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(catalogue()[position].index, menuOrder[position]);
    }
}

TEST(Catalogue, RejectsIndicesOutsideIt)
{
    // The nearest value on each side of the valid range 0 to 47, and the two ends of int, where a
    // check that does arithmetic on the index or converts it carelessly would go wrong first.
    for (int index : {-1, 48, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        // The cast to void discards the result on purpose, as only the exception matters.
        EXPECT_THROW((void)spellRule(index), std::out_of_range);
    }
}

// The list is ordered by index, not by menu position, so "(104) Resist Disease" stands at 33
// although the menu shows it among the 100's.
TEST(Catalogue, DescribesEveryRowInItsOwnWords)
{
    // Five of these differ from the menu captions: 10, 28, 33, 36 and 42.
    // clang-format off
    const auto descriptions = std::to_array<std::string_view>({
        "(101) Spirit Warding I",     "(102) Spirit Barrier",        "(103) Spirit Defense",
        "(107) Spirit Warding II",    "(120) Lesser Shroud",         "(140) Wall Of Force",
        "(202) Spirit Shield",        "(211) Bravery",               "(215) Heroism",
        "(219) Spell Shield",         "(303) Prayer Of Warding",     "(307) Benediction",
        "(310) Warding Sphere",       "(313) Prayer",                "(401) Elemental Defense I",
        "(406) Elemental Defense II", "(414) Elemental Defense III", "(503) Thurfels Ward",
        "(507) Elemental Deflection", "(508) Elemental Bias",        "(509) Strength",
        "(601) Natural Colors",       "(602) Resist Elements",       "(606) Pheon Strength",
        "(611) Mass Colors",          "(613) Self Control",          "(618) Mobility",
        "(905) Prismatic Guard",      "(911) Blurs",                 "(913) Melgorehn's Aura",
        "(919) Wizard Shield",        "(430) Elemental Barrier",     "(425) Elemental Targetting",
        "(104) Resist Disease",       "(105) Poison Resist",         "(617) Sneaking",
        "(1601) Mantle Of Faith",     "(1609) Divine Shield",        "(1610) Higher Vision",
        "(1611) Patron's Blessing",   "(1612) Champion's Might",     "(1616) Vigor",
        "(1618) Guard The Meek",      "(1619) Faith Shield",         "(712) Cloak of Shadows",
        "(1109) Empathic Focus",      "(1119) Strength of Will",     "(1130) Intensity",
    });
    // The array takes its size from the list, so a forgotten or surplus text stops the build here
    // instead of letting the loop below read past the end.
    static_assert(descriptions.size() == kSpellCount);
    // clang-format on
    for (int index = 0; index < static_cast<int>(kSpellCount); ++index) {
        SCOPED_TRACE(index);
        const std::string_view expected = descriptions[index];
        EXPECT_EQ(spellRule(index).description, expected);
        // The cycle must pass the description through unchanged, whatever the circle and casts
        // are.
        EXPECT_EQ(runCalculationCycle(spellRule(index), "37", "3").description, expected);
    }
}

// Each step works on the text of the step before, limited to 15 significant digits, and the
// figures depend on it. Row 35 has the length 17.3333333333333, so three casts give
// 51.9999999999999 and not 52, and 240 divided by it gives 13.8461538461539, where the exact third
// would end in 538. Rows 5 and 30 have a fixed total, which the 3 casts do not multiply: 1.5 stays
// 1.5.
TEST(Catalogue, ComputesEveryRowWithItsOwnConstants)
{
    // Circle 37 and 3 casts, worked out by hand from each row's formulas; the texts
    // before the passes, and the pass set the row names.
    const PassSet& kStandard = kStandardPasses;
    // Goes with rows whose casts per 4 hours are "N/A", where there is no number to round. Rows 5,
    // 30 and 43 show "N/A" too but have pass sets of their own.
    const PassSet& kWithoutCasts = kStandardPassesWithoutCastsPass;
    const PassSet& kHalfMinute = kHalfMinuteLengthPasses;
    const PassSet& kNone = kNoPasses;
    struct Row {
        int index;
        FieldTexts before;
        // A reference, so a row names one of the shared pass sets instead of holding a copy; the
        // set must outlive the table.
        const PassSet& passes;
    };
    // clang-format off
    const auto rows = std::to_array<Row>({
        { 0, {"1",                "57",               "4.21052631578947", "171"},              kStandard},      // (101)
        { 1, {"2",                "56",               "4.28571428571429", "168"},              kStandard},      // (102)
        { 2, {"3",                "81",               "N/A",              "243"},              kWithoutCasts},  // (103)
        { 3, {"7",                "50",               "4.8",              "150"},              kStandard},      // (107)
        { 4, {"26.1666666666667", "37",               "6.48648648648649", "111"},              kStandard},      // (120)
        { 5, {"40",               "1.5",              "N/A",              "1.5"},              kNone},          // (140)
        { 6, {"6.11111111111111", "55",               "4.36363636363636", "165"},              kStandard},      // (202)
        { 7, {"11",               "33",               "7.27272727272727", "99"},               kStandard},      // (211)
        { 8, {"15",               "31",               "7.74193548387097", "93"},               kStandard},      // (215)
        { 9, {"19",               "29",               "8.27586206896552", "87"},               kStandard},      // (219)
        {10, {"8",                "32",               "7.5",              "96"},               kStandard},      // (303)
        {11, {"17.5714285714286", "25",               "9.6",              "75"},               kStandard},      // (307)
        {12, {"10",               "24",               "10",               "72"},               kStandard},      // (310)
        {13, {"8",                "23",               "10.4347826086957", "69"},               kStandard},      // (313)
        {14, {"1",                "56",               "4.28571428571429", "168"},              kStandard},      // (401)
        {15, {"6",                "51",               "4.70588235294118", "153"},              kStandard},      // (406)
        {16, {"14",               "43",               "5.58139534883721", "129"},              kStandard},      // (414)
        {17, {"6.08333333333333", "54",               "4.44444444444444", "162"},              kStandard},      // (503)
        {18, {"13.1666666666667", "17.5",             "13.7142857142857", "52.5"},             kStandard},      // (507)
        {19, {"8",                "24.5",             "9.79591836734694", "73.5"},             kStandard},      // (508)
        {20, {"9",                "38",               "6.31578947368421", "114"},              kStandard},      // (509)
        {21, {"1",                "22",               "10.9090909090909", "66"},               kStandard},      // (601)
        {22, {"2",                "55",               "4.36363636363636", "165"},              kStandard},      // (602)
        {23, {"6",                "35.5",             "6.76056338028169", "106.5"},            kStandard},      // (606)
        {24, {"11",               "28",               "8.57142857142857", "84"},               kStandard},      // (611)
        {25, {"13",               "29",               "8.27586206896552", "87"},               kStandard},      // (613)
        {26, {"25.4",             "24.5",             "9.79591836734694", "73.5"},             kStandard},      // (618)
        {27, {"8.08333333333333", "42",               "5.71428571428571", "126"},              kStandard},      // (905)
        {28, {"11",               "41",               "5.85365853658537", "123"},              kStandard},      // (911)
        {29, {"17.1111111111111", "44",               "5.45454545454545", "132"},              kStandard},      // (913)
        {30, {"19",               "1",                "N/A",              "1"},                kNone},          // (919)
        {31, {"43.5",             "21",               "11.4285714285714", "63"},               kStandard},      // (430)
        {32, {"43.5",             "21",               "11.4285714285714", "63"},               kStandard},      // (425)
        {33, {"4",                "56",               "4.28571428571429", "168"},              kStandard},      // (104)
        {34, {"5",                "52",               "4.61538461538461", "156"},              kStandard},      // (105)
        {35, {"17",               "17.3333333333333", "13.8461538461539", "51.9999999999999"}, kStandard},      // (617)
        {36, {"1",                "28.5",             "8.42105263157895", "85.5"},             kStandard},      // (1601)
        {37, {"9",                "28.5",             "N/A",              "85.5"},             kWithoutCasts},  // (1609)
        {38, {"20",               "25",               "9.6",              "75"},               kStandard},      // (1610): capped
        {39, {"18.25",            "28.5",             "8.42105263157895", "85.5"},             kStandard},      // (1611)
        {40, {"12",               "10",               "24",               "30"},               kStandard},      // (1612)
        {41, {"16",               "28.5",             "8.42105263157895", "85.5"},             kStandard},      // (1616)
        {42, {"18",               "28.5",             "N/A",              "85.5"},             kWithoutCasts},  // (1618)
        {43, {"19",               "0.8",              "N/A",              "2.4"},              kHalfMinute},    // (1619)
        {44, {"25.5",             "37.5",             "6.4",              "112.5"},            kStandard},      // (712)
        {45, {"14.1666666666667", "42",               "5.71428571428571", "126"},              kStandard},      // (1109)
        {46, {"22.1666666666667", "16",               "15",               "48"},               kStandard},      // (1119)
        {47, {"31.1666666666667", "16",               "15",               "48"},               kStandard},      // (1130)
    });
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(caseName(row.index, "37", "3"));
        const SpellRule& rule = spellRule(row.index);
        // The passes are taken off first so that a wrong constant shows. Row 18, for example, has
        // the length 17.5, whose half would be lost after rounding down.
        expectFields(runCalculationCycle(withoutPasses(rule), "37", "3"), row.before);
        // The passes are compared as data, one field at a time, since a rule keeps each rounding
        // with its own formula while a pass set groups the four. What they do to the figures is
        // left to the next test.
        EXPECT_EQ(rule.mana.rounding, row.passes.mana);
        EXPECT_EQ(rule.castsPer4Hours.rounding, row.passes.castsPer4Hours);
        EXPECT_EQ(rule.length.rounding, row.passes.length);
        EXPECT_EQ(rule.total.rounding, row.passes.total);
    }
}

// The passes act on the finished figures and do not feed into later steps. Cloak of Shadows at
// circle 25 has the length (23 x 30 + 1200) / 60 = 31.5, and 3 casts give 94.5, shown as 94;
// multiplying the shown length of 31 would give 93.
TEST(Catalogue, RowsWithOwnRulesComputeLikeAnyRow)
{
    struct Case {
        int index;
        std::string_view circle;
        std::string_view casts;
        FieldTexts before;
        // The same figures after the row's passes, which here drop the fraction: 9.6 becomes 9.
        FieldTexts shown;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        // (105) Poison Resist: mana 5, length ((C - 5) x 60 + 1200) / 60.
        {34, "10", "2", {"5",  "25",   "9.6",              "50"},   {"5",  "25", "9", "50"}},
        // (712) Cloak of Shadows: mana C / 2 - 5 + 12, length ((C - 2) x 30 + 1200) / 60.
        {44, "20", "3", {"17",   "29",   "8.27586206896552", "87"},   {"17", "29", "8", "87"}},
        {44, "25", "3", {"19.5", "31.5", "7.61904761904762", "94.5"}, {"19", "31", "7", "94"}},
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(caseName(c.index, c.circle, c.casts));
        expectFields(runCalculationCycle(withoutPasses(spellRule(c.index)), c.circle, c.casts), c.before);
        // Uses the rule as the catalogue has it, with the same entries as the run above, so a
        // difference between the two can come only from the passes.
        expectFields(runCalculationCycle(spellRule(c.index), c.circle, c.casts), c.shown);
    }
}

// The two spells have separate rows that must compute alike, so a change to the formulas of one
// has to be made in the other too. Every circle is paired with every number of casts, because a
// failure may come from either entry or from a later step that combines them.
TEST(Catalogue, ElementalTargettingAndBarrierAgree)
{
    const SpellRule& targetting = spellRule(32);
    const SpellRule& barrier = spellRule(31);
    // -5 is their zero level, 1e308 overflows: failures must agree too.
    const auto circles = std::to_array<std::string_view>(
        {"0", "1", "-5", "12.5", "25", "40", "101", "-60", "1e308", "", "abc"});
    // Holds zero, a fraction, a negative number, one near the top of the double range and a text
    // that is no number, so that the casts reach their own failures even with an ordinary circle.
    const auto casts = std::to_array<std::string_view>({"0", "2", "2.5", "-3", "1e308", "abc"});
    for (std::string_view circle : circles) {
        for (std::string_view n : casts) {
            SCOPED_TRACE(caseName(32, circle, n));
            const auto failure = cycleFailure(targetting, circle, n);
            const auto other = cycleFailure(barrier, circle, n);
            // Has to stop the test on a mismatch: the branch below checks only the first failure
            // and then reads both.
            ASSERT_EQ(failure.has_value(), other.has_value());
            if (failure) {
                // Agreeing that something failed is not enough; the kind, the step and the entry
                // must match as well, so that both spells fail for the same reason at the same
                // place.
                EXPECT_EQ(failure->kind(), other->kind());
                EXPECT_EQ(failure->step(), other->step());
                EXPECT_EQ(failure->entry(), other->entry());
                // A failed cycle has no texts to compare, so this pair of entries ends here and
                // the next number of casts follows.
                continue;
            }
            const ResultTexts a = runCalculationCycle(targetting, circle, n);
            const ResultTexts b = runCalculationCycle(barrier, circle, n);
            // Only the four figures are compared. The descriptions are left out because they
            // differ by design, "(425) Elemental Targetting" against "(430) Elemental Barrier".
            EXPECT_EQ(a.mana, b.mana);
            EXPECT_EQ(a.length, b.length);
            EXPECT_EQ(a.castsPer4Hours, b.castsPer4Hours);
            EXPECT_EQ(a.total, b.total);
        }
    }
}

}  // namespace
}  // namespace velmora
