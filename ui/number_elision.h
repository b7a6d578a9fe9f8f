#pragma once
// Showing a result in less room than its text needs, without ever showing a wrong
// number. A text that does not fit loses characters where an ellipsis (…) says so;
// a number in exponent form keeps its exponent and loses digits of its mantissa
// instead, so that "1.66666666666667E+16" becomes "1.666666…E+16" and never reads
// as a number a million million times smaller.

#include <QString>

class QFontMetrics;

namespace velmora::ui {

// `text` as it fits in `width` pixels of `metrics`' font: the text itself when it
// fits, otherwise a beginning of it, the ellipsis and, for a number with an
// exponent, its whole exponent. Empty when not even the ellipsis fits.
[[nodiscard]] QString elideNumber(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace velmora::ui
