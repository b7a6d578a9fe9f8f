/*
 * Holds the spell menu as constant tables and takes captions apart into a number and a name. Each
 * spell row pairs an identifier and a caption with a number, and the submenu table gathers the ten
 * row tables under their own captions with a flag. Across all the tables the row numbers run from
 * 0 to 47, each used once, though not in menu order. The two caption functions don't consult the
 * tables: they work on whatever text they are given and return views into it, so that text must
 * outlive the result.
 */
#include "core/spell_menu.h"

#include <array>

namespace velmora {
namespace {

// clang-format off
// "(104) Disease Resist " keeps the trailing blank of its caption.
constexpr std::array<SpellMenuItem, 8> kMinorSpirit{{
    {"mnuSpiritWard1", "(101) Spirit Warding I",         0},
    {"mnuSpiritBar",   "(102) Spirit Barrier",           1},
    {"MnuSpiritD",     "(103) Spirit Defense",           2},
    {"mnuDisResist",   "(104) Disease Resist ",         33},
    {"mnuPoiResist",   "(105) Poison Resist",           34},
    {"mnuSpiritWard2", "(107) Spirit Warding II",        3},
    {"mnuLessShroud",  "(120) Lesser Shroud",            4},
    {"mnuWOF",         "(140) Wall Of Force",            5},
}};

// The array size is written by hand in each table. A row beyond it does not compile, but a size
// larger than the rows listed can leave an empty row at the end, so change both together.
constexpr std::array<SpellMenuItem, 4> kMajorSpirit{{
    {"mnuSpiritShield", "(202) Spirit Shield",            6},
    {"mnuBrave",        "(211) Bravery",                  7},
    {"mnuHero",         "(215) Heroism",                  8},
    {"mnuSpellShield",  "(219) Spell Shield",             9},
}};

constexpr std::array<SpellMenuItem, 4> kCleric{{
    {"mnuPOW",    "(303) Prayer Of Protection",    10},
    {"mnuBene",   "(307) Benediction",             11},
    {"mnuSphere", "(310) Warding Sphere",          12},
    {"mnuPray",   "(313) Prayer",                  13},
}};

// Rows follow the caption numbers, not the last column: (425) carries 32 and (430) carries 31.
// Sorting or renumbering by position would attach these captions to different numbers.
constexpr std::array<SpellMenuItem, 5> kMinorElemental{{
    {"mnuElementalDI",   "(401) Elemental Defense I",     14},
    {"mnuElementalDII",  "(406) Elemental Defense II",    15},
    {"mnuElementalDIII", "(414) Elemental Defense III",   16},
    {"mnuETarget",       "(425) Elemental Targetting",    32},
    {"mnuEBarrier",      "(430) Elemental Barrier",       31},
}};

constexpr std::array<SpellMenuItem, 4> kMajorElemental{{
    {"mnuThurfel",    "(503) Thurfels Ward",           17},
    {"mnuDeflection", "(507) Elemental Deflection",    18},
    {"mnuBias",       "(508) Elemental Bias",          19},
    {"mnuStrength",   "(509) Strength",                20},
}};

constexpr std::array<SpellMenuItem, 7> kRanger{{
    {"mnuColors",      "(601) Natural Colors",          21},
    {"mnuResist",      "(602) Resist Elements",         22},
    {"mnuPheon",       "(606) Pheon Strength",          23},
    {"mnuMassColors",  "(611) Mass Colors",             24},
    {"mnuSelfControl", "(613) Self Control",            25},
    {"mnuSneaking",    "(617) Sneaking",                35},
    {"mnuMobility",    "(618) Mobility",                26},
}};

constexpr std::array<SpellMenuItem, 1> kSorcerer{{
    {"mnuShadows", "(712) Cloak of Shadows",        44},
}};

constexpr std::array<SpellMenuItem, 4> kWizard{{
    {"mnuPrismatic", "(905) Prismatic Guard",         27},
    {"mnuBlurs",     "(911) Mass Blurs",              28},
    {"mnuMelsAura",  "(913) Melgorehn's Aura",        29},
    {"mnuWizShield", "(919) Wizard Shield",           30},
}};

constexpr std::array<SpellMenuItem, 3> kEmpath{{
    {"mnuEmpFocus", "(1109) Empathic Focus",         45},
    {"mnuWill",     "(1119) Strength of Will",       46},
    {"mnuIntense",  "(1130) Intensity",              47},
}};

constexpr std::array<SpellMenuItem, 8> kPaladin{{
    {"mnuMantle",      "(1601) Mantle of Faith",        36},
    {"mnuDivShield",   "(1609) Divine Shield",          37},
    {"mnuVision",      "(1610) Higher Vision",          38},
    {"mnuPatbless",    "(1611) Patron's Blessing",      39},
    {"mnuChampmight",  "(1612) Champion's Might",       40},
    {"mnuVigor",       "(1616) Vigor",                  41},
    {"mnuMeek",        "(1618) Guard the Meek",         42},
    {"mnuFaithshield", "(1619) Faith Shield",           43},
}};

// mnuMajEle and mnuMinEle are named the other way round from their captions; the
// captions are what the user reads. The 700s are never shown, but their row exists.
constexpr std::array<SpellSubmenu, 10> kSubmenus{{
    {"mnuMinSpirit", "Minor Spirit (&100's)",    true,  kMinorSpirit},
    {"mnuMajSpirit", "Major Spirit (&200's)",    true,  kMajorSpirit},
    {"mnuCleric",    "Cleric Circle (&300's)",   true,  kCleric},
    {"mnuMajEle",    "Minor Elemental (&400's)", true,  kMinorElemental},
    {"mnuMinEle",    "Major Elemental (&500's)", true,  kMajorElemental},
    {"mnuRanger",    "Ranger Circle (&600's)",   true,  kRanger},
    {"mnuSorc",      "Sorcerer Circle (&700's)", false, kSorcerer},
    {"mnuWizard",    "Wizard Circle (&900's)",   true,  kWizard},
    {"mnuEmp",       "Empath Circle (1100's)",   true,  kEmpath},
    {"mnuPaladin",   "Paladin Circle (1600's)",  true,  kPaladin},
}};
// clang-format on

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run and
// callers need not copy it.
std::span<const SpellSubmenu> spellSubmenus() noexcept
{
    return kSubmenus;
}

// Gives "104" for "(104) Disease Resist ". A caption that does not open with a parenthesis, such
// as "Cleric Circle (&300's)", or one that never closes it, gives an empty view.
std::string_view spellNumber(std::string_view caption) noexcept
{
    if (!caption.starts_with('(')) {
        return {};
    }
    const auto close = caption.find(')');
    // The opening parenthesis is at 0, so close is at least 1 and the length cannot wrap; "()"
    // gives an empty view.
    return close == std::string_view::npos ? std::string_view{} : caption.substr(1, close - 1);
}

// Drops the leading number only when its parentheses are complete, then trims spaces at both ends:
// "(104) Disease Resist " gives "Disease Resist". Otherwise the whole caption is trimmed and
// returned.
std::string_view spellName(std::string_view caption) noexcept
{
    std::string_view name = caption;
    if (const auto close = caption.find(')'); caption.starts_with('(') && close != std::string_view::npos) {
        name = caption.substr(close + 1);
    }
    const auto first = name.find_first_not_of(' ');
    // Nothing but spaces is left, or nothing at all, as with "(104)". Without this return, substr
    // would throw on npos, and in a noexcept function that ends the program.
    if (first == std::string_view::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') + 1 - first);
}

}  // namespace velmora
