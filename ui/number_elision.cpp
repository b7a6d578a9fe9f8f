#include "ui/number_elision.h"

#include <QFontMetrics>
#include <QFontMetricsF>

namespace velmora::ui {

QString elideNumber(const QString& text, const QFontMetrics& metrics, int width)
{
    // Fractional widths throughout: QFontMetrics rounds each width to a whole
    // pixel and would let a text a fraction too wide pass as fitting.
    const QFontMetricsF exact(metrics);
    if (exact.horizontalAdvance(text) <= width) {
        return text;
    }
    // The written numbers carry an upper-case E only as the exponent letter.
    const qsizetype exponentAt = text.lastIndexOf(QLatin1Char('E'));
    if (exponentAt > 0) {
        const QString exponent = text.mid(exponentAt);
        const QString mantissa = exact.elidedText(text.left(exponentAt), Qt::ElideRight,
                                                  width - exact.horizontalAdvance(exponent));
        // At least one digit before the ellipsis, or the exponent says nothing.
        if (mantissa.size() > 1 && mantissa != text.left(exponentAt)) {
            return mantissa + exponent;
        }
    }
    return exact.elidedText(text, Qt::ElideRight, width);
}

}  // namespace velmora::ui
