/*
 * Reduces a locale's decimal point to one printable ASCII character, or the default.
 */
#include "ui/locale_separator.h"

#include <QLocale>
#include <QString>

#include "core/numeric_text.h"

namespace velmora::ui {

char decimalSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    // Arabic's U+066B lies above 0x7e and gives the default; the cast below would truncate it.
    if (point.size() != 1 || point.front().unicode() > 0x7e) {
        return kDefaultSeparator;
    }
    const char c = static_cast<char>(point.front().unicode());
    const bool usable = c > ' ' && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'e' && c != 'E';
    return usable ? c : kDefaultSeparator;
}

}  // namespace velmora::ui
