/*
 * Builds the rules of every spell into one constant table and hands out its rows by reference.
 * Each row passes through spell(), which joins the four result rules with their rounding passes.
 * positionsByIndex() then turns the table round, from a row's index to its place in the menu
 * order, and isConsistent() checks each row against the order in which the cycle computes its
 * results. Both run during compilation, so a row that breaks a rule stops the build instead of
 * failing in a calculation. Nothing here changes at run time: catalogue() gives the whole table,
 * and spellRule() finds one row through the turned-round one.
 */
#include "core/catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/short_text.h"

namespace velmora {
namespace {

using namespace formula_variables;

// The rule is taken by value, so setting its pass leaves the caller's rule alone: kPer4Hours and
// kTotal serve many rows, which do not all use the same passes. With an empty pass the cycle skips
// rounding for that result.
constexpr ResultRule withPass(ResultRule rule, const std::optional<RoundingRule>& pass) noexcept
{
    rule.rounding = pass;
    return rule;
}

// Makes one row from its cells and a single pass set, giving each result the pass of the same
// name. The set has to suit the cells: a row whose casts cell is the text "N/A" needs a set with
// no casts pass, because isConsistent() refuses a pass on fixed text. A row that names no cap gets
// std::nullopt, and its mana then comes from its own rule at every circle level.
constexpr SpellRule spell(int index, std::string_view description, ResultRule mana, ResultRule length,
                          ResultRule castsPer4Hours, ResultRule total, const PassSet& passes,
                          std::optional<ManaCap> manaCap = std::nullopt) noexcept
{
    return SpellRule{index,
                     description,
                     withPass(mana, passes.mana),
                     withPass(length, passes.length),
                     withPass(castsPer4Hours, passes.castsPer4Hours),
                     withPass(total, passes.total),
                     manaCap};
}

// The casts per 4 hours and the total of every row that computes them.
constexpr Formula kPer4Hours = 240 / L;
// L stands for the length as the cycle wrote it, so both formulas need the length first. For index
// 0 at circle 20 the length is (20 * 60 + 1200) / 60 = 40; before rounding, 240 / L gives 6 casts,
// and with N = 3 the total is 120.
constexpr Formula kTotal = N * L;

// clang-format off
constexpr std::array<SpellRule, kSpellCount> kCatalogue{{
    // Minor Spirit (100's)
    spell( 0, "(101) Spirit Warding I",      whole(1),     (C * 60 + 1200) / 60,         kPer4Hours,  kTotal,      kStandardPasses),
    spell( 1, "(102) Spirit Barrier",        whole(2),     ((C - 1) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell( 2, "(103) Spirit Defense",        whole(3),     ((C - 3) * 90 + 1800) / 60,   text("N/A"), kTotal,      kStandardPassesWithoutCastsPass),
    spell(33, "(104) Resist Disease",        whole(4),     ((C - 1) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    // Nothing fixes Poison Resist's own rules. Like its neighbours in the 100s it costs
    // its spell number's last digits in mana, and lasts twenty minutes at its own circle
    // plus one minute a circle above it.
    spell(34, "(105) Poison Resist",         whole(5),     ((C - 5) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell( 3, "(107) Spirit Warding II",     whole(7),     ((C - 7) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell( 4, "(120) Lesser Shroud",         C / 6 + 20,   ((C - 20) * 60 + 1200) / 60,  kPer4Hours,  kTotal,      kStandardPasses),
    spell( 5, "(140) Wall Of Force",         whole(40),    number(1.5),                  text("N/A"), text("1.5"), kNoPasses),

    // Major Spirit (200's)
    spell( 6, "(202) Spirit Shield",         C / 9 + 2,    ((C - 2) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell( 7, "(211) Bravery",               whole(11),    ((C - 11) * 30 + 1200) / 60,  kPer4Hours,  kTotal,      kStandardPasses),
    spell( 8, "(215) Heroism",               whole(15),    ((C - 15) * 30 + 1200) / 60,  kPer4Hours,  kTotal,      kStandardPasses),
    spell( 9, "(219) Spell Shield",          whole(19),    ((C - 19) * 30 + 1200) / 60,  kPer4Hours,  kTotal,      kStandardPasses),

    // Cleric Circle (300's)
    spell(10, "(303) Prayer Of Warding",     whole(8),     ((C - 3) * 30 + 900) / 60,    kPer4Hours,  kTotal,      kStandardPasses),
    spell(11, "(307) Benediction",           C / 3.5 + 7,  ((C - 7) * 20 + 900) / 60,    kPer4Hours,  kTotal,      kStandardPasses),
    spell(12, "(310) Warding Sphere",        whole(10),    ((C - 10) * 20 + 900) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(13, "(313) Prayer",                whole(8),     ((C - 13) * 20 + 900) / 60,   kPer4Hours,  kTotal,      kStandardPasses),

    // Minor Elemental (400's)
    spell(14, "(401) Elemental Defense I",   whole(1),     ((C - 1) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(15, "(406) Elemental Defense II",  whole(6),     ((C - 6) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(16, "(414) Elemental Defense III", whole(14),    ((C - 14) * 60 + 1200) / 60,  kPer4Hours,  kTotal,      kStandardPasses),
    spell(32, "(425) Elemental Targetting",  C / 2 + 25,   ((C - 25) * 30 + 900) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(31, "(430) Elemental Barrier",     C / 2 + 25,   ((C - 25) * 30 + 900) / 60,   kPer4Hours,  kTotal,      kStandardPasses),

    // Major Elemental (500's)
    spell(17, "(503) Thurfels Ward",         C / 12 + 3,   ((C - 3) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(18, "(507) Elemental Deflection",  C / 6 + 7,    ((C - 7) * 15 + 600) / 60,    kPer4Hours,  kTotal,      kStandardPasses),
    spell(19, "(508) Elemental Bias",        whole(8),     ((C - 8) * 30 + 600) / 60,    kPer4Hours,  kTotal,      kStandardPasses),
    spell(20, "(509) Strength",              whole(9),     ((C - 9) * 60 + 600) / 60,    kPer4Hours,  kTotal,      kStandardPasses),

    // Ranger Circle (600's)
    spell(21, "(601) Natural Colors",        whole(1),     ((C - 1) * 20 + 600) / 60,    kPer4Hours,  kTotal,      kStandardPasses),
    spell(22, "(602) Resist Elements",       whole(2),     ((C - 2) * 60 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(23, "(606) Pheon Strength",        whole(6),     ((C - 6) * 30 + 1200) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(24, "(611) Mass Colors",           whole(11),    ((C - 11) * 30 + 900) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(25, "(613) Self Control",          whole(13),    ((C - 13) * 60 + 300) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(35, "(617) Sneaking",              whole(17),    (C * 20 + 300) / 60,          kPer4Hours,  kTotal,      kStandardPasses),
    spell(26, "(618) Mobility",              C / 5 + 18,   ((C - 18) * 30 + 900) / 60,   kPer4Hours,  kTotal,      kStandardPasses),

    // Sorcerer Circle (700's): its submenu is never shown, but the row is complete.
    spell(44, "(712) Cloak of Shadows",      C / 2 - 5 + 12, ((C - 2) * 30 + 1200) / 60, kPer4Hours,  kTotal,      kStandardPasses),

    // Wizard Circle (900's)
    spell(27, "(905) Prismatic Guard",       C / 12 + 5,   ((C - 5) * 60 + 600) / 60,    kPer4Hours,  kTotal,      kStandardPasses),
    spell(28, "(911) Blurs",                 whole(11),    ((C - 11) * 60 + 900) / 60,   kPer4Hours,  kTotal,      kStandardPasses),
    spell(29, "(913) Melgorehn's Aura",      C / 9 + 13,   ((C - 13) * 60 + 1200) / 60,  kPer4Hours,  kTotal,      kStandardPasses),
    spell(30, "(919) Wizard Shield",         whole(19),    whole(1),                     text("N/A"), whole(1),    kNoPasses),

    // Empath Circle (1100's)
    spell(45, "(1109) Empathic Focus",       C / 6 - 1 + 9,  ((C - 1) * 60 + 360) / 60,  kPer4Hours,  kTotal,      kStandardPasses),
    spell(46, "(1119) Strength of Will",     C / 6 - 3 + 19, ((C - 1) * 10 + 600) / 60,  kPer4Hours,  kTotal,      kStandardPasses),
    spell(47, "(1130) Intensity",            C / 6 - 5 + 30, ((C - 1) * 10 + 600) / 60,  kPer4Hours,  kTotal,      kStandardPasses),

    // Paladin Circle (1600's)
    spell(36, "(1601) Mantle Of Faith",      whole(1),     (C * 30 + 600) / 60,          kPer4Hours,  kTotal,      kStandardPasses),
    spell(37, "(1609) Divine Shield",        whole(9),     (C * 30 + 600) / 60,          text("N/A"), kTotal,      kStandardPassesWithoutCastsPass),
    spell(38, "(1610) Higher Vision",        C / 2 - 5 + 10, ((C - 7) * 20 + 900) / 60,  kPer4Hours,  kTotal,      kStandardPasses, ManaCap{30, 20}),
    spell(39, "(1611) Patron's Blessing",    C / 4 - 2 + 11, (C * 30 + 600) / 60,        kPer4Hours,  kTotal,      kStandardPasses),
    spell(40, "(1612) Champion's Might",     whole(12),    number(600) / 60,             kPer4Hours,  kTotal,      kStandardPasses),
    spell(41, "(1616) Vigor",                whole(16),    (C * 30 + 600) / 60,          kPer4Hours,  kTotal,      kStandardPasses),
    spell(42, "(1618) Guard The Meek",       whole(18),    (C * 30 + 600) / 60,          text("N/A"), kTotal,      kStandardPassesWithoutCastsPass),
    spell(43, "(1619) Faith Shield",         whole(19),    (C - 19 + 30) / 60,           text("N/A"), kTotal,      kHalfMinuteLengthPasses),
}};
// clang-format on

// Where each index sits in the menu-ordered table; also proves every index occurs once.
constexpr std::array<std::size_t, kSpellCount> positionsByIndex()
{
    std::array<std::size_t, kSpellCount> positions{};
    // A separate record is needed because 0 is a real position, that of the first row: an entry of
    // 0 in positions cannot tell "not yet met" from "found at the top".
    std::array<bool, kSpellCount> seen{};
    for (std::size_t position = 0; position < kCatalogue.size(); ++position) {
        const int index = kCatalogue[position].index;
        // The range tests come first so that seen[index] is never read outside the array. As there
        // are as many rows as indexes, refusing repeats and strays also rules out a missing index.
        // Reaching the throw while a constant is being computed is a compile error.
        if (index < 0 || static_cast<std::size_t>(index) >= kSpellCount || seen[index]) {
            throw std::logic_error("catalogue index out of range or repeated");
        }
        seen[index] = true;
        // Index 33 is in the fourth row, for example, so positions[33] becomes 3.
        positions[index] = position;
    }
    return positions;
}

// Being constexpr, this forces positionsByIndex() to run in the compiler; the exception it can
// throw never has to be caught in the running program.
constexpr std::array<std::size_t, kSpellCount> kPositions = positionsByIndex();

// The rules of a row that the cycle relies on: fixed text is never rounded (it is
// never read as a number) and fits the cycle's inline texts, and a row that
// computes from L writes L as a number.
constexpr bool isConsistent(const SpellRule& rule)
{
    for (const ResultRule* r : {&rule.mana, &rule.length, &rule.castsPer4Hours, &rule.total}) {
        // Fixed text that looks like a number falls under the same rule: index 5 gives its total
        // as the text "1.5" and so takes kNoPasses. The size limit matters because the cycle
        // copies the text into a ShortText.
        if (r->kind == RuleKind::FixedText && (r->rounding || r->text.size() > ShortText::kCapacity)) {
            return false;
        }
    }
    // Only these two results may use L, since the cycle writes them after the length.
    const bool readsLength = rule.castsPer4Hours.reads(Variable::L) || rule.total.reads(Variable::L);
    // Mana is written before the length, and the length cannot be read while it is still being
    // computed, so L in either rule would be read from a text that is not there yet.
    const bool lengthReadsItself = rule.length.reads(Variable::L) || rule.mana.reads(Variable::L);
    // A length that is fixed text is accepted only when neither the casts nor the total reads L.
    return (!readsLength || rule.length.writesNumber()) && !lengthReadsItself;
}
// A new or edited row is checked by compiling; no test run or program start is needed to find an
// inconsistent one.
static_assert(std::all_of(kCatalogue.begin(), kCatalogue.end(), isConsistent));

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and copies
// nothing. A place in it is not a spell index: the element at 3 has index 33.
std::span<const SpellRule, kSpellCount> catalogue() noexcept
{
    return kCatalogue;
}

// The reference is to a row of the constant table, so callers may keep it without owning anything.
// The lookup takes two array reads, whatever the index.
const SpellRule& spellRule(int index)
{
    // Neither array checks its subscript, so this test is what keeps a bad index from reading
    // outside them. The sign is tested before the conversion to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= kSpellCount) {
        throw std::out_of_range("no spell has this index");
    }
    // For index 44 the first read gives position 32, and the row there is the one for (712).
    return kCatalogue[kPositions[static_cast<std::size_t>(index)]];
}

}  // namespace velmora
