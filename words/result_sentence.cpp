#include "words/result_sentence.h"

#include <string_view>

namespace velmora::words {
namespace {

// The text a result shows when the spell has no such figure.
constexpr std::string_view kNotApplicable = "N/A";

// The wording of one result: its phrase for one, for any other value, and for a
// result the spell does not have. The value is a text ("1.5", "-3", "1E+16"), not a
// count, so the singular is chosen for the text "1" alone.
struct ResultWording {
    Text one;
    Text many;
    Text none;
};

constexpr ResultWording kMana{translatable("ResultSentence", "mana %1"),
                              translatable("ResultSentence", "mana %1"),
                              translatable("ResultSentence", "mana not applicable")};
constexpr ResultWording kLength{translatable("ResultSentence", "%1 minute a cast"),
                                translatable("ResultSentence", "%1 minutes a cast"),
                                translatable("ResultSentence", "length a cast not applicable")};
constexpr ResultWording kCastsPer4Hours{translatable("ResultSentence", "%1 cast in 4 hours"),
                                        translatable("ResultSentence", "%1 casts in 4 hours"),
                                        translatable("ResultSentence", "casts in 4 hours not applicable")};
constexpr ResultWording kTotal{translatable("ResultSentence", "%1 minute in all"),
                               translatable("ResultSentence", "%1 minutes in all"),
                               translatable("ResultSentence", "total time not applicable")};

constexpr Text kSentence = disambiguated("ResultSentence", "%1: %2, %3, %4, %5",
                                         "spoken after a choice: the spell, then its mana, length, "
                                         "casts per 4 hours and total time");

std::string phrase(const ResultWording& wording, std::string_view value, const Translate& translate)
{
    const std::string_view shown = trimmed(value);
    if (shown == kNotApplicable) {
        return translate(wording.none, -1);
    }
    return withArguments(translate(shown == "1" ? wording.one : wording.many, -1), {value});
}

}  // namespace

std::string resultSentence(const ResultTexts& shown, const Translate& translate)
{
    return withArguments(translate(kSentence, -1),
                         {trimmed(shown.description), phrase(kMana, shown.mana, translate),
                          phrase(kLength, shown.length, translate),
                          phrase(kCastsPer4Hours, shown.castsPer4Hours, translate),
                          phrase(kTotal, shown.total, translate)});
}

}  // namespace velmora::words
