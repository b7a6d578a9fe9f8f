#include "ui/failure_message.h"

#include <QByteArray>

#include "core/numeric_text.h"

namespace velmora::ui {
namespace {

// A pasted page of text is quoted by its beginning only.
constexpr qsizetype kLongestQuote = 40;

QString quoted(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= kLongestQuote) {
        return u'"' + trimmed + u'"';
    }
    return u'"' + trimmed.left(kLongestQuote) + QStringLiteral("\u2026\"");
}

struct Field {
    QString caption;  // as the window labels it
    QString noun;     // the value in a sentence
    QString example;
    QString context;  // what a result was computed for, %1 the quoted text
    const QString& text;
};

QString retype(const Field& field, const QString& what)
{
    return QStringLiteral("Type %1 into %2, then choose the spell again.").arg(what, field.caption);
}

// A number typed with the other decimal mark ("20.5" where the comma is the
// separator) is the likely slip, so the advice then shows the separator in use.
FailureMessage notANumber(const Field& field, EntryField entry, char separator)
{
    QString advice = retype(field, QStringLiteral("a number, such as ") + field.example + u',');
    const QChar otherMark = separator == ',' ? u'.' : u',';
    if (field.text.contains(otherMark)) {
        advice += QStringLiteral(" Decimals are written with \"") + QLatin1Char(separator)
                  + QStringLiteral("\" here, such as 20") + QLatin1Char(separator) + QStringLiteral("5.");
    }
    if (field.text.trimmed().isEmpty()) {
        return {QStringLiteral("%1 is empty.").arg(field.caption), advice, entry};
    }
    return {QStringLiteral("The %1 %2 is not a number.").arg(field.noun, quoted(field.text)), advice, entry};
}

FailureMessage tooLarge(const Field& field, EntryField entry, const QString& result, char separator)
{
    const QString advice = retype(field, QStringLiteral("a smaller number"));
    const NumberReading reading = tryReadNumber(field.text.toStdString(), separator);
    if (reading.failure == FailureKind::ArithmeticFailure || result.isEmpty()) {
        return {QStringLiteral("The %1 %2 is too large to compute with.").arg(field.noun, quoted(field.text)),
                advice, entry};
    }
    return {QStringLiteral("The %1 %2 is too large to compute.")
                .arg(result, field.context.arg(quoted(field.text))),
            advice, entry};
}

QString resultName(CycleStep step)
{
    switch (step) {
    case CycleStep::Mana: return QStringLiteral("mana per cast");
    case CycleStep::Length: return QStringLiteral("length per cast");
    case CycleStep::CastsPer4Hours: return QStringLiteral("number of casts per 4 hours");
    case CycleStep::Total: return QStringLiteral("total time");
    case CycleStep::ManaCap:
    case CycleStep::Rounding:
    case CycleStep::None: break;
    }
    return {};
}

}  // namespace

FailureMessage failureMessage(const CalculationFailure& failure, const QString& circleText,
                              const QString& castsText, const QString& spellDescription, char separator)
{
    const Field circle{QStringLiteral("Circle Level"), QStringLiteral("circle level"), QStringLiteral("20"),
                       QStringLiteral("at circle level %1"), circleText};
    const Field casts{QStringLiteral("Casts"), QStringLiteral("number of casts"), QStringLiteral("3"),
                      QStringLiteral("for %1 casts"), castsText};
    const bool blamesCasts = failure.entry() == EntryField::Casts;
    const Field& field = blamesCasts ? casts : circle;
    const EntryField entry = blamesCasts ? EntryField::Casts : EntryField::Circle;

    if (failure.kind() == FailureKind::InvalidNumber) {
        return notANumber(field, entry, separator);
    }
    // The only division in the cycle is by the length per cast: 240 / L.
    if (failure.step() == CycleStep::CastsPer4Hours
        && !tryReadNumber(circleText.toStdString(), separator).failure) {
        return {QStringLiteral("%1 has no casts per 4 hours at circle level %2: its length per cast is 0 "
                               "minutes.")
                    .arg(spellDescription, circleText.trimmed()),
                retype(circle, QStringLiteral("another circle level")), EntryField::Circle};
    }
    return tooLarge(field, entry, resultName(failure.step()), separator);
}

}  // namespace velmora::ui
