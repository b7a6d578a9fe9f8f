// The decimal separator that numbers are read and written with, for locales
// constructed here (no system locale needed): the locale's own mark where the
// arithmetic can use it, the point otherwise.

#include <QLocale>
#include <QTest>

#include "ui/language/locale_separator.h"

class TestLocaleSeparator : public QObject {
    Q_OBJECT

private slots:
    void separatorOfLocale_data();
    void separatorOfLocale();
};

void TestLocaleSeparator::separatorOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mark");  // the locale's decimal point, as Qt 6.4's CLDR data has it
    QTest::addColumn<char>("separator");

    const QString arabicMark(QChar(0x066B));  // U+066B ARABIC DECIMAL SEPARATOR
    // clang-format off
    QTest::newRow("de_DE: , -> ,") << "de_DE" << ","        << ',';
    QTest::newRow("en_US: . -> .") << "en_US" << "."        << '.';
    // The core reads ASCII digits only, and with those digits CLDR writes Arabic
    // and Persian numbers with the point. Taken as a char, U+066B would be its low
    // byte, the letter k.
    QTest::newRow("ar_EG: U+066B -> .") << "ar_EG" << arabicMark << '.';
    QTest::newRow("fa_IR: U+066B -> .") << "fa_IR" << arabicMark << '.';
    // An Arabic locale that writes ASCII digits keeps its comma.
    QTest::newRow("ar_MA: , -> ,") << "ar_MA" << ","        << ',';
    QTest::newRow("C: . -> .")     << "C"     << "."        << '.';
    // clang-format on
}

void TestLocaleSeparator::separatorOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, mark);
    QFETCH(char, separator);

    const QLocale qlocale(locale);
    QCOMPARE(qlocale.decimalPoint(), mark);
    QCOMPARE(velmora::ui::decimalSeparator(qlocale), separator);
}

QTEST_APPLESS_MAIN(TestLocaleSeparator)
#include "test_locale_separator.moc"
