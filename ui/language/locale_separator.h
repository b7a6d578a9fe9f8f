#pragma once
// The decimal separator that numbers are read and written with: the one of the
// user's regional settings, as long as the arithmetic can use it.

class QLocale;

namespace velmora::ui {

// The locale's decimal point when it is one ASCII character that cannot be part of
// a number otherwise (not a digit, a sign, a blank or the exponent letter E);
// otherwise the point. A locale whose separator is, say, the Arabic decimal
// separator reads and writes with the point, which its users type as well.
[[nodiscard]] char decimalSeparator(const QLocale& locale);

}  // namespace velmora::ui
