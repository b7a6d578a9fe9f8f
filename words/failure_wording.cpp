#include "words/failure_wording.h"

#include "core/entry_text.h"

namespace velmora::words {
namespace {

// Every text is in the translation context the window has always used, written out
// in each call: lupdate reads string literals only.

// One sentence for each entry field, so that a translation can put the field's name
// where its language wants it.
struct PerField {
    Text circle;
    Text casts;

    [[nodiscard]] const Text& of(EntryField field) const
    {
        return field == EntryField::Casts ? casts : circle;
    }
};

// The same sentence for a decimal mark named in words where a language would
// rather not show it by itself ("," reads as a stray comma among others).
struct PerMark {
    PerField comma;
    PerField point;

    [[nodiscard]] const Text& of(EntryField field, char separator) const
    {
        return (separator == ',' ? comma : point).of(field);
    }
};

//: A text the user typed, quoted in a failure message; %1 is the text.
constexpr Text kQuoted = translatable("FailureMessage", "\"%1\"");

//: Completes "character 1 is ..." in a failure message.
constexpr Text kTab = translatable("FailureMessage", "a tab");
//: Completes "character 3 is ..." in a failure message.
constexpr Text kLineBreak = translatable("FailureMessage", "a line break");
//: Completes "character 3 is ..."; the character of code 0, which often ends pasted text.
constexpr Text kNul = translatable("FailureMessage", "a NUL character");
//: Completes "character 3 is ..."; %1 is the character's code, such as U+001B.
constexpr Text kOtherControl = translatable("FailureMessage", "the control character %1");
//: Completes "character 3 is ..."; a space that keeps words together, as web pages paste.
constexpr Text kNoBreakSpace = translatable("FailureMessage", "a no-break space");
//: Completes "character 3 is ..."; %1 is the character's code, such as U+2003.
constexpr Text kOtherSpace = translatable("FailureMessage", "the special space %1");
//: Completes "character 3 is ..."; %1 is the character's code, such as U+200B.
constexpr Text kFormat = translatable("FailureMessage", "the invisible character %1");
//: Completes "character 3 is ..."; %1 is the code of a letter drawn as nothing, such as U+3164.
constexpr Text kBlankLooking = translatable("FailureMessage", "the blank-looking character %1");
//: Completes "character 3 is ..."; %1 is the code of a character with no agreed meaning, such as U+E000.
constexpr Text kPrivateUse = translatable("FailureMessage", "the private-use character %1");
//: Completes "character 3 is ..."; a byte that is not part of any character.
constexpr Text kInvalidByte = translatable("FailureMessage", "a broken character");

constexpr PerField kTypeANumber{
    translatable("FailureMessage",
                 "Type a number, such as 20, into Circle Level, then choose the spell again."),
    translatable("FailureMessage", "Type a number, such as 3, into Casts, then choose the spell again.")};
constexpr PerField kEmpty{translatable("FailureMessage", "The Circle Level field is empty."),
                          translatable("FailureMessage", "The Casts field is empty.")};
constexpr PerField kBlanksOnly{translatable("FailureMessage", "The Circle Level field holds only spaces."),
                               translatable("FailureMessage", "The Casts field holds only spaces.")};
constexpr PerField kUnusualCharacter{
    //: %1 the typed text, %2 a character's place in it (1 is the first), %3 what it is ("a tab").
    translatable("FailureMessage", "The circle level %1 is not a number: character %2 is %3."),
    //: %1 the typed text, %2 a character's place in it (1 is the first), %3 what it is ("a tab").
    translatable("FailureMessage", "The number of casts %1 is not a number: character %2 is %3.")};
constexpr PerField kDeleteCharacter{
    translatable("FailureMessage", "Delete character %1 from Circle Level, then choose the spell again."),
    translatable("FailureMessage", "Delete character %1 from Casts, then choose the spell again.")};
constexpr PerField kDeleteCharacters{
    translatablePlural("FailureMessage",
                       "Delete the %n unusual characters from Circle Level, then choose the spell again."),
    translatablePlural("FailureMessage",
                       "Delete the %n unusual characters from Casts, then choose the spell again.")};
constexpr PerField kGrouped{
    translatable("FailureMessage", "The circle level %1 is not a number: its digits are grouped."),
    translatable("FailureMessage", "The number of casts %1 is not a number: its digits are grouped.")};
constexpr PerField kWithoutGrouping{
    //: %1 the number without its digit grouping, such as 1000.
    translatable("FailureMessage",
                 "Type it without grouping, as %1, into Circle Level, then choose the spell again."),
    //: %1 the number without its digit grouping, such as 1000.
    translatable("FailureMessage",
                 "Type it without grouping, as %1, into Casts, then choose the spell again.")};
constexpr PerMark kWholeOrDecimal{
    {//: %1 the number read as a whole number (1000), %2 read as a decimal (1,000). Name the
     //: decimal mark in words where the mark alone would read as punctuation.
     disambiguated("FailureMessage",
                   "Type it as %1 into Circle Level, or as %2 if you meant a decimal number, then choose "
                   "the spell again.",
                   "%2 is written with the decimal comma"),
     //: %1 the number read as a whole number (1000), %2 read as a decimal (1,000). Name the
     //: decimal mark in words where the mark alone would read as punctuation.
     disambiguated("FailureMessage",
                   "Type it as %1 into Casts, or as %2 if you meant a decimal number, then choose the "
                   "spell again.",
                   "%2 is written with the decimal comma")},
    {//: %1 the number read as a whole number (1000), %2 read as a decimal (1.000). Name the
     //: decimal mark in words where the mark alone would read as punctuation.
     disambiguated("FailureMessage",
                   "Type it as %1 into Circle Level, or as %2 if you meant a decimal number, then choose "
                   "the spell again.",
                   "%2 is written with the decimal point"),
     //: %1 the number read as a whole number (1000), %2 read as a decimal (1.000). Name the
     //: decimal mark in words where the mark alone would read as punctuation.
     disambiguated("FailureMessage",
                   "Type it as %1 into Casts, or as %2 if you meant a decimal number, then choose the "
                   "spell again.",
                   "%2 is written with the decimal point")}};
constexpr PerField kNotANumber{translatable("FailureMessage", "The circle level %1 is not a number."),
                               translatable("FailureMessage", "The number of casts %1 is not a number.")};
constexpr PerMark kOtherDecimalMark{
    {//: The decimal mark in use is the comma. Name the mark in words where the mark alone
     //: would read as punctuation.
     translatable("FailureMessage",
                  "Type a number, such as 20, into Circle Level, then choose the spell again. "
                  "Decimals are written with \",\" here, such as 20,5."),
     //: The decimal mark in use is the comma. Name the mark in words where the mark alone
     //: would read as punctuation.
     translatable("FailureMessage",
                  "Type a number, such as 3, into Casts, then choose the spell again. Decimals are "
                  "written with \",\" here, such as 20,5.")},
    {//: The decimal mark in use is the point. Name the mark in words where the mark alone
     //: would read as punctuation.
     translatable("FailureMessage",
                  "Type a number, such as 20, into Circle Level, then choose the spell again. "
                  "Decimals are written with \".\" here, such as 20.5."),
     //: The decimal mark in use is the point. Name the mark in words where the mark alone
     //: would read as punctuation.
     translatable("FailureMessage",
                  "Type a number, such as 3, into Casts, then choose the spell again. Decimals are "
                  "written with \".\" here, such as 20.5.")}};
constexpr PerField kCloserToZero{
    translatable("FailureMessage",
                 "Type a number closer to zero into Circle Level, then choose the spell again."),
    translatable("FailureMessage", "Type a number closer to zero into Casts, then choose the spell again.")};
constexpr PerField kSmaller{
    translatable("FailureMessage", "Type a smaller number into Circle Level, then choose the spell again."),
    translatable("FailureMessage", "Type a smaller number into Casts, then choose the spell again.")};
constexpr PerField kEntryFarBelowZero{
    translatable("FailureMessage", "The circle level %1 is too far below zero to compute with."),
    translatable("FailureMessage", "The number of casts %1 is too far below zero to compute with.")};
constexpr PerField kEntryTooLarge{
    translatable("FailureMessage", "The circle level %1 is too large to compute with."),
    translatable("FailureMessage", "The number of casts %1 is too large to compute with.")};

// A result beyond the double range: too far from zero (below it) or too large.
struct PerSign {
    Text far;
    Text large;

    [[nodiscard]] const Text& of(bool negative) const { return negative ? far : large; }
};

// %1 is the quoted circle level (or number of casts for the total).
constexpr PerSign kManaBeyond{
    translatable("FailureMessage", "The mana per cast at circle level %1 is too far from zero to compute."),
    translatable("FailureMessage", "The mana per cast at circle level %1 is too large to compute.")};
constexpr PerSign kLengthBeyond{
    translatable("FailureMessage", "The length per cast at circle level %1 is too far from zero to compute."),
    translatable("FailureMessage", "The length per cast at circle level %1 is too large to compute.")};
constexpr PerSign kTotalBeyond{
    translatable("FailureMessage", "The total time for %1 casts is too far from zero to compute."),
    translatable("FailureMessage", "The total time for %1 casts is too large to compute.")};
constexpr PerSign kResultBeyond{
    translatable("FailureMessage", "A result at circle level %1 is too far from zero to compute."),
    translatable("FailureMessage", "A result at circle level %1 is too large to compute.")};

//: %1 the spell, such as "(613) Self Control", %2 the circle level as typed.
constexpr Text kZeroLength = translatable(
    "FailureMessage", "%1 has no casts per 4 hours at circle level %2: its length per cast is 0 minutes.");
constexpr Text kAnotherCircleLevel = translatable(
    "FailureMessage", "Type another circle level into Circle Level, then choose the spell again.");

//: Why a label typed in Track a Cast is not taken: %1 the label as typed, %2 a character's
//: place in it (1 is the first), %3 what it is ("a tab", "the blank-looking character U+3164").
constexpr Text kLabelUnusual =
    translatable("FailureMessage", "The label %1 would not show as typed: character %2 is %3.");
//: Why a label typed in Track a Cast is not taken: %1 the label as typed, %2 a character's place
//: in it (1 is the first), %3 the most marks allowed on one character, such as 8.
constexpr Text kLabelMarks = translatable(
    "FailureMessage", "The label %1 would not show as typed: character %2 carries more than %3 marks.");
//: Why a label is not taken: %1 the label as typed, cut short, %2 the most characters it may hold.
constexpr Text kLabelLong = translatable("FailureMessage", "The label %1 is longer than %2 characters.");

// Asks `translate` and fills in the arguments: the words' one way to a sentence.
class Wording {
public:
    explicit Wording(const Translate& translate) : translate_(translate) {}

    [[nodiscard]] std::string operator()(const Text& text,
                                         std::initializer_list<std::string_view> arguments = {}) const
    {
        return withArguments(translate_(text, -1), arguments);
    }

    [[nodiscard]] std::string counted(const Text& text, int n) const
    {
        return withCount(translate_(text, n), n);
    }

private:
    const Translate& translate_;
};

std::string codePoint(char32_t value)
{
    std::string hex;
    for (char32_t v = value; v != 0 || hex.size() < 4; v >>= 4U) {
        hex.insert(hex.begin(), "0123456789ABCDEF"[v & 0xFU]);
    }
    return "U+" + hex;
}

// The name of an unusual character, as the complement of "character 3 is ...".
std::string characterName(const UnusualCharacter& unusual, const Wording& say)
{
    switch (unusual.kind) {
    case CharacterKind::Tab: return say(kTab);
    case CharacterKind::LineBreak: return say(kLineBreak);
    case CharacterKind::Nul: return say(kNul);
    case CharacterKind::OtherControl: return say(kOtherControl, {codePoint(unusual.codePoint)});
    case CharacterKind::NoBreakSpace: return say(kNoBreakSpace);
    case CharacterKind::OtherSpace: return say(kOtherSpace, {codePoint(unusual.codePoint)});
    case CharacterKind::Format: return say(kFormat, {codePoint(unusual.codePoint)});
    case CharacterKind::BlankLooking: return say(kBlankLooking, {codePoint(unusual.codePoint)});
    case CharacterKind::PrivateUse: return say(kPrivateUse, {codePoint(unusual.codePoint)});
    case CharacterKind::InvalidByte: return say(kInvalidByte);
    }
    return {};
}

FailureWording notANumber(const FailureFacts& facts, const Wording& say)
{
    const EntryField field = facts.entry;
    const std::string text = say(kQuoted, {shownText(facts.text)});
    FailureWording wording{{}, say(kTypeANumber.of(field)), field};

    switch (facts.cause) {
    case FailureCause::Empty: wording.text = say(kEmpty.of(field)); break;
    case FailureCause::BlanksOnly: wording.text = say(kBlanksOnly.of(field)); break;
    case FailureCause::UnusualCharacter: {
        const UnusualCharacter& unusual = *facts.unusual;
        const std::string position = std::to_string(unusual.position);
        wording.text = say(kUnusualCharacter.of(field), {text, position, characterName(unusual, say)});
        if (unusual.readsWithout && unusual.count == 1) {
            wording.informative = say(kDeleteCharacter.of(field), {position});
        } else if (unusual.readsWithout) {
            wording.informative = say.counted(kDeleteCharacters.of(field), static_cast<int>(unusual.count));
        }
        break;
    }
    case FailureCause::DigitGrouping:
        wording.text = say(kGrouped.of(field), {text});
        wording.informative = facts.decimalSuggestion.empty()
                                  ? say(kWithoutGrouping.of(field), {shownText(facts.suggestion)})
                                  : say(kWholeOrDecimal.of(field, facts.separator),
                                        {shownText(facts.suggestion), shownText(facts.decimalSuggestion)});
        break;
    case FailureCause::OtherDecimalMark:
        wording.text = say(kNotANumber.of(field), {text});
        wording.informative = say(kOtherDecimalMark.of(field, facts.separator));
        break;
    default: wording.text = say(kNotANumber.of(field), {text}); break;
    }
    return wording;
}

std::string tooFarAdvice(const FailureFacts& facts, const Wording& say)
{
    return say((facts.negative ? kCloserToZero : kSmaller).of(facts.entry));
}

std::string entryBeyondRange(const FailureFacts& facts, const std::string& text, const Wording& say)
{
    return say((facts.negative ? kEntryFarBelowZero : kEntryTooLarge).of(facts.entry), {text});
}

std::string resultBeyondRange(const FailureFacts& facts, const std::string& text, const Wording& say)
{
    switch (facts.step) {
    case CycleStep::Mana: return say(kManaBeyond.of(facts.negative), {text});
    case CycleStep::Length: return say(kLengthBeyond.of(facts.negative), {text});
    case CycleStep::Total: return say(kTotalBeyond.of(facts.negative), {text});
    default: break;
    }
    // A result that reads back beyond the double range once written with 15 digits.
    if (facts.entry == EntryField::Casts) {
        return entryBeyondRange(facts, text, say);
    }
    return say(kResultBeyond.of(facts.negative), {text});
}

}  // namespace

std::string shownText(std::string_view text)
{
    return visibleText(withoutOuterSpaces(text), kLongestQuote);
}

FailureWording failureWording(const FailureFacts& facts, std::string_view spellDescription,
                              const Translate& translate)
{
    const Wording say(translate);
    switch (facts.cause) {
    case FailureCause::EntryBeyondRange:
        return {entryBeyondRange(facts, say(kQuoted, {shownText(facts.text)}), say), tooFarAdvice(facts, say),
                facts.entry};
    case FailureCause::ZeroLength:
        return {say(kZeroLength, {spellDescription, shownText(facts.text)}), say(kAnotherCircleLevel),
                EntryField::Circle};
    case FailureCause::ResultBeyondRange:
        return {resultBeyondRange(facts, say(kQuoted, {shownText(facts.text)}), say),
                tooFarAdvice(facts, say), facts.entry};
    default: return notANumber(facts, say);
    }
}

FailureWording failureWording(const CalculationFailure& failure, std::string_view circleText,
                              std::string_view castsText, std::string_view spellDescription, char separator,
                              const Translate& translate)
{
    return failureWording(failureFacts(failure, circleText, castsText, separator), spellDescription,
                          translate);
}

std::string labelFaultWording(const LabelFault& fault, std::string_view label, std::size_t longest,
                              const Translate& translate)
{
    const Wording say(translate);
    const std::string text = say(kQuoted, {visibleText(label, kLongestQuote)});
    const std::string position = std::to_string(fault.position);
    switch (fault.cause) {
    case LabelFault::Cause::UnusualCharacter: {
        const UnusualCharacter unusual{fault.kind, fault.codePoint, fault.position, 1, false};
        return say(kLabelUnusual, {text, position, characterName(unusual, say)});
    }
    case LabelFault::Cause::MarkPile: return say(kLabelMarks, {text, position, std::to_string(kMostMarks)});
    case LabelFault::Cause::TooLong: break;
    }
    return say(kLabelLong, {text, std::to_string(longest)});
}

}  // namespace velmora::words
