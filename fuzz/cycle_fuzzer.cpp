// Fuzzes the calculation cycle: any catalogue row, any two entry texts.
//
// Input format: the first byte chooses the row, its value modulo 48 being the row's
// index (';' is 59, so index 11, (307) Benediction). The rest is the circle text, a
// newline and the casts text; with no newline all of it is the circle text and the
// casts text is empty. The seeds are written so: printf ';20\n3' > seed.
//
// Beyond not crashing, every input is checked against:
// - a second cycle written out in fuzz/reference_cycle.h, with the point and with the
//   comma: the same five texts to the character, or the same failure at the same
//   step blaming the same entry; this for the chosen row and, in the seed replay,
//   for all 48 rows with the same entry texts;
// - a failure is a CalculationFailure (any other exception is a fault) at a step of
//   the cycle, blaming an entry field; InvalidNumber blames a text that is not one;
// - on success the description is the row's, a fixed text is written unchanged, and
//   every other text reads back with readNumber and holds no "e", "inf" or "nan";
//   a field with a pass shows a whole number, or a kept half under the half-minute
//   length pass; the capped mana shows from the cap's circle level up;
// - the cycle gives the same outcome twice, and the comma separator gives the
//   point's outcome with the separator swapped in every numeric text;
// - an entry text the row never reads changes nothing, and one it reads and cannot
//   read fails the cycle at the step that first reads it;
// - the casts text changes only the total: no casts total 0, and one cast totals the
//   length, where the length and the total have the same pass.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "core/numeric_text.h"
#include "core/spell_rule.h"
#include "fuzz/fuzz_report.h"
#include "fuzz/reference_cycle.h"

namespace {

using velmora::CycleStep;
using velmora::EntryField;
using velmora::FailureKind;
using velmora::ResultRule;
using velmora::ResultTexts;
using velmora::SpellRule;
using velmora::Variable;

// What one run of the cycle gave: the texts, or the failure and where it happened.
struct Outcome {
    std::optional<ResultTexts> texts;
    FailureKind kind = FailureKind::InvalidNumber;
    CycleStep step = CycleStep::None;
    EntryField entry = EntryField::None;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome failed(FailureKind kind, CycleStep step, EntryField entry)
{
    return {std::nullopt, kind, step, entry};
}

std::string describe(const Outcome& outcome)
{
    if (outcome.texts) {
        const ResultTexts& t = *outcome.texts;
        return velmora::fuzz::quoted(t.description) + " mana " + velmora::fuzz::quoted(t.mana) + " length "
               + velmora::fuzz::quoted(t.length) + " per 4 hours " + velmora::fuzz::quoted(t.castsPer4Hours)
               + " total " + velmora::fuzz::quoted(t.total);
    }
    constexpr std::array kSteps{"None", "Mana", "Length", "CastsPer4Hours", "Total", "ManaCap", "Rounding"};
    constexpr std::array kEntries{"None", "Circle", "Casts"};
    return std::string(outcome.kind == FailureKind::InvalidNumber ? "InvalidNumber" : "ArithmeticFailure")
           + " at " + kSteps[static_cast<std::size_t>(outcome.step)] + ", blaming "
           + kEntries[static_cast<std::size_t>(outcome.entry)];
}

std::string swapSeparators(std::string_view text)
{
    std::string swapped(text);
    for (char& c : swapped) {
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    }
    return swapped;
}

bool reads(const SpellRule& rule, Variable variable)
{
    return rule.mana.reads(variable) || rule.length.reads(variable) || rule.castsPer4Hours.reads(variable)
           || rule.total.reads(variable);
}

// The step that first reads the circle text. The steps before it read no entry
// text, and a rule without a variable cannot fail, so a circle text that is not a
// number fails the cycle there.
CycleStep firstCircleStep(const SpellRule& rule)
{
    if (rule.mana.reads(Variable::C)) {
        return CycleStep::Mana;
    }
    if (rule.length.reads(Variable::C)) {
        return CycleStep::Length;
    }
    if (rule.castsPer4Hours.reads(Variable::C)) {
        return CycleStep::CastsPer4Hours;
    }
    return rule.total.reads(Variable::C) ? CycleStep::Total : CycleStep::ManaCap;
}

class CycleChecks {
public:
    CycleChecks(const SpellRule& rule, std::string_view circle, std::string_view casts)
        : rule_(rule), circle_(circle), casts_(casts)
    {}

    // The row's outcome against the reference cycle's, with the point and the comma.
    void checkAgainstReference() const
    {
        checkReference(run(circle_, casts_), circle_, casts_, '.');
        checkReference(run(swapSeparators(circle_), swapSeparators(casts_), ','), swapSeparators(circle_),
                       swapSeparators(casts_), ',');
    }

    void checkAll() const
    {
        const Outcome outcome = run(circle_, casts_);
        expect(run(circle_, casts_) == outcome, "the cycle gives the same outcome twice", outcome);
        checkAgainstReference();
        checkComma(outcome);
        if (outcome.texts) {
            checkTexts(*outcome.texts);
        } else {
            checkFailure(outcome);
        }
        checkEntryReads(outcome);
        checkCasts(outcome);
    }

private:
    Outcome run(std::string_view circle, std::string_view casts, char separator = '.') const
    {
        try {
            return {velmora::runCalculationCycle(rule_, circle, casts, separator)};
        } catch (const velmora::CalculationFailure& failure) {
            return failed(failure.kind(), failure.step(), failure.entry());
        } catch (const std::exception& e) {
            velmora::fuzz::brokenInvariant("the cycle fails only with CalculationFailure", input(),
                                           std::string("threw ") + e.what());
        } catch (...) {
            velmora::fuzz::brokenInvariant("the cycle fails only with CalculationFailure", input(),
                                           "threw something that is not a std::exception");
        }
    }

    // The reference cycle's outcome for the same row and texts.
    Outcome reference(std::string_view circle, std::string_view casts, char separator) const
    {
        try {
            return {velmora::fuzz::reference::runCycle(rule_.index, circle, casts, separator)};
        } catch (const velmora::CalculationFailure& failure) {
            return failed(failure.kind(), failure.step(), failure.entry());
        }
    }

    void checkReference(const Outcome& outcome, std::string_view circle, std::string_view casts,
                        char separator) const
    {
        const Outcome expected = reference(circle, casts, separator);
        if (!(outcome == expected)) {
            velmora::fuzz::brokenInvariant("the cycle gives the reference cycle's texts, or its failure",
                                           input() + ", separator " + separator,
                                           describe(outcome) + "; the reference: " + describe(expected));
        }
    }

    std::string input() const
    {
        return "row " + std::to_string(rule_.index) + " " + std::string(rule_.description) + ", circle "
               + velmora::fuzz::quoted(circle_) + ", casts " + velmora::fuzz::quoted(casts_);
    }

    void expect(bool condition, std::string_view expected, const Outcome& observed) const
    {
        if (!condition) {
            velmora::fuzz::brokenInvariant(expected, input(), describe(observed));
        }
    }

    void checkComma(const Outcome& outcome) const
    {
        Outcome expected = outcome;
        if (expected.texts) {
            for (auto [rule, text] : fields(*expected.texts)) {
                if (rule->writesNumber()) {
                    *text = swapSeparators(*text);
                }
            }
        }
        const Outcome comma = run(swapSeparators(circle_), swapSeparators(casts_), ',');
        expect(comma == expected,
               "the comma gives the point's outcome, the separator swapped in the numeric texts", comma);
    }

    void checkTexts(const ResultTexts& texts) const
    {
        const Outcome observed{texts};
        expect(texts.description == rule_.description, "the description is the row's", observed);
        ResultTexts copy = texts;
        for (auto [rule, text] : fields(copy)) {
            if (!rule->writesNumber()) {
                expect(*text == rule->text, "a fixed text is written unchanged", observed);
                continue;
            }
            const velmora::NumberReading reading = velmora::tryReadNumber(*text);
            expect(!reading.failure, "every numeric result text reads back", observed);
            expect(text->find_first_not_of("0123456789.-+E") == std::string::npos,
                   "a numeric result text holds only digits, a sign, the separator, E and +", observed);
            if (rule->rounding) {
                const double fraction = reading.value - std::floor(reading.value);
                expect(fraction == 0.0 || (rule->rounding->keepHalves && fraction == 0.5),
                       "a field with a pass shows a whole number, or a half the pass keeps", observed);
            }
        }
        if (rule_.manaCap) {
            const velmora::NumberReading circle = velmora::tryReadNumber(circle_);
            if (!circle.failure && circle.value >= rule_.manaCap->circleLevel) {
                expect(texts.mana == velmora::writeWhole(rule_.manaCap->mana),
                       "the capped mana shows from the cap's circle level up", observed);
            }
        }
    }

    void checkFailure(const Outcome& outcome) const
    {
        expect(outcome.step != CycleStep::None && outcome.entry != EntryField::None,
               "a failure of the cycle says its step and the entry to fix", outcome);
        if (outcome.kind == FailureKind::InvalidNumber) {
            const std::string_view blamed = outcome.entry == EntryField::Casts ? casts_ : circle_;
            expect(velmora::tryReadNumber(blamed).failure == FailureKind::InvalidNumber,
                   "InvalidNumber blames an entry text that is not a number", outcome);
        }
    }

    void checkEntryReads(const Outcome& outcome) const
    {
        constexpr std::string_view kNotANumber = "not a number";
        const bool readsCircle = reads(rule_, Variable::C) || rule_.manaCap;
        if (!readsCircle) {
            expect(run(kNotANumber, casts_) == outcome, "a row that never reads the circle text ignores it",
                   run(kNotANumber, casts_));
        } else if (const auto failure = velmora::tryReadNumber(circle_).failure) {
            expect(outcome == failed(*failure, firstCircleStep(rule_), EntryField::Circle),
                   "a circle text that does not read fails at the first step that reads it", outcome);
        }

        if (!reads(rule_, Variable::N)) {
            expect(run(circle_, kNotANumber) == outcome, "a row that never reads the casts text ignores it",
                   run(circle_, kNotANumber));
        } else if (const auto failure = velmora::tryReadNumber(casts_).failure) {
            // Only the total reads the casts; a step before it may fail first.
            const Outcome noCasts = run(circle_, "0");
            const bool failsBefore = !noCasts.texts && noCasts.step != CycleStep::Total
                                     && noCasts.step != CycleStep::ManaCap
                                     && noCasts.step != CycleStep::Rounding;
            expect(outcome == (failsBefore ? noCasts : failed(*failure, CycleStep::Total, EntryField::Casts)),
                   "a casts text that does not read fails at the total, unless a step before fails", outcome);
        }
    }

    void checkCasts(const Outcome& outcome) const
    {
        if (!rule_.total.reads(Variable::N) || !rule_.total.reads(Variable::L)) {
            return;
        }
        const Outcome noCasts = run(circle_, "0");
        if (noCasts.texts) {
            expect(noCasts.texts->total == "0", "no casts total 0", noCasts);
            if (outcome.texts) {
                ResultTexts withTotal = *noCasts.texts;
                withTotal.total = outcome.texts->total;
                expect(withTotal == *outcome.texts, "the casts text changes only the total", noCasts);
            }
        }
        const Outcome oneCast = run(circle_, "1");
        if (oneCast.texts && rule_.length.rounding == rule_.total.rounding) {
            expect(oneCast.texts->total == oneCast.texts->length, "one cast totals the length", oneCast);
        }
    }

    // The four result fields with their rules, in the order of the cycle.
    std::array<std::pair<const ResultRule*, std::string*>, 4> fields(ResultTexts& texts) const
    {
        return {{{&rule_.mana, &texts.mana},
                 {&rule_.length, &texts.length},
                 {&rule_.castsPer4Hours, &texts.castsPer4Hours},
                 {&rule_.total, &texts.total}}};
    }

    const SpellRule& rule_;
    std::string_view circle_;
    std::string_view casts_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const SpellRule& rule = velmora::spellRule(data[0] % static_cast<int>(velmora::kSpellCount));
    // libFuzzer hands over bytes; the functions under test read them as text.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view entries(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t newline = entries.find('\n');
    const std::string_view circle = entries.substr(0, newline);
    const std::string_view casts =
        newline == std::string_view::npos ? std::string_view() : entries.substr(newline + 1);
    CycleChecks(rule, circle, casts).checkAll();
#ifdef VELMORA_FUZZ_EVERY_ROW
    // The seed replay also holds every other row to the reference with the same entry
    // texts, so that each seed checks all 48 rows' texts. libFuzzer, which runs far more
    // inputs, keeps to the one row an input chooses, at about 25 times the speed.
    for (int index = 0; index < static_cast<int>(velmora::kSpellCount); ++index) {
        if (index != rule.index) {
            CycleChecks(velmora::spellRule(index), circle, casts).checkAgainstReference();
        }
    }
#endif
    return 0;
}
