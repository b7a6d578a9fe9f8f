#pragma once
// Showing a result in less room than its text needs, without ever showing a wrong
// number. A number that does not fit is never cut to fewer digits of the same
// places: "4600000" never becomes "460…", which reads as a number ten thousand
// times smaller. Instead, in this order, the first form that fits is shown:
//
//   - a decimal number loses digits of its fraction only, keeping its whole part,
//     its separator and a significant digit ("12345.6…", never "12345…" or
//     "0.000…");
//   - the number in exponent form, exactly ("4.6E+06" for 4600000), with the
//     exponent written as the program writes it (a sign, two digits at least);
//   - the exponent form with digits of its mantissa left out, the exponent whole
//     ("3.3…E+299", "3…E+299", then "…E+299");
//   - the ellipsis alone, which says only that there is more to read.
//
// A text that is not a number (a spell's name, "N/A") is cut at its end.

#include <QChar>
#include <QString>

class QFontMetrics;

namespace velmora::ui {

// `text` as it fits in `width` pixels of `metrics`' font: the text itself when it
// fits, otherwise the first of the forms above that fits. Empty when not even the
// ellipsis fits. `separator` is the decimal separator the number is written with.
[[nodiscard]] QString elideNumber(const QString& text, const QFontMetrics& metrics, int width,
                                  QChar separator = QLatin1Char('.'));

}  // namespace velmora::ui
