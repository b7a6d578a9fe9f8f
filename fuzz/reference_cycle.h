#pragma once
// A second, deliberately plain calculation cycle for the cycle fuzz target to hold the
// core's against: the 48 spells written out again as C++ expressions, one function per
// field, and the cycle's steps done one by one through the public numeric-text
// functions. It shares nothing with the core's catalogue or formula interpreter: not
// its rows, not its pass constants, not its cycle. Every text it writes is the whole
// text the window would show, so a changed constant, pass or reading order shows.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numeric_text.h"
#include "core/spell_rule.h"

namespace velmora::fuzz::reference {

// The entry texts, read at every use, as the cycle reads them: C the circle text, N
// the casts text and L the length text the cycle has just written. A text that does
// not read fails the cycle at the step that reads it, blaming the field it came from.
class Reads {
public:
    Reads(std::string_view circle, std::string_view casts, char separator)
        : circle_(circle), casts_(casts), separator_(separator)
    {}

    [[nodiscard]] double C() const { return read(circle_, EntryField::Circle); }
    [[nodiscard]] double N() const { return read(casts_, EntryField::Casts); }
    [[nodiscard]] double L() const { return read(length_, EntryField::Circle); }

    void setStep(CycleStep step) { step_ = step; }
    [[nodiscard]] CycleStep step() const { return step_; }
    void setLength(const std::string& length) { length_ = length; }
    [[nodiscard]] char separator() const { return separator_; }

private:
    [[nodiscard]] double read(std::string_view text, EntryField entry) const
    {
        try {
            return readNumber(text, separator_);
        } catch (const CalculationFailure& failure) {
            throw CalculationFailure(failure.kind(), step_, entry);
        }
    }

    std::string_view circle_;
    std::string_view casts_;
    std::string length_;
    char separator_;
    CycleStep step_ = CycleStep::None;
};

struct Pass {
    double threshold;
    bool keepHalves;
};

inline constexpr Pass kMana{0.9, false};
inline constexpr Pass kCasts{0.75, false};
inline constexpr Pass kLength{0.75, false};
inline constexpr Pass kHalfMinuteLength{0.9, true};
inline constexpr Pass kTotal{0.75, false};

// One field: a formula (written with writeNumber), a whole number (writeWhole) or a
// fixed text, and its pass if it has one.
struct Field {
    double (*formula)(const Reads&) = nullptr;
    long long whole = 0;
    std::string_view text;
    std::optional<Pass> pass;
};

constexpr Field formula(double (*f)(const Reads&), std::optional<Pass> pass)
{
    return {f, 0, {}, pass};
}
constexpr Field whole(long long value, std::optional<Pass> pass)
{
    return {nullptr, value, {}, pass};
}
constexpr Field text(std::string_view value)
{
    return {nullptr, 0, value, std::nullopt};
}

struct ManaCap {
    double circleLevel;
    long long mana;
};

struct Row {
    int index;
    std::string_view description;
    Field mana;
    Field length;
    Field castsPer4Hours;
    Field total;
    std::optional<ManaCap> manaCap;
};

inline double per4Hours(const Reads& r)
{
    return 240 / r.L();
}
inline double total(const Reads& r)
{
    const double n = r.N();
    return n * r.L();
}

// The standard row: a mana, a length, 240 / L, N x L and the standard passes.
constexpr Row standard(int index, std::string_view description, Field mana, double (*length)(const Reads&))
{
    return {index,
            description,
            mana,
            formula(length, kLength),
            formula(per4Hours, kCasts),
            formula(total, kTotal),
            std::nullopt};
}
// The no-casts row: "N/A" for the casts per 4 hours, with no pass.
constexpr Row noCasts(int index, std::string_view description, Field mana, Field length)
{
    return {index, description, mana, length, text("N/A"), formula(total, kTotal), std::nullopt};
}

// clang-format off
inline constexpr std::array<Row, 48> kRows{{
    standard( 0, "(101) Spirit Warding I", whole(1, kMana), [](const Reads& r) { return (r.C() * 60 + 1200) / 60; }),
    standard( 1, "(102) Spirit Barrier", whole(2, kMana), [](const Reads& r) { return ((r.C() - 1) * 60 + 1200) / 60; }),
    noCasts( 2, "(103) Spirit Defense", whole(3, kMana), formula([](const Reads& r) { return ((r.C() - 3) * 90 + 1800) / 60; }, kLength)),
    standard(33, "(104) Resist Disease", whole(4, kMana), [](const Reads& r) { return ((r.C() - 1) * 60 + 1200) / 60; }),
    standard(34, "(105) Poison Resist", whole(5, kMana), [](const Reads& r) { return ((r.C() - 5) * 60 + 1200) / 60; }),
    standard( 3, "(107) Spirit Warding II", whole(7, kMana), [](const Reads& r) { return ((r.C() - 7) * 60 + 1200) / 60; }),
    standard( 4, "(120) Lesser Shroud", formula([](const Reads& r) { return r.C() / 6 + 20; }, kMana), [](const Reads& r) { return ((r.C() - 20) * 60 + 1200) / 60; }),
    Row{5, "(140) Wall Of Force", whole(40, std::nullopt), formula([](const Reads&) { return 1.5; }, std::nullopt), text("N/A"), text("1.5"), std::nullopt},

    standard( 6, "(202) Spirit Shield", formula([](const Reads& r) { return r.C() / 9 + 2; }, kMana), [](const Reads& r) { return ((r.C() - 2) * 60 + 1200) / 60; }),
    standard( 7, "(211) Bravery", whole(11, kMana), [](const Reads& r) { return ((r.C() - 11) * 30 + 1200) / 60; }),
    standard( 8, "(215) Heroism", whole(15, kMana), [](const Reads& r) { return ((r.C() - 15) * 30 + 1200) / 60; }),
    standard( 9, "(219) Spell Shield", whole(19, kMana), [](const Reads& r) { return ((r.C() - 19) * 30 + 1200) / 60; }),

    standard(10, "(303) Prayer Of Warding", whole(8, kMana), [](const Reads& r) { return ((r.C() - 3) * 30 + 900) / 60; }),
    standard(11, "(307) Benediction", formula([](const Reads& r) { return r.C() / 3.5 + 7; }, kMana), [](const Reads& r) { return ((r.C() - 7) * 20 + 900) / 60; }),
    standard(12, "(310) Warding Sphere", whole(10, kMana), [](const Reads& r) { return ((r.C() - 10) * 20 + 900) / 60; }),
    standard(13, "(313) Prayer", whole(8, kMana), [](const Reads& r) { return ((r.C() - 13) * 20 + 900) / 60; }),

    standard(14, "(401) Elemental Defense I", whole(1, kMana), [](const Reads& r) { return ((r.C() - 1) * 60 + 1200) / 60; }),
    standard(15, "(406) Elemental Defense II", whole(6, kMana), [](const Reads& r) { return ((r.C() - 6) * 60 + 1200) / 60; }),
    standard(16, "(414) Elemental Defense III", whole(14, kMana), [](const Reads& r) { return ((r.C() - 14) * 60 + 1200) / 60; }),
    standard(32, "(425) Elemental Targetting", formula([](const Reads& r) { return r.C() / 2 + 25; }, kMana), [](const Reads& r) { return ((r.C() - 25) * 30 + 900) / 60; }),
    standard(31, "(430) Elemental Barrier", formula([](const Reads& r) { return r.C() / 2 + 25; }, kMana), [](const Reads& r) { return ((r.C() - 25) * 30 + 900) / 60; }),

    standard(17, "(503) Thurfels Ward", formula([](const Reads& r) { return r.C() / 12 + 3; }, kMana), [](const Reads& r) { return ((r.C() - 3) * 60 + 1200) / 60; }),
    standard(18, "(507) Elemental Deflection", formula([](const Reads& r) { return r.C() / 6 + 7; }, kMana), [](const Reads& r) { return ((r.C() - 7) * 15 + 600) / 60; }),
    standard(19, "(508) Elemental Bias", whole(8, kMana), [](const Reads& r) { return ((r.C() - 8) * 30 + 600) / 60; }),
    standard(20, "(509) Strength", whole(9, kMana), [](const Reads& r) { return ((r.C() - 9) * 60 + 600) / 60; }),

    standard(44, "(712) Cloak of Shadows", formula([](const Reads& r) { return r.C() / 2 - 5 + 12; }, kMana), [](const Reads& r) { return ((r.C() - 2) * 30 + 1200) / 60; }),

    standard(27, "(905) Prismatic Guard", formula([](const Reads& r) { return r.C() / 12 + 5; }, kMana), [](const Reads& r) { return ((r.C() - 5) * 60 + 600) / 60; }),
    standard(28, "(911) Blurs", whole(11, kMana), [](const Reads& r) { return ((r.C() - 11) * 60 + 900) / 60; }),
    standard(29, "(913) Melgorehn's Aura", formula([](const Reads& r) { return r.C() / 9 + 13; }, kMana), [](const Reads& r) { return ((r.C() - 13) * 60 + 1200) / 60; }),
    Row{30, "(919) Wizard Shield", whole(19, std::nullopt), whole(1, std::nullopt), text("N/A"), whole(1, std::nullopt), std::nullopt},

    standard(21, "(601) Natural Colors", whole(1, kMana), [](const Reads& r) { return ((r.C() - 1) * 20 + 600) / 60; }),
    standard(22, "(602) Resist Elements", whole(2, kMana), [](const Reads& r) { return ((r.C() - 2) * 60 + 1200) / 60; }),
    standard(23, "(606) Pheon Strength", whole(6, kMana), [](const Reads& r) { return ((r.C() - 6) * 30 + 1200) / 60; }),
    standard(24, "(611) Mass Colors", whole(11, kMana), [](const Reads& r) { return ((r.C() - 11) * 30 + 900) / 60; }),
    standard(25, "(613) Self Control", whole(13, kMana), [](const Reads& r) { return ((r.C() - 13) * 60 + 300) / 60; }),
    standard(35, "(617) Sneaking", whole(17, kMana), [](const Reads& r) { return (r.C() * 20 + 300) / 60; }),
    standard(26, "(618) Mobility", formula([](const Reads& r) { return r.C() / 5 + 18; }, kMana), [](const Reads& r) { return ((r.C() - 18) * 30 + 900) / 60; }),

    standard(45, "(1109) Empathic Focus", formula([](const Reads& r) { return r.C() / 6 - 1 + 9; }, kMana), [](const Reads& r) { return ((r.C() - 1) * 60 + 360) / 60; }),
    standard(46, "(1119) Strength of Will", formula([](const Reads& r) { return r.C() / 6 - 3 + 19; }, kMana), [](const Reads& r) { return ((r.C() - 1) * 10 + 600) / 60; }),
    standard(47, "(1130) Intensity", formula([](const Reads& r) { return r.C() / 6 - 5 + 30; }, kMana), [](const Reads& r) { return ((r.C() - 1) * 10 + 600) / 60; }),

    standard(36, "(1601) Mantle Of Faith", whole(1, kMana), [](const Reads& r) { return (r.C() * 30 + 600) / 60; }),
    noCasts(37, "(1609) Divine Shield", whole(9, kMana), formula([](const Reads& r) { return (r.C() * 30 + 600) / 60; }, kLength)),
    Row{38, "(1610) Higher Vision", formula([](const Reads& r) { return r.C() / 2 - 5 + 10; }, kMana), formula([](const Reads& r) { return ((r.C() - 7) * 20 + 900) / 60; }, kLength), formula(per4Hours, kCasts), formula(total, kTotal), ManaCap{30, 20}},
    standard(39, "(1611) Patron's Blessing", formula([](const Reads& r) { return r.C() / 4 - 2 + 11; }, kMana), [](const Reads& r) { return (r.C() * 30 + 600) / 60; }),
    standard(40, "(1612) Champion's Might", whole(12, kMana), [](const Reads&) { return 600.0 / 60; }),
    standard(41, "(1616) Vigor", whole(16, kMana), [](const Reads& r) { return (r.C() * 30 + 600) / 60; }),
    noCasts(42, "(1618) Guard The Meek", whole(18, kMana), formula([](const Reads& r) { return (r.C() * 30 + 600) / 60; }, kLength)),
    noCasts(43, "(1619) Faith Shield", whole(19, kMana), formula([](const Reads& r) { return (r.C() - 19 + 30) / 60; }, kHalfMinuteLength)),
}};
// clang-format on

// The row with this index, found by looking.
inline const Row& row(int index)
{
    for (const Row& r : kRows) {
        if (r.index == index) {
            return r;
        }
    }
    std::abort();
}

// The step of the cycle at which a field is written.
inline std::string writeField(const Field& field, Reads& reads, CycleStep step)
{
    reads.setStep(step);
    if (field.formula != nullptr) {
        const double value = field.formula(reads);
        if (!std::isfinite(value)) {
            throw CalculationFailure(FailureKind::ArithmeticFailure, step,
                                     step == CycleStep::Total ? EntryField::Casts : EntryField::Circle);
        }
        return writeNumber(value, reads.separator());
    }
    return field.text.empty() ? writeWhole(field.whole) : std::string(field.text);
}

// A pass reads its field's text and writes whole-number text back. A text that no
// longer reads (a total whose 15 digits round beyond the largest double) fails the
// cycle at the rounding step, blaming the entry the field came from.
inline void pass(std::string& fieldText, const Field& field, CycleStep fieldStep, char separator)
{
    if (!field.pass) {
        return;
    }
    double x = 0.0;
    try {
        x = readNumber(fieldText, separator);
    } catch (const CalculationFailure& failure) {
        throw CalculationFailure(failure.kind(), CycleStep::Rounding,
                                 fieldStep == CycleStep::Total ? EntryField::Casts : EntryField::Circle);
    }
    const double w = std::floor(x);
    const double f = x - w;
    if (f >= field.pass->threshold) {
        fieldText = writeNumber(w + 1, separator);
    } else if (!(field.pass->keepHalves && f == 0.5)) {
        fieldText = writeNumber(w, separator);
    }
}

// The cycle, step by step: description, mana, length, casts per 4 hours, total, the
// mana cap, then the passes over mana, casts per 4 hours, length and total. Throws
// CalculationFailure with the step and the entry to blame.
inline ResultTexts runCycle(int index, std::string_view circle, std::string_view casts, char separator)
{
    const Row& r = row(index);
    Reads reads(circle, casts, separator);
    ResultTexts t;
    t.description = std::string(r.description);
    t.mana = writeField(r.mana, reads, CycleStep::Mana);
    t.length = writeField(r.length, reads, CycleStep::Length);
    reads.setLength(t.length);
    t.castsPer4Hours = writeField(r.castsPer4Hours, reads, CycleStep::CastsPer4Hours);
    t.total = writeField(r.total, reads, CycleStep::Total);
    if (r.manaCap) {
        reads.setStep(CycleStep::ManaCap);
        if (reads.C() >= r.manaCap->circleLevel) {
            t.mana = writeWhole(r.manaCap->mana);
        }
    }
    pass(t.mana, r.mana, CycleStep::Mana, separator);
    pass(t.castsPer4Hours, r.castsPer4Hours, CycleStep::CastsPer4Hours, separator);
    pass(t.length, r.length, CycleStep::Length, separator);
    pass(t.total, r.total, CycleStep::Total, separator);
    return t;
}

}  // namespace velmora::fuzz::reference
