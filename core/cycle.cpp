#include "core/cycle.h"

#include <optional>

#include "core/short_text.h"

namespace velmora {
namespace {

// The entry field to blame when a step's arithmetic fails: the total depends on the
// casts, every other step only on the circle level.
constexpr EntryField blamedEntry(CycleStep step) noexcept
{
    return step == CycleStep::Total ? EntryField::Casts : EntryField::Circle;
}

// One run of the cycle. The four result texts live in inline buffers while it runs
// and become strings only at the end.
class Cycle {
public:
    Cycle(const SpellRule& rule, std::string_view circleText, std::string_view castsText,
          char separator) noexcept
        : rule_(rule), circleText_(circleText), castsText_(castsText), separator_(separator)
    {}

    ResultTexts run()
    {
        mana_ = write(rule_.mana, CycleStep::Mana);
        length_ = write(rule_.length, CycleStep::Length);
        castsPer4Hours_ = write(rule_.castsPer4Hours, CycleStep::CastsPer4Hours);
        total_ = write(rule_.total, CycleStep::Total);

        if (rule_.manaCap && circle(CycleStep::ManaCap) >= rule_.manaCap->circleLevel) {
            mana_ = formatWhole(rule_.manaCap->mana);
        }

        round(mana_, rule_.mana, CycleStep::Mana);
        round(castsPer4Hours_, rule_.castsPer4Hours, CycleStep::CastsPer4Hours);
        round(length_, rule_.length, CycleStep::Length);
        round(total_, rule_.total, CycleStep::Total);

        return ResultTexts{std::string(rule_.description), mana_.str(), length_.str(), castsPer4Hours_.str(),
                           total_.str()};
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

    // The circle text is read by the first step that needs it. Nothing changes the
    // entry texts during a cycle, so every later read would give the same value.
    double circle(CycleStep step)
    {
        if (!circle_) {
            circle_ = read(circleText_, step, EntryField::Circle);
        }
        return *circle_;
    }

    // Each variable is read when the formula first uses it; L is read back from the
    // length text already written, never taken from the double it was written from.
    double variable(Variable v, CycleStep step)
    {
        switch (v) {
        case Variable::C: return circle(step);
        case Variable::N: return read(castsText_, step, EntryField::Casts);
        case Variable::L: return read(length_, step, EntryField::Circle);
        }
        return 0.0;
    }

    ShortText write(const ResultRule& rule, CycleStep step)
    {
        switch (rule.kind) {
        case RuleKind::Formula: {
            const std::optional<double> value =
                rule.formula.evaluate([this, step](Variable v) { return variable(v, step); });
            if (!value) {
                throw CalculationFailure(FailureKind::ArithmeticFailure, step, blamedEntry(step));
            }
            return formatNumber(*value, separator_);
        }
        case RuleKind::WholeNumber: return formatWhole(rule.whole);
        case RuleKind::FixedText: return ShortText(rule.text);
        }
        return {};
    }

    void round(ShortText& field, const ResultRule& rule, CycleStep fieldStep) const
    {
        if (!rule.rounding) {
            return;
        }
        // A text the cycle wrote always reads back, except a total so close to the
        // largest double that its 15 digits round above it (1.79769313486232E+308):
        // reading that back overflows, like any other number beyond the double range.
        try {
            field = roundedText(field, *rule.rounding, separator_);
        } catch (const CalculationFailure& failure) {
            throw CalculationFailure(failure.kind(), CycleStep::Rounding, blamedEntry(fieldStep));
        }
    }

    const SpellRule& rule_;
    std::string_view circleText_;
    std::string_view castsText_;
    char separator_;
    std::optional<double> circle_;
    ShortText mana_;
    ShortText length_;
    ShortText castsPer4Hours_;
    ShortText total_;
};

}  // namespace

ResultTexts runCalculationCycle(const SpellRule& rule, std::string_view circleText,
                                std::string_view castsText, char separator)
{
    return Cycle(rule, circleText, castsText, separator).run();
}

}  // namespace velmora
