#pragma once
// How a calculation fails. There are only two kinds; the step and the entry field
// travel with them so that a window can tell the user which field to fix.

#include <exception>

namespace velmora {

enum class FailureKind {
    InvalidNumber,      // a text that had to be read as a number is not one
    ArithmeticFailure,  // a value is not a finite double: a division by zero, an overflow
};

// The step of the calculation cycle at which a failure happened.
enum class CycleStep {
    None,  // outside the cycle (a direct call of readNumber, say)
    Mana,
    Length,
    CastsPer4Hours,
    Total,
    ManaCap,
    Rounding,
};

// The entry field whose text the failing step depended on: the one to fix. A step
// that divides by the length blames the circle level, since the length comes from it.
enum class EntryField {
    None,
    Circle,
    Casts,
};

class CalculationFailure : public std::exception {
public:
    explicit CalculationFailure(FailureKind kind, CycleStep step = CycleStep::None,
                                EntryField entry = EntryField::None) noexcept
        : kind_(kind), step_(step), entry_(entry)
    {}

    [[nodiscard]] FailureKind kind() const noexcept { return kind_; }
    [[nodiscard]] CycleStep step() const noexcept { return step_; }
    [[nodiscard]] EntryField entry() const noexcept { return entry_; }

    [[nodiscard]] const char* what() const noexcept override
    {
        return kind_ == FailureKind::InvalidNumber ? "InvalidNumber" : "ArithmeticFailure";
    }

private:
    FailureKind kind_;
    CycleStep step_;
    EntryField entry_;
};

}  // namespace velmora
