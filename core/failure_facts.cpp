#include "core/failure_facts.h"

#include "core/numeric_text.h"

namespace velmora {
namespace {

constexpr bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

constexpr char otherMark(char separator) noexcept
{
    return separator == ',' ? '.' : ',';
}

bool readsAsNumber(std::string_view text, char separator) noexcept
{
    return !tryReadNumber(text, separator).failure.has_value();
}

std::optional<UnusualCharacter> findUnusual(std::string_view text, char separator)
{
    std::optional<UnusualCharacter> first;
    std::string usual;
    std::size_t position = 0;
    TextCharacter previous;
    for (std::size_t at = 0; at < text.size();) {
        const TextCharacter character = characterAt(text, at);
        ++position;
        const auto kind = unusualKind(character, at == 0 ? nullptr : &previous);
        previous = character;
        if (kind) {
            if (!first) {
                first = UnusualCharacter{*kind, character.codePoint, position, 0, false};
            }
            ++first->count;
        } else {
            usual += text.substr(at, character.size);
        }
        at += character.size;
    }
    if (first) {
        first->readsWithout = readsAsNumber(usual, separator);
    }
    return first;
}

constexpr bool isGroupMark(char c) noexcept
{
    return c == ',' || c == '.' || c == ' ' || c == '\'';
}

// Digits grouped in threes, as people write large numbers: a sign, one to three
// digits, one or more groups of three behind one and the same mark, and perhaps a
// fraction behind a different mark ("-1,234,567.5", "1.000", "1 000", "1'000").
// Fills `facts` and returns true when the text is such a number.
bool isGroupedNumber(std::string_view text, char separator, FailureFacts& facts)
{
    std::size_t i = 0;
    std::string plain;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        plain += text[i++];
    }
    const std::size_t leading = i;
    while (i < text.size() && isDigit(text[i]) && i - leading < 4) {
        plain += text[i++];
    }
    if (i == leading || i - leading > 3 || i == text.size() || !isGroupMark(text[i])) {
        return false;
    }
    const char mark = text[i];
    std::size_t groups = 0;
    while (i + 3 < text.size() && text[i] == mark && isDigit(text[i + 1]) && isDigit(text[i + 2])
           && isDigit(text[i + 3]) && (i + 4 == text.size() || !isDigit(text[i + 4]))) {
        plain.append(text.substr(i + 1, 3));
        i += 4;
        ++groups;
    }
    if (groups == 0) {
        return false;
    }
    bool fraction = false;
    if (i < text.size()) {
        const char decimal = text[i];
        if ((decimal != ',' && decimal != '.') || decimal == mark || i + 1 == text.size()) {
            return false;
        }
        plain += separator;
        for (++i; i < text.size(); ++i) {
            if (!isDigit(text[i])) {
                return false;
            }
            plain += text[i];
        }
        fraction = true;
    }
    facts.cause = FailureCause::DigitGrouping;
    facts.suggestion = plain;
    // "1,000" where the point is the mark may just as well be one with three decimals.
    if (groups == 1 && !fraction && mark == otherMark(separator)) {
        std::string decimal(text);
        decimal[decimal.find(mark)] = separator;
        facts.decimalSuggestion = decimal;
    }
    return true;
}

}  // namespace

FailureFacts invalidNumberFacts(std::string_view text, char separator)
{
    FailureFacts facts;
    facts.kind = FailureKind::InvalidNumber;
    facts.text = std::string(text);
    facts.separator = separator;

    if (text.empty()) {
        facts.cause = FailureCause::Empty;
        return facts;
    }
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        facts.cause = FailureCause::BlanksOnly;
        return facts;
    }
    if ((facts.unusual = findUnusual(text, separator))) {
        facts.cause = FailureCause::UnusualCharacter;
        return facts;
    }
    const std::string_view number = withoutOuterSpaces(text);
    if (isGroupedNumber(number, separator, facts)) {
        return facts;
    }
    // Only a text that holds the other mark can be written with it: a text without
    // one that reads with the other mark reads with this one too.
    if (const auto mark = number.find(otherMark(separator));
        mark != std::string_view::npos && readsAsNumber(number, otherMark(separator))) {
        facts.cause = FailureCause::OtherDecimalMark;
        facts.suggestion = std::string(number);
        facts.suggestion[mark] = separator;
        return facts;
    }
    facts.cause = FailureCause::NotANumber;
    return facts;
}

FailureFacts failureFacts(const CalculationFailure& failure, std::string_view circleText,
                          std::string_view castsText, char separator)
{
    const EntryField entry = failure.entry() == EntryField::Casts ? EntryField::Casts : EntryField::Circle;
    const std::string_view text = entry == EntryField::Casts ? castsText : circleText;

    FailureFacts facts;
    if (failure.kind() == FailureKind::InvalidNumber) {
        facts = invalidNumberFacts(text, separator);
    } else {
        facts.kind = FailureKind::ArithmeticFailure;
        facts.text = std::string(text);
        facts.separator = separator;
        const NumberReading reading = tryReadNumber(text, separator);
        facts.negative = withoutOuterSpaces(text).starts_with('-') || reading.value < 0.0;
        if (reading.failure == FailureKind::ArithmeticFailure) {
            facts.cause = FailureCause::EntryBeyondRange;
        } else if (failure.step() == CycleStep::CastsPer4Hours) {
            // The one division of the cycle is 240 / L. Every length formula adds a
            // constant to a multiple of C, so a length that is not 0 is never so close
            // to zero that the quotient overflows.
            facts.cause = FailureCause::ZeroLength;
        } else {
            facts.cause = FailureCause::ResultBeyondRange;
        }
    }
    facts.step = failure.step();
    facts.entry = entry;
    return facts;
}

}  // namespace velmora
