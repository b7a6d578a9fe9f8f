/*
 * Hands a locale's decimal point, as UTF-8, to the core, which settles the separator.
 */
#include "ui/language/locale_separator.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "core/numeric_text.h"

namespace velmora::ui {

char decimalSeparator(const QLocale& locale)
{
    // The view below borrows these bytes, so they must outlive the call.
    const QByteArray point = locale.decimalPoint().toUtf8();
    return separatorForDecimalPoint(
        std::string_view(point.constData(), static_cast<std::size_t>(point.size())));
}

}  // namespace velmora::ui
