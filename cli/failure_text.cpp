/*
 * Turns the facts of a failed entry, or of a rejected label, into English wording with no line
 * break at its end. failureText first settles the words that depend on the entry (option, field
 * name, example), then the cause picks the rest of the sentence. labelFaultText gives only the
 * reason, for its caller to build into a longer message. Both name an odd character through
 * characterName, so it reads alike in either place. The entry's text and the suggested
 * replacements go through shown before they join a message.
 */
#include "cli/failure_text.h"

#include "core/entry_text.h"
#include "core/numeric_text.h"

namespace velmora::cli {
namespace {

constexpr std::size_t kLongestQuote = 40;

std::string shown(std::string_view text)
{
    // Outer spaces go before the cut, so they use up none of the 40 characters.
    return visibleText(withoutOuterSpaces(text), kLongestQuote);
}

std::string quoted(std::string_view text)
{
    return '"' + shown(text) + '"';
}

std::string characterName(const UnusualCharacter& unusual)
{
    // Kinds that need no code return at once; the others only set the words that stand before the
    // code.
    std::string name;
    switch (unusual.kind) {
    case CharacterKind::Tab: return "a tab";
    case CharacterKind::LineBreak: return "a line break";
    case CharacterKind::Nul: return "a NUL character";
    case CharacterKind::NoBreakSpace: return "a no-break space";
    case CharacterKind::InvalidByte: return "a byte that is not UTF-8";
    case CharacterKind::OtherControl: name = "the control character "; break;
    case CharacterKind::OtherSpace: name = "the special space "; break;
    case CharacterKind::Format: name = "the invisible character "; break;
    case CharacterKind::BlankLooking: name = "the blank-looking character "; break;
    case CharacterKind::PrivateUse: name = "the private-use character "; break;
    }
    std::string hex;
    // Takes the lowest hex digit each time and puts it in front, until nothing is left and there
    // are at least four digits: 0xAD gives D, A, 0, 0 and so "00AD", while 0x1F600 gives all five
    // of its digits.
    for (char32_t v = unusual.codePoint; v != 0 || hex.size() < 4; v >>= 4U) {
        hex.insert(hex.begin(), "0123456789ABCDEF"[v & 0xFU]);
    }
    return name + "U+" + hex;
}

}  // namespace

std::string failureText(const FailureFacts& facts, std::string_view description)
{
    // Whatever is not Casts is worded as the circle level, so a new EntryField value would be
    // reported under --circle until it is told apart here.
    const bool casts = facts.entry == EntryField::Casts;
    const std::string option = casts ? "--casts" : "--circle";
    const std::string field = casts ? "the number of casts" : "the circle level";
    const std::string example = option + (casts ? " 3" : " 20");
    const std::string text = quoted(facts.text);
    std::string line = std::string(description) + ": ";

    switch (facts.cause) {
    case FailureCause::Empty: return line + field + " is empty; give a number, such as " + example;
    case FailureCause::BlanksOnly: return line + field + " is only spaces; give a number, such as " + example;
    case FailureCause::UnusualCharacter: {
        // This cause needs facts.unusual to be set, as it is dereferenced here.
        const UnusualCharacter& unusual = *facts.unusual;
        line += field + ' ' + text + " is not a number: character "
                + writeWhole(static_cast<long long>(unusual.position)) + " is " + characterName(unusual);
        // Deleting is advised only if the rest then reads as a number; otherwise the user gets an
        // example.
        if (!unusual.readsWithout) {
            return line + "; give a number, such as " + example;
        }
        return line
               + (unusual.count == 1 ? "; delete it"
                                     : "; delete the " + writeWhole(static_cast<long long>(unusual.count))
                                           + " characters written as codes");
    }
    case FailureCause::DigitGrouping:
        line += field + ' ' + text + " is not a number: its digits are grouped; give it as " + option + ' '
                + shown(facts.suggestion);
        // Grouped digits can also be meant as a decimal. With the suggestions 1234 and 1.234 the
        // line ends "give it as --circle 1234, or as --circle 1.234 for a decimal number".
        if (!facts.decimalSuggestion.empty()) {
            line += ", or as " + option + ' ' + shown(facts.decimalSuggestion) + " for a decimal number";
        }
        return line;
    case FailureCause::OtherDecimalMark:
        return line + field + ' ' + text + " is not a number: decimals are written with '" + facts.separator
               + "' here; give it as " + option + ' ' + shown(facts.suggestion)
               + ", or choose the mark with --separator";
    case FailureCause::NotANumber:
        return line + field + ' ' + text + " is not a number; give a number, such as " + example;
    case FailureCause::EntryBeyondRange:
        return line + field + ' ' + text
               + (facts.negative ? " is too far below zero to compute with; give a number closer to zero"
                                 : " is too large to compute with; give a smaller number");
    // Speaks of the circle level whatever facts.entry says, so facts.text has to be the circle
    // level's text here.
    case FailureCause::ZeroLength:
        return line + "no casts per 4 hours at circle level " + text
               + ": the length per cast is 0 minutes; give another circle level";
    case FailureCause::ResultBeyondRange: {
        std::string result;
        switch (facts.step) {
        case CycleStep::Mana: result = "the mana per cast"; break;
        case CycleStep::Length: result = "the length per cast"; break;
        case CycleStep::Total: result = "the total time"; break;
        // Other steps get a neutral name, so the sentence keeps its subject.
        default: result = "a result"; break;
        }
        line += result + (casts ? " for " + text + " casts" : " at circle level " + text);
        return line
               + (facts.negative ? " is too far from zero to compute; give a number closer to zero"
                                 : " is too large to compute; give a smaller number");
    }
    }
    // Each case above returns, so only a cause outside the list gets here, with just the
    // description and ": ".
    return line;
}

std::string labelFaultText(const LabelFault& fault, std::size_t longest)
{
    const std::string character = "character " + writeWhole(static_cast<long long>(fault.position));
    switch (fault.cause) {
    case LabelFault::Cause::UnusualCharacter:
        // characterName reads only the kind and the code point; the other values just fill the
        // struct.
        return character + " is " + characterName(UnusualCharacter{fault.kind, fault.codePoint, 0, 1, false});
    case LabelFault::Cause::MarkPile:
        return character + " carries more than " + writeWhole(static_cast<long long>(kMostMarks))
               + " combining marks";
    // The final return words this case, the only one that needs `longest`.
    case LabelFault::Cause::TooLong: break;
    }
    return "it has more than " + writeWhole(static_cast<long long>(longest));
}

}  // namespace velmora::cli
