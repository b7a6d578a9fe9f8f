/*
 * Judges how one result of the main window is displayed, from its text down to its painted pixels.
 * checkResult() reads the label's full and shown text and has isWholeOrShortened() compare them as
 * strings and numbers. Only when they agree does it go on to the tooltip, accessible name and
 * geometry, with inkRight() measuring a rendering of the label. Failures come back as values, so
 * the calling test does the asserting.
 */
#include "tests/ui/result_fit_checks.h"

#include <cmath>

#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include "tests/ui/window_lookup.h"
#include "ui/numbers/result_label.h"
#include "ui/numbers/twips.h"

namespace velmora::test {
namespace {

// A number text as the window writes it, read with '.' whatever the separator.
double numberOf(QString text, QChar separator)
{
    text.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    // NaN fails every comparison in isWholeOrShortened(), so an unreadable shown text can't pass
    // as a number, which 0 could.
    return ok ? value : std::nan("");
}

// The rightmost column of the label's image that differs from its background, in
// device-independent pixels from its left edge, or -1 for none.
int inkRight(QWidget* label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Alpha is forced opaque on both sides, so only colour decides what is ink.
    const QRgb background = label->palette().color(label->backgroundRole()).rgb() | 0xff000000U;
    const qreal ratio = image.devicePixelRatio();
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if ((image.pixel(x, y) | 0xff000000U) != background) {
                // Columns are device pixels while widget geometry is not: at ratio 2, column 101
                // is pixel 50.
                return int(x / ratio);
            }
        }
    }
    return -1;
}

}  // namespace

bool isWholeOrShortened(const QString& shown, const QString& value, QChar separator)
{
    // An ellipsis alone passes for any value, since it shows no digit that could be wrong.
    if (shown == value || shown == kEllipsis) {
        return true;
    }
    const double whole = numberOf(value, separator);
    const qsizetype at = shown.indexOf(kEllipsis);
    if (std::isnan(whole)) {
        // The ellipsis must be the last character with at least one before it: "Err…" passes for
        // "Error", "…" inside the text does not.
        return at >= 1 && at == shown.size() - 1 && value.startsWith(shown.left(at));
    }
    if (shown.count(kEllipsis) > 1) {
        return false;
    }
    if (at < 0) {
        const double written = numberOf(shown, separator);
        // Covers a value rewritten without loss, such as 1E+17 for 100000000000000000. The
        // equality is needed for infinities, whose difference is NaN.
        return written == whole || std::abs(written - whole) <= std::abs(whole) * 1e-14;
    }
    // "3.3…E+299": the digits "3.3", the exponent 299; "12345.6…": no exponent.
    const QString digits = shown.left(at);
    const QString tail = shown.mid(at + 1);
    static const QRegularExpression exponentForm(QStringLiteral("^E[+-][0-9]{2,3}$"));
    if (!tail.isEmpty() && !exponentForm.match(tail).hasMatch()) {
        return false;
    }
    const int exponent = tail.isEmpty() ? 0 : tail.mid(1).toInt();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    // A minus sign lost or gained fails here, because the range below compares magnitudes only.
    if (negative != (whole < 0)) {
        return false;
    }
    const QString unsignedDigits = negative ? digits.mid(1) : digits;
    const qsizetype point = unsignedDigits.indexOf(separator);
    const int decimals = point < 0 ? 0 : int(unsignedDigits.size() - point - 1);
    // No digit at all ("…E+299"): a mantissa from 1 up to 10.
    const double low = unsignedDigits.isEmpty()
                           ? std::pow(10.0, exponent)
                           : numberOf(unsignedDigits, separator) * std::pow(10.0, exponent);
    // One unit of the last digit shown: "3.3…E+299" has one decimal, so the step is 1e298 and the
    // value must lie from 3.3e299 up to 3.4e299. "12345.6…" has step 0.1. Without digits, 9 * low
    // takes "…E+299" from 1e299 up to 1e300.
    const double step = unsignedDigits.isEmpty() ? 9 * low : std::pow(10.0, exponent - decimals);
    const double magnitude = std::abs(whole);
    // low > 0 turns away "0.0…", which shows no leading digit, as well as NaN. The 1e-14 factors
    // absorb rounding in pow() and the product.
    return low > 0 && magnitude >= low * (1 - 1e-14) && magnitude < (low + step) * (1 + 1e-14);
}

// Returns at the first failure, and `shortened` is written only when everything holds, so callers
// must not read it after a failure. The named widgets must exist, as they are used without a null
// check.
QByteArray checkResult(const ui::frmSpell& window, const Result& result, QChar separator, bool* shortened)
{
    const QWidget* client = window.centralWidget();
    auto* label = child<ui::ResultLabel>(&window, result.name);
    const QString value = label->text();
    const QString shown = label->shownText();
    const QByteArray where =
        QByteArray(result.name) + " \"" + value.toUtf8() + "\" shown \"" + shown.toUtf8() + '"';
    if (!isWholeOrShortened(shown, value, separator)) {
        return where + ": not a fair shortening";
    }
    // A value shown whole must have an empty tooltip; only a shortened one repeats its text there.
    if (label->toolTip() != (shown == value ? QString() : value) || accessibleName(label) != value) {
        return where + ": tooltip or name not the whole value";
    }
    const int margin = velmora::twips::toPixels(120);
    const int end = result.neighbour != nullptr
                        ? client->findChild<QWidget*>(QLatin1String(result.neighbour))->x() - 1
                        : client->width() - margin;
    // A label without ink gives x() - 1, which lies inside any room.
    const int ink = label->x() + inkRight(label);
    if (label->x() + label->room() > end || ink > label->x() + label->room()) {
        return where + ": beyond its room";
    }
    if (result.unit != nullptr) {
        auto* unit = client->findChild<QLabel*>(QLatin1String(result.unit));
        // At least one blank column must separate ink and unit: with ink ending at 50, the unit
        // may start at 52 but not at 51.
        if (unit->x() <= ink + 1 || unit->geometry().right() > client->width() - margin) {
            return where + ": its unit at " + QByteArray::number(unit->x()) + ", ink ends at "
                   + QByteArray::number(ink);
        }
    } else if (label->geometry().right() > end) {
        // Only a label without a unit has its whole widget held to the end; before a unit, ink and
        // room alone count.
        return where + ": the label crosses the end of its room";
    }
    *shortened = shown != value;
    return {};
}

}  // namespace velmora::test
