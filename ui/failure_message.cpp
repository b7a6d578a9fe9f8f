#include "ui/failure_message.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "core/entry_text.h"
#include "core/failure_facts.h"

namespace velmora::ui {
namespace {

// The translation context of every sentence below.
class Failure {
    Q_DECLARE_TR_FUNCTIONS(FailureMessage)
};

// Every character of a typed text, a leading U+FEFF included: QString::fromUtf8
// takes one at the start for a byte order mark and drops it, so that the quote
// would lose the very character the message names.
QString fromUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

QString quoted(const QString& text)
{
    //: A text the user typed, quoted in a failure message; %1 is the text.
    return Failure::tr("\"%1\"").arg(shownText(text));
}

QString shown(const std::string& text)
{
    return shownText(fromUtf8(text));
}

QString codePoint(char32_t value)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(value), 4, 16, QLatin1Char('0')).toUpper();
}

// The name of an unusual character, as the complement of "character 3 is ...".
QString characterName(const UnusualCharacter& unusual)
{
    switch (unusual.kind) {
    //: Completes "character 1 is ..." in a failure message.
    case CharacterKind::Tab: return Failure::tr("a tab");
    //: Completes "character 3 is ..." in a failure message.
    case CharacterKind::LineBreak: return Failure::tr("a line break");
    //: Completes "character 3 is ..."; the character of code 0, which often ends pasted text.
    case CharacterKind::Nul: return Failure::tr("a NUL character");
    //: Completes "character 3 is ..."; %1 is the character's code, such as U+001B.
    case CharacterKind::OtherControl:
        return Failure::tr("the control character %1").arg(codePoint(unusual.codePoint));
    //: Completes "character 3 is ..."; a space that keeps words together, as web pages paste.
    case CharacterKind::NoBreakSpace: return Failure::tr("a no-break space");
    //: Completes "character 3 is ..."; %1 is the character's code, such as U+2003.
    case CharacterKind::OtherSpace:
        return Failure::tr("the special space %1").arg(codePoint(unusual.codePoint));
    //: Completes "character 3 is ..."; %1 is the character's code, such as U+200B.
    case CharacterKind::Format:
        return Failure::tr("the invisible character %1").arg(codePoint(unusual.codePoint));
    //: Completes "character 3 is ..."; a byte that is not part of any character.
    case CharacterKind::InvalidByte: return Failure::tr("a broken character");
    }
    return {};
}

QString typeANumber(EntryField entry)
{
    if (entry == EntryField::Casts) {
        return Failure::tr("Type a number, such as 3, into Casts, then choose the spell again.");
    }
    return Failure::tr("Type a number, such as 20, into Circle Level, then choose the spell again.");
}

FailureMessage notANumber(const FailureFacts& facts)
{
    const bool casts = facts.entry == EntryField::Casts;
    const QString text = quoted(fromUtf8(facts.text));
    FailureMessage message{{}, typeANumber(facts.entry), facts.entry};

    switch (facts.cause) {
    case FailureCause::Empty:
        message.text = casts ? Failure::tr("The Casts field is empty.")
                             : Failure::tr("The Circle Level field is empty.");
        break;
    case FailureCause::BlanksOnly:
        message.text = casts ? Failure::tr("The Casts field holds only spaces.")
                             : Failure::tr("The Circle Level field holds only spaces.");
        break;
    case FailureCause::UnusualCharacter: {
        const UnusualCharacter& unusual = *facts.unusual;
        const QString position = QString::number(unusual.position);
        message.text =
            casts
                //: %1 the typed text, %2 a character's place in it (1 is the first), %3 what it is ("a tab").
                ? Failure::tr("The number of casts %1 is not a number: character %2 is %3.")
                      .arg(text, position, characterName(unusual))
                //: %1 the typed text, %2 a character's place in it (1 is the first), %3 what it is ("a tab").
                : Failure::tr("The circle level %1 is not a number: character %2 is %3.")
                      .arg(text, position, characterName(unusual));
        if (unusual.readsWithout && unusual.count == 1) {
            message.informative =
                casts ? Failure::tr("Delete character %1 from Casts, then choose the spell again.")
                            .arg(position)
                      : Failure::tr("Delete character %1 from Circle Level, then choose the spell again.")
                            .arg(position);
        } else if (unusual.readsWithout) {
            const int count = static_cast<int>(unusual.count);
            message.informative =
                casts
                    ? Failure::tr("Delete the %n unusual characters from Casts, then choose the spell again.",
                                  nullptr, count)
                    : Failure::tr("Delete the %n unusual characters from Circle Level, then choose the spell "
                                  "again.",
                                  nullptr, count);
        }
        break;
    }
    case FailureCause::DigitGrouping:
        message.text =
            casts ? Failure::tr("The number of casts %1 is not a number: its digits are grouped.").arg(text)
                  : Failure::tr("The circle level %1 is not a number: its digits are grouped.").arg(text);
        if (facts.decimalSuggestion.empty()) {
            message.informative =
                casts
                    //: %1 the number without its digit grouping, such as 1000.
                    ? Failure::tr("Type it without grouping, as %1, into Casts, then choose the spell again.")
                          .arg(shown(facts.suggestion))
                    //: %1 the number without its digit grouping, such as 1000.
                    : Failure::tr(
                          "Type it without grouping, as %1, into Circle Level, then choose the spell again.")
                          .arg(shown(facts.suggestion));
        } else {
            message.informative =
                casts
                    //: %1 the number read as a whole number (1000), %2 read as a decimal (1.000).
                    ? Failure::tr(
                          "Type it as %1 into Casts, or as %2 if you meant a decimal number, then choose "
                          "the spell again.")
                          .arg(shown(facts.suggestion), shown(facts.decimalSuggestion))
                    //: %1 the number read as a whole number (1000), %2 read as a decimal (1.000).
                    : Failure::tr(
                          "Type it as %1 into Circle Level, or as %2 if you meant a decimal number, then "
                          "choose the spell again.")
                          .arg(shown(facts.suggestion), shown(facts.decimalSuggestion));
        }
        break;
    case FailureCause::OtherDecimalMark: {
        const QString mark(QLatin1Char(facts.separator));
        const QString example = QStringLiteral("20") + mark + QStringLiteral("5");
        message.text = casts ? Failure::tr("The number of casts %1 is not a number.").arg(text)
                             : Failure::tr("The circle level %1 is not a number.").arg(text);
        message.informative =
            casts
                //: %1 the decimal mark in use, %2 a decimal number written with it.
                ? Failure::tr(
                      "Type a number, such as 3, into Casts, then choose the spell again. Decimals are "
                      "written with \"%1\" here, such as %2.")
                      .arg(mark, example)
                //: %1 the decimal mark in use, %2 a decimal number written with it.
                : Failure::tr("Type a number, such as 20, into Circle Level, then choose the spell again. "
                              "Decimals are written with \"%1\" here, such as %2.")
                      .arg(mark, example);
        break;
    }
    default:
        message.text = casts ? Failure::tr("The number of casts %1 is not a number.").arg(text)
                             : Failure::tr("The circle level %1 is not a number.").arg(text);
        break;
    }
    return message;
}

QString tooFarAdvice(const FailureFacts& facts)
{
    const bool casts = facts.entry == EntryField::Casts;
    if (facts.negative) {
        return casts ? Failure::tr("Type a number closer to zero into Casts, then choose the spell again.")
                     : Failure::tr(
                         "Type a number closer to zero into Circle Level, then choose the spell again.");
    }
    return casts ? Failure::tr("Type a smaller number into Casts, then choose the spell again.")
                 : Failure::tr("Type a smaller number into Circle Level, then choose the spell again.");
}

QString entryBeyondRange(const FailureFacts& facts, const QString& text)
{
    const bool casts = facts.entry == EntryField::Casts;
    if (facts.negative) {
        return casts ? Failure::tr("The number of casts %1 is too far below zero to compute with.").arg(text)
                     : Failure::tr("The circle level %1 is too far below zero to compute with.").arg(text);
    }
    return casts ? Failure::tr("The number of casts %1 is too large to compute with.").arg(text)
                 : Failure::tr("The circle level %1 is too large to compute with.").arg(text);
}

// %1 is the quoted circle level (or number of casts for the total).
QString resultBeyondRange(const FailureFacts& facts, const QString& text)
{
    const bool far = facts.negative;
    switch (facts.step) {
    case CycleStep::Mana:
        return far ? Failure::tr("The mana per cast at circle level %1 is too far from zero to compute.")
                         .arg(text)
                   : Failure::tr("The mana per cast at circle level %1 is too large to compute.").arg(text);
    case CycleStep::Length:
        return far ? Failure::tr("The length per cast at circle level %1 is too far from zero to compute.")
                         .arg(text)
                   : Failure::tr("The length per cast at circle level %1 is too large to compute.").arg(text);
    case CycleStep::Total:
        return far ? Failure::tr("The total time for %1 casts is too far from zero to compute.").arg(text)
                   : Failure::tr("The total time for %1 casts is too large to compute.").arg(text);
    default: break;
    }
    // A result that reads back beyond the double range once written with 15 digits.
    if (facts.entry == EntryField::Casts) {
        return entryBeyondRange(facts, text);
    }
    return far ? Failure::tr("A result at circle level %1 is too far from zero to compute.").arg(text)
               : Failure::tr("A result at circle level %1 is too large to compute.").arg(text);
}

}  // namespace

QString shownText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view whole(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return fromUtf8(visibleText(withoutOuterSpaces(whole), static_cast<std::size_t>(kLongestQuote)));
}

FailureMessage failureMessage(const CalculationFailure& failure, const QString& circleText,
                              const QString& castsText, const QString& spellDescription, char separator)
{
    const QByteArray circle = circleText.toUtf8();
    const QByteArray casts = castsText.toUtf8();
    const FailureFacts facts =
        failureFacts(failure, std::string_view(circle.constData(), static_cast<std::size_t>(circle.size())),
                     std::string_view(casts.constData(), static_cast<std::size_t>(casts.size())), separator);

    switch (facts.cause) {
    case FailureCause::EntryBeyondRange:
        return {entryBeyondRange(facts, quoted(fromUtf8(facts.text))), tooFarAdvice(facts), facts.entry};
    case FailureCause::ZeroLength:
        return {
            //: %1 the spell, such as "(613) Self Control", %2 the circle level as typed.
            Failure::tr("%1 has no casts per 4 hours at circle level %2: its length per cast is 0 minutes.")
                .arg(spellDescription, shown(facts.text)),
            Failure::tr("Type another circle level into Circle Level, then choose the spell again."),
            EntryField::Circle};
    case FailureCause::ResultBeyondRange:
        return {resultBeyondRange(facts, quoted(fromUtf8(facts.text))), tooFarAdvice(facts), facts.entry};
    default: return notANumber(facts);
    }
}

}  // namespace velmora::ui
