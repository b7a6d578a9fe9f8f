#include "ui/numbers/number_elision.h"

#include <algorithm>
#include <optional>

#include <QFontMetrics>
#include <QFontMetricsF>

namespace velmora::ui {
namespace {

const QChar kEllipsis(0x2026);

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool hasSignificantDigit(const QString& digits)
{
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c != QLatin1Char('0'); });
}

// A number as the program writes it: a minus sign, digits, the separator and
// digits, an exponent letter E with its sign and digits; each part but the first
// digits optional.
struct Number {
    QString sign;
    QString whole;
    QString fraction;
    bool hasExponent = false;
    int exponent = 0;
};

qsizetype digitsFrom(const QString& text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end;
}

std::optional<Number> readNumber(const QString& text, QChar separator)
{
    Number number;
    qsizetype at = 0;
    if (at < text.size() && text[at] == QLatin1Char('-')) {
        number.sign = text.left(1);
        ++at;
    }
    qsizetype end = digitsFrom(text, at);
    if (end == at) {
        return std::nullopt;
    }
    number.whole = text.mid(at, end - at);
    at = end;
    if (at < text.size() && text[at] == separator) {
        end = digitsFrom(text, at + 1);
        if (end == at + 1) {
            return std::nullopt;
        }
        number.fraction = text.mid(at + 1, end - at - 1);
        at = end;
    }
    if (at < text.size() && text[at] == QLatin1Char('E')) {
        const bool negative = at + 1 < text.size() && text[at + 1] == QLatin1Char('-');
        const bool positive = at + 1 < text.size() && text[at + 1] == QLatin1Char('+');
        if (!negative && !positive) {
            return std::nullopt;
        }
        end = digitsFrom(text, at + 2);
        // A double's exponent has three digits at most; more is not a written number.
        if (end == at + 2 || end - at - 2 > 4) {
            return std::nullopt;
        }
        number.hasExponent = true;
        number.exponent = text.mid(at + 2, end - at - 2).toInt();
        number.exponent = negative ? -number.exponent : number.exponent;
        at = end;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return number;
}

// The exponent as writeNumber writes it: a sign and at least two digits.
QString exponentText(int exponent)
{
    return QStringLiteral("E%1%2")
        .arg(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(qAbs(exponent), 2, 10, QLatin1Char('0'));
}

class Fitting {
public:
    Fitting(const QFontMetrics& metrics, int width) : metrics_(metrics), width_(width) {}

    // Fractional widths throughout: QFontMetrics rounds each width to a whole
    // pixel and would let a text a fraction too wide pass as fitting.
    [[nodiscard]] bool fits(const QString& text) const { return metrics_.horizontalAdvance(text) <= width_; }

private:
    QFontMetricsF metrics_;
    int width_;
};

// The longest of "head + tail.left(n) + end" for n from tail.size() - 1 down to
// `fewest` that fits, or nothing.
std::optional<QString> longestFitting(const Fitting& fitting, const QString& head, const QString& tail,
                                      const QString& end, qsizetype fewest)
{
    for (qsizetype n = tail.size() - 1; n >= fewest; --n) {
        QString candidate = head + tail.left(n) + end;
        if (fitting.fits(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

QString elideWrittenNumber(const QString& text, const Number& number, QChar separator, const Fitting& fitting)
{
    const QString ellipsis(kEllipsis);
    // A decimal number without an exponent loses fraction digits only, as long as
    // a significant digit stays: "0.000…" would read as zero.
    if (!number.hasExponent && !number.fraction.isEmpty()) {
        const QString head = number.sign + number.whole + separator;
        for (qsizetype n = number.fraction.size() - 1; n >= 1; --n) {
            const QString kept = number.fraction.left(n);
            if (!hasSignificantDigit(number.whole + kept)) {
                break;
            }
            QString candidate = head + kept + ellipsis;
            if (fitting.fits(candidate)) {
                return candidate;
            }
        }
    }

    // The same value in exponent form: its first significant digit, the
    // separator and the rest of its digits without trailing zeros.
    const QString digits = number.whole + number.fraction;
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == QLatin1Char('0')) {
        ++first;
    }
    if (first < digits.size()) {
        const int exponent =
            number.exponent + static_cast<int>(number.whole.size()) - 1 - static_cast<int>(first);
        QString rest = digits.mid(first + 1);
        while (rest.endsWith(QLatin1Char('0'))) {
            rest.chop(1);
        }
        const QString lead = number.sign + digits[first];
        const QString end = exponentText(exponent);
        QString exact = rest.isEmpty() ? lead + end : lead + separator + rest + end;
        if (exact != text && fitting.fits(exact)) {
            return exact;
        }
        if (const auto shortened = longestFitting(fitting, lead + separator, rest, ellipsis + end, 1)) {
            return *shortened;
        }
        if (!rest.isEmpty() && fitting.fits(lead + ellipsis + end)) {
            return lead + ellipsis + end;
        }
        if (fitting.fits(number.sign + ellipsis + end)) {
            return number.sign + ellipsis + end;
        }
    }
    return fitting.fits(ellipsis) ? ellipsis : QString();
}

}  // namespace

QString elideNumber(const QString& text, const QFontMetrics& metrics, int width, QChar separator)
{
    const Fitting fitting(metrics, width);
    if (fitting.fits(text)) {
        return text;
    }
    if (const auto number = readNumber(text, separator)) {
        return elideWrittenNumber(text, *number, separator, fitting);
    }
    return QFontMetricsF(metrics).elidedText(text, Qt::ElideRight, width);
}

}  // namespace velmora::ui
