#pragma once
// Formulas of the catalogue, written in C++ exactly as the spell tables write them:
//
//     ((C - 7) * 20 + 900) / 60
//
// builds, at compile time, the list of operations in the order written: push C,
// push 7, subtract, push 20, multiply, ... Nothing is folded or reordered, so each
// operation is one double operation at run time, and a formula knows which of the
// variables C, N and L it reads. Evaluating checks every operation for a finite
// result.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace velmora {

// The circle level, the number of casts and the length per cast.
enum class Variable : std::uint8_t { C, N, L };

class Formula {
public:
    enum class Op : std::uint8_t { PushConstant, PushVariable, Add, Subtract, Multiply, Divide };

    struct Instruction {
        Op op = Op::PushConstant;
        Variable variable = Variable::C;
        double constant = 0.0;
    };

    // The longest formula of the catalogue has nine instructions.
    static constexpr std::size_t kCapacity = 12;

    constexpr explicit Formula(double constant) noexcept
        : code_{Instruction{Op::PushConstant, Variable::C, constant}}, size_(1)
    {}

    constexpr explicit Formula(Variable variable) noexcept
        : code_{Instruction{Op::PushVariable, variable, 0.0}}, size_(1)
    {}

    [[nodiscard]] constexpr bool reads(Variable variable) const noexcept
    {
        for (std::size_t i = 0; i < size_; ++i) {
            if (code_[i].op == Op::PushVariable && code_[i].variable == variable) {
                return true;
            }
        }
        return false;
    }

    // readVariable(Variable) returns the variable's value; it is called at the
    // moment the formula first uses that operand, in the order written. Returns no
    // value as soon as an operation's result is not finite.
    template <class ReadVariable>
    [[nodiscard]] std::optional<double> evaluate(ReadVariable&& readVariable) const
    {
        std::array<double, kCapacity> stack{};
        std::size_t top = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const Instruction& in = code_[i];
            switch (in.op) {
            case Op::PushConstant: stack[top++] = in.constant; continue;
            case Op::PushVariable: stack[top++] = readVariable(in.variable); continue;
            case Op::Add:
            case Op::Subtract:
            case Op::Multiply:
            case Op::Divide: break;
            }
            const double right = stack[--top];
            const double left = stack[top - 1];
            const double result = apply(in.op, left, right);
            if (!std::isfinite(result)) {
                return std::nullopt;
            }
            stack[top - 1] = result;
        }
        return stack[0];
    }

    friend constexpr Formula operator+(const Formula& a, const Formula& b) { return join(a, b, Op::Add); }
    friend constexpr Formula operator-(const Formula& a, const Formula& b)
    {
        return join(a, b, Op::Subtract);
    }
    friend constexpr Formula operator*(const Formula& a, const Formula& b)
    {
        return join(a, b, Op::Multiply);
    }
    friend constexpr Formula operator/(const Formula& a, const Formula& b) { return join(a, b, Op::Divide); }

    friend constexpr Formula operator+(const Formula& a, double b) { return a + Formula(b); }
    friend constexpr Formula operator-(const Formula& a, double b) { return a - Formula(b); }
    friend constexpr Formula operator*(const Formula& a, double b) { return a * Formula(b); }
    friend constexpr Formula operator/(const Formula& a, double b) { return a / Formula(b); }

    friend constexpr Formula operator+(double a, const Formula& b) { return Formula(a) + b; }
    friend constexpr Formula operator-(double a, const Formula& b) { return Formula(a) - b; }
    friend constexpr Formula operator*(double a, const Formula& b) { return Formula(a) * b; }
    friend constexpr Formula operator/(double a, const Formula& b) { return Formula(a) / b; }

private:
    constexpr Formula() noexcept = default;

    static constexpr Formula join(const Formula& a, const Formula& b, Op op)
    {
        if (a.size_ + b.size_ + 1 > kCapacity) {
            throw std::length_error("formula longer than Formula::kCapacity");
        }
        Formula joined;
        for (std::size_t i = 0; i < a.size_; ++i) {
            joined.code_[joined.size_++] = a.code_[i];
        }
        for (std::size_t i = 0; i < b.size_; ++i) {
            joined.code_[joined.size_++] = b.code_[i];
        }
        joined.code_[joined.size_++] = Instruction{op, Variable::C, 0.0};
        return joined;
    }

    static double apply(Op op, double left, double right) noexcept
    {
        switch (op) {
        case Op::Add: return left + right;
        case Op::Subtract: return left - right;
        case Op::Multiply: return left * right;
        case Op::Divide: return left / right;
        case Op::PushConstant:
        case Op::PushVariable: break;
        }
        return left;
    }

    std::array<Instruction, kCapacity> code_{};
    std::size_t size_ = 0;
};

// A number standing alone in a formula, such as the 1.5 of a fixed length or the
// 600 of 600 / 60.
constexpr Formula number(double value) noexcept
{
    return Formula(value);
}

// The variables, for the catalogue to write its formulas with.
namespace formula_variables {
inline constexpr Formula C{Variable::C};
inline constexpr Formula N{Variable::N};
inline constexpr Formula L{Variable::L};
}  // namespace formula_variables

}  // namespace velmora
