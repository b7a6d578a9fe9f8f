// The conversions between the core's UTF-8 and Qt's strings: every byte of the
// given length and no more, characters beyond ASCII, and the typed text's leading
// U+FEFF that a failure message quotes and Qt's plain conversion would drop.

#include <string_view>

#include <QTest>

#include "ui/language/text_conversion.h"

using namespace std::string_view_literals;
using velmora::ui::fromUtf8;
using velmora::ui::fromUtf8KeepingBom;
using velmora::ui::utf8View;

class TestTextConversion : public QObject {
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void viewIsTheBytes();
};

void TestTextConversion::converts_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("plain");       // fromUtf8
    QTest::addColumn<QString>("keepingBom");  // fromUtf8KeepingBom

    QTest::newRow("ASCII") << QByteArray("(307) Benediction") << QStringLiteral("(307) Benediction")
                           << QStringLiteral("(307) Benediction");
    QTest::newRow("two-byte and three-byte characters")
        << QByteArray("Anzahl \xC3\xBC \xE2\x80\xAF") << QStringLiteral(u"Anzahl \u00FC \u202F")
        << QStringLiteral(u"Anzahl \u00FC \u202F");
    // A byte order mark in the middle is a character to either.
    QTest::newRow("U+FEFF inside") << QByteArray("2\xEF\xBB\xBF"
                                                 "0")
                                   << QStringLiteral(u"2\uFEFF0") << QStringLiteral(u"2\uFEFF0");
    // At the start, Qt's plain conversion takes it for a byte order mark.
    QTest::newRow("U+FEFF first") << QByteArray("\xEF\xBB\xBF"
                                                "20")
                                  << QStringLiteral("20") << QStringLiteral(u"\uFEFF20");
    QTest::newRow("U+FEFF alone") << QByteArray("\xEF\xBB\xBF") << QString() << QStringLiteral(u"\uFEFF");
    QTest::newRow("empty") << QByteArray() << QString() << QString();
}

void TestTextConversion::converts()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QString, plain);
    QFETCH(QString, keepingBom);
    // The view's end is the text's end, though the bytes go on after it.
    const QByteArray followed = utf8 + "XYZ";
    const std::string_view text(followed.constData(), static_cast<std::size_t>(utf8.size()));
    QCOMPARE(fromUtf8(text), plain);
    QCOMPARE(fromUtf8KeepingBom(text), keepingBom);
}

void TestTextConversion::viewIsTheBytes()
{
    const QByteArray bytes("a\0b\xC3\xBC", 5);
    const std::string_view view = utf8View(bytes);
    QCOMPARE(view.size(), std::size_t{5});
    QCOMPARE(view, "a\0b\xC3\xBC"sv);
    QCOMPARE(utf8View(QByteArray()).size(), std::size_t{0});
}

QTEST_GUILESS_MAIN(TestTextConversion)
#include "test_text_conversion.moc"
