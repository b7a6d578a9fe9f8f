/*
 * Holds the expected menu as two constant tables, one of submenus and one of items, joined by the
 * submenu's name rather than by nesting. An item's place is not stored: it follows from the order
 * of the rows, so the two functions at the end work it out, and a submenu's length, by scanning
 * the item table. Everything is constexpr and read-only, so callers can use it in any order, at
 * compile time or at run time.
 */
#pragma once
// The Spells menu as the window must show it, written out once more for the tests:
// a table to check the program's own menu table and the built menu against.

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora::test {

struct ExpectedSubmenu {
    // The key that ExpectedItem::submenu repeats letter for letter. It does not always match the
    // caption: mnuMajEle carries the Minor Elemental caption and the 400's spells.
    const char* name;
    // The & is part of the expected text; in a Qt menu it marks the next character as the
    // mnemonic.
    const char* caption;
    // False only for mnuSorc, whose item still has its row below and is still counted.
    bool shown;
};

struct ExpectedItem {
    const char* submenu;
    const char* name;
    // Independent of the item's place: mnuDisResist stands fourth in its submenu but has index 33.
    // The 48 rows use each index from 0 to 47 once.
    int index;
    // Compared as written, so blanks count: the caption of (104) ends in a space.
    const char* caption;
};

// clang-format off
inline constexpr std::array<ExpectedSubmenu, 10> kExpectedSubmenus{{
    {"mnuMinSpirit", "Minor Spirit (&100's)",    true},
    {"mnuMajSpirit", "Major Spirit (&200's)",    true},
    {"mnuCleric",    "Cleric Circle (&300's)",   true},
    {"mnuMajEle",    "Minor Elemental (&400's)", true},
    {"mnuMinEle",    "Major Elemental (&500's)", true},
    {"mnuRanger",    "Ranger Circle (&600's)",   true},
    {"mnuSorc",      "Sorcerer Circle (&700's)", false},
    {"mnuWizard",    "Wizard Circle (&900's)",   true},
    {"mnuEmp",       "Empath Circle (1100's)",   true},
    {"mnuPaladin",   "Paladin Circle (1600's)",  true},
}};

// Order matters within a submenu, since places are counted from it. Change the 48 along with the
// rows: with too few rows the rest would hold null pointers, which the string_view comparisons
// below must not be given.
inline constexpr std::array<ExpectedItem, 48> kExpectedItems{{
    {"mnuMinSpirit", "mnuSpiritWard1",  0,  "(101) Spirit Warding I"},
    {"mnuMinSpirit", "mnuSpiritBar",    1,  "(102) Spirit Barrier"},
    {"mnuMinSpirit", "MnuSpiritD",      2,  "(103) Spirit Defense"},
    {"mnuMinSpirit", "mnuDisResist",    33, "(104) Disease Resist "},
    {"mnuMinSpirit", "mnuPoiResist",    34, "(105) Poison Resist"},
    {"mnuMinSpirit", "mnuSpiritWard2",  3,  "(107) Spirit Warding II"},
    {"mnuMinSpirit", "mnuLessShroud",   4,  "(120) Lesser Shroud"},
    {"mnuMinSpirit", "mnuWOF",          5,  "(140) Wall Of Force"},
    {"mnuMajSpirit", "mnuSpiritShield", 6,  "(202) Spirit Shield"},
    {"mnuMajSpirit", "mnuBrave",        7,  "(211) Bravery"},
    {"mnuMajSpirit", "mnuHero",         8,  "(215) Heroism"},
    {"mnuMajSpirit", "mnuSpellShield",  9,  "(219) Spell Shield"},
    {"mnuCleric",    "mnuPOW",          10, "(303) Prayer Of Protection"},
    {"mnuCleric",    "mnuBene",         11, "(307) Benediction"},
    {"mnuCleric",    "mnuSphere",       12, "(310) Warding Sphere"},
    {"mnuCleric",    "mnuPray",         13, "(313) Prayer"},
    {"mnuMajEle",    "mnuElementalDI",  14, "(401) Elemental Defense I"},
    {"mnuMajEle",    "mnuElementalDII", 15, "(406) Elemental Defense II"},
    {"mnuMajEle",    "mnuElementalDIII",16, "(414) Elemental Defense III"},
    {"mnuMajEle",    "mnuETarget",      32, "(425) Elemental Targetting"},
    {"mnuMajEle",    "mnuEBarrier",     31, "(430) Elemental Barrier"},
    {"mnuMinEle",    "mnuThurfel",      17, "(503) Thurfels Ward"},
    {"mnuMinEle",    "mnuDeflection",   18, "(507) Elemental Deflection"},
    {"mnuMinEle",    "mnuBias",         19, "(508) Elemental Bias"},
    {"mnuMinEle",    "mnuStrength",     20, "(509) Strength"},
    {"mnuRanger",    "mnuColors",       21, "(601) Natural Colors"},
    {"mnuRanger",    "mnuResist",       22, "(602) Resist Elements"},
    {"mnuRanger",    "mnuPheon",        23, "(606) Pheon Strength"},
    {"mnuRanger",    "mnuMassColors",   24, "(611) Mass Colors"},
    {"mnuRanger",    "mnuSelfControl",  25, "(613) Self Control"},
    {"mnuRanger",    "mnuSneaking",     35, "(617) Sneaking"},
    {"mnuRanger",    "mnuMobility",     26, "(618) Mobility"},
    {"mnuSorc",      "mnuShadows",      44, "(712) Cloak of Shadows"},
    {"mnuWizard",    "mnuPrismatic",    27, "(905) Prismatic Guard"},
    {"mnuWizard",    "mnuBlurs",        28, "(911) Mass Blurs"},
    {"mnuWizard",    "mnuMelsAura",     29, "(913) Melgorehn's Aura"},
    {"mnuWizard",    "mnuWizShield",    30, "(919) Wizard Shield"},
    {"mnuEmp",       "mnuEmpFocus",     45, "(1109) Empathic Focus"},
    {"mnuEmp",       "mnuWill",         46, "(1119) Strength of Will"},
    {"mnuEmp",       "mnuIntense",      47, "(1130) Intensity"},
    {"mnuPaladin",   "mnuMantle",       36, "(1601) Mantle of Faith"},
    {"mnuPaladin",   "mnuDivShield",    37, "(1609) Divine Shield"},
    {"mnuPaladin",   "mnuVision",       38, "(1610) Higher Vision"},
    {"mnuPaladin",   "mnuPatbless",     39, "(1611) Patron's Blessing"},
    {"mnuPaladin",   "mnuChampmight",   40, "(1612) Champion's Might"},
    {"mnuPaladin",   "mnuVigor",        41, "(1616) Vigor"},
    {"mnuPaladin",   "mnuMeek",         42, "(1618) Guard the Meek"},
    {"mnuPaladin",   "mnuFaithshield",  43, "(1619) Faith Shield"},
}};
// clang-format on

// The place of kExpectedItems[row] in its own submenu, counted from 0.
constexpr int placeInSubmenu(std::size_t row)
{
    int place = 0;
    // Counts the earlier rows of the same submenu. Row 9, mnuBrave, has only row 8 before it in
    // mnuMajSpirit, so its place is 1. The row must be below kExpectedItems.size().
    for (std::size_t i = 0; i < row; ++i) {
        // The string_view makes this compare the text; two plain char pointers would compare
        // addresses, which may differ for equal literals.
        place += std::string_view(kExpectedItems[i].submenu) == kExpectedItems[row].submenu ? 1 : 0;
    }
    return place;
}

// How many items the expected menu has in the submenu named `submenu`.
constexpr std::ptrdiff_t itemsInSubmenu(std::string_view submenu)
{
    std::ptrdiff_t count = 0;
    for (const ExpectedItem& item : kExpectedItems) {
        // Hidden submenus count too: mnuRanger gives 7, mnuSorc 1, and a name that no row has
        // gives 0.
        count += item.submenu == submenu ? 1 : 0;
    }
    return count;
}

}  // namespace velmora::test
