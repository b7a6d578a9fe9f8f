// The result texts as a front end shows them: a fixed text that is a number takes
// the separator the computed results were written with.

#include <array>
#include <gtest/gtest.h>
#include <string_view>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/shown_text.h"

namespace velmora {
namespace {

TEST(ShownFixedText, TakesTheSeparatorOnlyWhenItIsANumber)
{
    struct Case {
        std::string_view text;
        char separator;
        std::string_view expected;
        std::string_view why;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"1.5",    ',', "1,5",    "(140)'s total, a number written with the point"},
        {"1.5",    '.', "1.5",    "the point is the separator already"},
        {"1.5",    ';', "1;5",    "any usable separator, not only the comma"},
        {"-0.25",  ',', "-0,25",  "a sign and a leading 0"},
        {"1.5E+3", ',', "1,5E+3", "an exponent"},
        {"40",     ',', "40",     "a whole number has no point"},
        {"N/A",    ',', "N/A",    "a word is no number"},
        {"1.2.3",  ',', "1.2.3",  "two points make no number: shown as written"},
        {"a.b",    ',', "a.b",    "a point in a word stays"},
        {"",       ',', "",       "empty"},
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(shownFixedText(c.text, c.separator), c.expected) << c.text;
    }
}

TEST(ShownTexts, WallOfForceShowsOneAndAHalfOneWay)
{
    const SpellRule& wallOfForce = spellRule(5);
    const ResultTexts computed = runCalculationCycle(wallOfForce, "", "", ',');
    ASSERT_EQ(computed.length, "1,5");
    ASSERT_EQ(computed.total, "1.5");  // the catalogue's fixed text, as the cycle returns it

    const ResultTexts shown = shownTexts(wallOfForce, computed, ',');
    EXPECT_EQ(shown.description, "(140) Wall Of Force");
    EXPECT_EQ(shown.mana, "40");
    EXPECT_EQ(shown.length, "1,5");
    EXPECT_EQ(shown.castsPer4Hours, "N/A");
    EXPECT_EQ(shown.total, "1,5");

    EXPECT_EQ(shownTexts(wallOfForce, runCalculationCycle(wallOfForce, "", ""), '.'),
              runCalculationCycle(wallOfForce, "", ""));
}

// With a comma, no shown result of any row carries a point, and a computed text is
// never touched (a fixed text is the only kind that can hold one).
TEST(ShownTexts, NoRowShowsAPointWithACommaSeparator)
{
    for (const SpellRule& rule : catalogue()) {
        for (std::string_view circle : {"20", "20,5", "37", "100"}) {
            SCOPED_TRACE(testing::Message() << "row " << rule.index << ", circle " << circle);
            const ResultTexts computed = runCalculationCycle(rule, circle, "3", ',');
            const ResultTexts shown = shownTexts(rule, computed, ',');
            EXPECT_EQ(shown.description, computed.description);
            for (const std::string* text :
                 {&shown.mana, &shown.length, &shown.castsPer4Hours, &shown.total}) {
                EXPECT_EQ(text->find('.'), std::string::npos) << *text;
            }
            const auto fields = std::to_array<std::pair<const ResultRule*, std::string ResultTexts::*>>({
                {&rule.mana, &ResultTexts::mana},
                {&rule.length, &ResultTexts::length},
                {&rule.castsPer4Hours, &ResultTexts::castsPer4Hours},
                {&rule.total, &ResultTexts::total},
            });
            for (const auto& [result, text] : fields) {
                if (result->writesNumber()) {
                    EXPECT_EQ(shown.*text, computed.*text);
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
