#include "core/cycle.h"

#include <optional>
#include <string>

namespace velmora {
namespace {

// The entry field to blame when a step's arithmetic fails: the total depends on the
// casts, every other step only on the circle level.
constexpr EntryField blamedEntry(CycleStep step) noexcept
{
    return step == CycleStep::Total ? EntryField::Casts : EntryField::Circle;
}

class Cycle {
public:
    Cycle(const SpellRule& rule, std::string_view circleText, std::string_view castsText,
          char separator) noexcept
        : rule_(rule), circleText_(circleText), castsText_(castsText), separator_(separator)
    {}

    ResultTexts run()
    {
        texts_.description = std::string(rule_.description);
        texts_.mana = write(rule_.mana, CycleStep::Mana);
        texts_.length = write(rule_.length, CycleStep::Length);
        texts_.castsPer4Hours = write(rule_.castsPer4Hours, CycleStep::CastsPer4Hours);
        texts_.total = write(rule_.total, CycleStep::Total);

        if (rule_.manaCap
            && read(circleText_, CycleStep::ManaCap, EntryField::Circle) >= rule_.manaCap->circleLevel) {
            texts_.mana = writeWhole(rule_.manaCap->mana);
        }

        round(texts_.mana, rule_.mana, CycleStep::Mana);
        round(texts_.castsPer4Hours, rule_.castsPer4Hours, CycleStep::CastsPer4Hours);
        round(texts_.length, rule_.length, CycleStep::Length);
        round(texts_.total, rule_.total, CycleStep::Total);
        return std::move(texts_);
    }

private:
    double read(std::string_view text, CycleStep step, EntryField entry) const
    {
        const NumberReading reading = tryReadNumber(text, separator_);
        if (reading.failure) {
            throw CalculationFailure(*reading.failure, step, entry);
        }
        return reading.value;
    }

    // Each variable is read from its text when the formula first uses it; L comes
    // from the length text already written, never from the double it was written from.
    double variable(Variable v, CycleStep step) const
    {
        switch (v) {
        case Variable::C: return read(circleText_, step, EntryField::Circle);
        case Variable::N: return read(castsText_, step, EntryField::Casts);
        case Variable::L: return read(texts_.length, step, EntryField::Circle);
        }
        return 0.0;
    }

    std::string write(const ResultRule& rule, CycleStep step) const
    {
        switch (rule.kind) {
        case RuleKind::Formula: {
            const std::optional<double> value =
                rule.formula.evaluate([&](Variable v) { return variable(v, step); });
            if (!value) {
                throw CalculationFailure(FailureKind::ArithmeticFailure, step, blamedEntry(step));
            }
            return writeNumber(*value, separator_);
        }
        case RuleKind::WholeNumber: return writeWhole(rule.whole);
        case RuleKind::FixedText: return std::string(rule.text);
        }
        return {};
    }

    void round(std::string& field, const ResultRule& rule, CycleStep fieldStep) const
    {
        if (!rule.rounding) {
            return;
        }
        // A text the cycle wrote always reads back, except a total that rounded up
        // to above the largest double (1.79769313486232E+308): then reading it back
        // overflows, like any other number beyond the double range.
        try {
            field = applyRoundingPass(field, *rule.rounding, separator_);
        } catch (const CalculationFailure& failure) {
            throw CalculationFailure(failure.kind(), CycleStep::Rounding, blamedEntry(fieldStep));
        }
    }

    const SpellRule& rule_;
    std::string_view circleText_;
    std::string_view castsText_;
    char separator_;
    ResultTexts texts_;
};

}  // namespace

ResultTexts runCalculationCycle(const SpellRule& rule, std::string_view circleText,
                                std::string_view castsText, char separator)
{
    return Cycle(rule, circleText, castsText, separator).run();
}

}  // namespace velmora
