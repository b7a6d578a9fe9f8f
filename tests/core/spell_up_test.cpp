// A spell-up's figures: each spell exactly as choosing it alone shows it (the
// expected texts are velmora-calc's for the same entries), their mana added up,
// and the order in which they run out.

#include <array>
#include <gtest/gtest.h>
#include <vector>

#include "core/spell_up.h"

namespace velmora {
namespace {

// Catalogue indices.
constexpr int kSpiritWardingI = 0;  // (101)
constexpr int kWallOfForce = 5;     // (140): a fixed length of 1.5 minutes
constexpr int kBenediction = 11;    // (307)
constexpr int kWizardShield = 30;   // (919): a fixed length of 1 minute
constexpr int kFaithShield = 43;    // (1619): 31 s at circle 20, shown as 0 minutes
constexpr int kSpiritBarrier = 1;   // (102)

TEST(SpellUp, EachSpellAsChosenAloneAddedUpAndOrderedByItsEnd)
{
    const std::array indices{kSpiritWardingI, kWallOfForce, kBenediction, kWizardShield, kFaithShield};
    const SpellUpRound round = computeSpellUp(indices, "20", "3", '.');
    ASSERT_EQ(round.spells.size(), indices.size());
    struct Shown {
        const char* mana;
        const char* length;
        const char* castsPer4Hours;
        const char* total;
    };
    // velmora-calc --circle 20 --casts 3 101 140 307 919 1619
    // clang-format off
    const std::array<Shown, 5> expected{{
        {"1",  "40",  "6",   "120"},
        {"40", "1.5", "N/A", "1.5"},
        {"12", "19",  "12",  "58"},
        {"19", "1",   "N/A", "1"},
        {"19", "0",   "N/A", "1"},
    }};
    // clang-format on
    for (std::size_t i = 0; i < indices.size(); ++i) {
        SCOPED_TRACE(round.spells[i].shown ? round.spells[i].shown->description : "failed");
        ASSERT_TRUE(round.spells[i].shown);
        EXPECT_EQ(round.spells[i].shown->mana, expected[i].mana);
        EXPECT_EQ(round.spells[i].shown->length, expected[i].length);
        EXPECT_EQ(round.spells[i].shown->castsPer4Hours, expected[i].castsPer4Hours);
        EXPECT_EQ(round.spells[i].shown->total, expected[i].total);
    }
    EXPECT_EQ(round.manaInAll, "91");
    // Ordered by a cast's seconds, not by the rounded minutes: (1619) shows 0 minutes
    // but runs 31 s, (919) 60 s, (140) 90 s.
    EXPECT_EQ(round.endOrder, (std::vector<std::size_t>{4, 3, 1, 2, 0}));
}

TEST(SpellUp, AFailingSpellLeavesTheRestComputed)
{
    // At circle -20 (101)'s length is 0, so it has no casts per 4 hours; (102)'s is
    // below zero, so it has no timer and never runs out.
    const std::array indices{kSpiritWardingI, kSpiritBarrier, kBenediction};
    const SpellUpRound round = computeSpellUp(indices, "-20", "3", '.');
    ASSERT_EQ(round.spells.size(), 3U);
    EXPECT_FALSE(round.spells[0].shown);
    ASSERT_TRUE(round.spells[0].failure);
    EXPECT_EQ(round.spells[0].failure->cause, FailureCause::ZeroLength);
    EXPECT_EQ(round.spells[0].failure->entry, EntryField::Circle);
    ASSERT_TRUE(round.spells[1].shown);
    EXPECT_EQ(round.spells[1].shown->length, "-1");
    EXPECT_EQ(round.manaInAll, "3") << "2 for (102) and 1 for (307), nothing for the failed (101)";
    EXPECT_EQ(round.endOrder, (std::vector<std::size_t>{2}));
}

TEST(SpellUp, WrittenWithTheSeparatorAndEqualEndsInTheGivenOrder)
{
    const std::array indices{kWizardShield, kWizardShield};
    const SpellUpRound round = computeSpellUp(indices, "20,5", "3", ',');
    EXPECT_EQ(round.manaInAll, "38");
    EXPECT_EQ(round.endOrder, (std::vector<std::size_t>{0, 1}));
    const std::array fixedLength{kWallOfForce};
    EXPECT_EQ(computeSpellUp(fixedLength, "20,5", "3", ',').spells[0].shown->length, "1,5");
}

// Many equal ends among others, more than a sort handles by insertion: every end
// in order of its seconds, and equal ones in the order given.
TEST(SpellUp, ManyEqualEndsKeepTheGivenOrder)
{
    std::vector<int> indices;
    for (int copy = 0; copy < 3; ++copy) {
        for (int index = 0; index < 48; ++index) {
            indices.push_back(index);
        }
    }
    const SpellUpRound round = computeSpellUp(indices, "20", "3", '.');
    ASSERT_GT(round.endOrder.size(), 40U);
    for (std::size_t i = 1; i < round.endOrder.size(); ++i) {
        const std::size_t before = round.endOrder[i - 1];
        const std::size_t after = round.endOrder[i];
        const long long beforeSeconds = round.spells[before].seconds.perCast.seconds;
        const long long afterSeconds = round.spells[after].seconds.perCast.seconds;
        SCOPED_TRACE(i);
        EXPECT_LE(beforeSeconds, afterSeconds);
        if (beforeSeconds == afterSeconds) {
            EXPECT_LT(before, after);
        }
    }
}

TEST(SpellUp, NoSpellsNoFigures)
{
    const SpellUpRound round = computeSpellUp({}, "20", "3", '.');
    EXPECT_TRUE(round.spells.empty());
    EXPECT_TRUE(round.manaInAll.empty());
    EXPECT_TRUE(round.endOrder.empty());
}

TEST(SpellUp, EntriesThatAreNoNumberFailEverySpellThatReadsThem)
{
    const std::array indices{kBenediction, kWallOfForce};
    const SpellUpRound round = computeSpellUp(indices, "abc", "3", '.');
    ASSERT_TRUE(round.spells[0].failure);
    EXPECT_EQ(round.spells[0].failure->kind, FailureKind::InvalidNumber);
    ASSERT_TRUE(round.spells[1].shown) << "(140) reads neither entry";
    EXPECT_EQ(round.manaInAll, "40");
}

}  // namespace
}  // namespace velmora
