// The main window's results at any length: a value too long for its designed width
// takes the free room of its row, moving its "Minutes"; one too long for that is
// shown shortened, never cut and never with a wrong magnitude; its whole text stays
// in text(), the tooltip and the accessible name. Selecting and copying them is in
// test_result_fit_selection.cpp.

#include "tests/ui/test_result_fit.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "tests/ui/expected_menu.h"
#include "tests/ui/result_fit_checks.h"
#include "tests/ui/window_lookup.h"
#include "ui/language/locale_separator.h"
#include "ui/numbers/number_elision.h"
#include "ui/numbers/result_label.h"
#include "ui/numbers/window_font.h"
#include "ui/windows/frm_spell.h"

using velmora::test::checkResult;
using velmora::test::child;
using velmora::test::isWholeOrShortened;
using velmora::test::kEllipsis;
using velmora::test::kResults;
using velmora::test::Result;
using velmora::ui::frmSpell;
using velmora::ui::ResultLabel;

void TestResultFit::elideNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("roomFor");  // the width given is this text's
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    const QString e = kEllipsis;
    // clang-format off
    QTest::newRow("58 in its own width -> 58")            << "58"      << "58"              << "." << "58";
    QTest::newRow("N/A in more room -> N/A")              << "N/A"     << "N/A  "           << "." << "N/A";
    QTest::newRow("Nicht zutreffend in Nicht… -> Nicht…") << "Nicht zutreffend" << "Nicht" + e << "," << "Nicht" + e;
    // A whole number never loses digits: "460…" would read as 460-odd.
    QTest::newRow("4600000 in 4.6E+06 -> 4.6E+06")        << "4600000" << "4.6E+06"         << "." << "4.6E+06";
    QTest::newRow("-4600000 in -4.6E+06 -> -4.6E+06")     << "-4600000" << "-4.6E+06"       << "." << "-4.6E+06";
    QTest::newRow("3334600000 in 3.33...E+09")            << "3334600000" << "3.33" + e + "E+09" << "."
                                                          << "3.33" + e + "E+09";
    QTest::newRow("4600000 in 460... -> ...")             << "4600000" << "460" + e         << "." << e;
    QTest::newRow("1.66666666666667E+16 keeps E+16")      << "1.66666666666667E+16" << "1.666" + e + "E+16" << "."
                                                          << "1.666" + e + "E+16";
    // The three digits of the exponent all stay.
    QTest::newRow("3.33333333333333E+299 -> 3.3...E+299") << "3.33333333333333E+299" << "3.3" + e + "E+299" << "."
                                                          << "3.3" + e + "E+299";
    QTest::newRow("3,33333333333333E+299 -> 3,3...E+299") << "3,33333333333333E+299" << "3,3" + e + "E+299" << ","
                                                          << "3,3" + e + "E+299";
    QTest::newRow("-2.85714285714286E+299 -> -2...E+299") << "-2.85714285714286E+299" << "-2" + e + "E+299" << "."
                                                          << "-2" + e + "E+299";
    QTest::newRow("-1.23456E-05 keeps E-05")              << "-1.23456E-05" << "-1.2" + e + "E-05" << "."
                                                          << "-1.2" + e + "E-05";
    // With no digit of the mantissa left, the exponent still says the magnitude.
    QTest::newRow("1E+300 in 1E+30 -> ...")               << "1E+300"  << "1E+30"           << "." << e;
    QTest::newRow("3.33333333333333E+299 in ...E+299")    << "3.33333333333333E+299" << e + "E+299" << "."
                                                          << e + "E+299";
    // A decimal number loses fraction digits only, and keeps a significant digit.
    QTest::newRow("12345.6789 in 12345.6... -> 12345.6...") << "12345.6789" << "12345.6" + e << "." << "12345.6" + e;
    QTest::newRow("0.000123456789 in 0.0001...")          << "0.000123456789" << "0.0001" + e << "." << "0.0001" + e;
    QTest::newRow("12345678.9 in 1.23...E+07")            << "12345678.9" << "1.23" + e + "E+07" << "."
                                                          << "1.23" + e + "E+07";
    QTest::newRow("12345678,9 in 1,23...E+07")            << "12345678,9" << "1,23" + e + "E+07" << ","
                                                          << "1,23" + e + "E+07";
    QTest::newRow("no room even for the ellipsis -> empty") << "12345" << ""                << "." << "";
    // clang-format on
}

void TestResultFit::elideNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, roomFor);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    const QFontMetrics metrics(velmora::ui::windowFont());
    const int width = qCeil(QFontMetricsF(metrics).horizontalAdvance(roomFor));
    const QString shown = velmora::ui::elideNumber(text, metrics, width, separator.front());
    QCOMPARE(shown, expected);
    QVERIFY(QFontMetricsF(metrics).horizontalAdvance(shown) <= width);
    QVERIFY2(shown.isEmpty() || isWholeOrShortened(shown, text, separator.front()), qPrintable(shown));
}

void TestResultFit::longResultsAreNeverCut_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<bool>("shortens");  // whether some result is shown shortened

    // clang-format off
    QTest::newRow("20, 3: everything fits")                   << "20"   << "3"        << false;
    // Up to 11 digits take the room of the total's row.
    QTest::newRow("100, 10000: totals of 6 and 7 digits")    << "100"  << "10000"    << false;
    QTest::newRow("100, 100000: totals of 7 and 8 digits")   << "100"  << "100000"   << false;
    QTest::newRow("1e17, 3: mana 1.66666666666667E+16")      << "1e17" << "3"        << true;
    QTest::newRow("-19.9999999999999, 3: long casts / 4 h")  << "-19.9999999999999" << "3" << true;
    QTest::newRow("1e15, 1e15: exponents everywhere")        << "1e15" << "1e15"     << true;
    QTest::newRow("-1e14, 0.000123: negative and small")     << "-1e14" << "0.000123" << true;
    QTest::newRow("1e300, 3: three-digit exponents")         << "1e300" << "3"       << true;
    // clang-format on
}

// For every item, every result is whole or fairly shortened, inside its room.
void TestResultFit::longResultsAreNeverCut()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(bool, shortens);
    // Under a comma locale the entries are typed with its mark.
    const char separator = velmora::ui::decimalSeparator(QLocale::system());
    circle.replace(QLatin1Char('.'), QLatin1Char(separator));
    casts.replace(QLatin1Char('.'), QLatin1Char(separator));

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);

    int shortened = 0;
    for (const auto& item : velmora::test::kExpectedItems) {
        try {
            (void)velmora::runCalculationCycle(velmora::spellRule(item.index), circle.toStdString(),
                                               casts.toStdString(), separator);
        } catch (const velmora::CalculationFailure&) {
            continue;  // a failure changes no result
        }
        window.findChild<QAction*>(QLatin1String(item.name))->trigger();
        for (const Result& result : kResults) {
            bool isShortened = false;
            const QByteArray failure = checkResult(window, result, QLatin1Char(separator), &isShortened);
            QVERIFY2(failure.isEmpty(), QByteArray(item.name) + " " + failure);
            shortened += isShortened ? 1 : 0;
        }
    }
    QCOMPARE(shortened > 0, shortens);
}

void TestResultFit::shownWithTheirMagnitude_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("value");  // '.' for the separator
    QTest::addColumn<QString>("shown");  // a pattern, '.' for the separator

    // clang-format off
    // Whole numbers take the room of their row, their "Minutes" moving right.
    QTest::newRow("100, 100000, (307): total 4600000 whole")
        << "100" << "100000" << "mnuBene" << "lblTotal" << "4600000" << "4600000";
    QTest::newRow("100000, 100000, (307): total 3334600000 whole")
        << "100000" << "100000" << "mnuBene" << "lblTotal" << "3334600000" << "3334600000";
    QTest::newRow("100000, 100000, (307): length 33346 whole")
        << "100000" << "100000" << "mnuBene" << "lblLength" << "33346" << "33346";
    QTest::newRow("1e15, 3, (307): total 1.00000000000004E+15 whole")
        << "1e15" << "3" << "mnuBene" << "lblTotal" << "1.00000000000004E+15" << "1.00000000000004E\\+15";
    // Too long even for the row: the exponent stays whole, a whole number takes one.
    QTest::newRow("1e15, 3, (307): length 333333333333346 -> 3.3...E+14")
        << "1e15" << "3" << "mnuBene" << "lblLength" << "333333333333346" << "3(\\.3+)?…E\\+14";
    QTest::newRow("1e15, 3, (307): mana 285714285714293 -> 2.857...E+14 or whole")
        << "1e15" << "3" << "mnuBene" << "lblMana" << "285714285714293" << "285714285714293|2\\.8[0-9]*…E\\+14";
    QTest::newRow("1e300, 3, (307): length 3.33333333333333E+299 -> 3.3...E+299")
        << "1e300" << "3" << "mnuBene" << "lblLength" << "3.33333333333333E+299" << "3(\\.3+)?…E\\+299";
    QTest::newRow("1e300, 3, (307): total 9.99999999999999E+299")
        << "1e300" << "3" << "mnuBene" << "lblTotal" << "9.99999999999999E+299" << "9\\.9+(…)?E\\+299";
    QTest::newRow("1e300, 3, (307): mana 2.85714285714286E+299 -> 2.8...E+299")
        << "1e300" << "3" << "mnuBene" << "lblMana" << "2.85714285714286E+299" << "2\\.8[0-9]*…E\\+299";
    QTest::newRow("1e300, 3, (120): mana 1.66666666666667E+299 -> 1.6...E+299")
        << "1e300" << "3" << "mnuLessShroud" << "lblMana" << "1.66666666666667E+299" << "1\\.6+…E\\+299";
    QTest::newRow("-1e300, 3, (307): length -3.33333333333333E+299 -> -3.3...E+299")
        << "-1e300" << "3" << "mnuBene" << "lblLength" << "-3.33333333333333E+299" << "-3(\\.3+)?…E\\+299";
    // clang-format on
}

// The cases, each in the result the user reads it in: the value whole in
// text(), the tooltip and the copy; the shown text as the pattern says.
void TestResultFit::shownWithTheirMagnitude()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(QString, item);
    QFETCH(QString, result);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    const QChar separator = QLatin1Char(velmora::ui::decimalSeparator(QLocale::system()));
    value.replace(QLatin1Char('.'), separator);
    shown.replace(QStringLiteral("\\."), QStringLiteral("\\") + separator);

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);
    window.findChild<QAction*>(item)->trigger();

    auto* label = child<ResultLabel>(&window, result.toLatin1().constData());
    QCOMPARE(label->text(), value);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(shown));
    QVERIFY2(pattern.match(label->shownText()).hasMatch(), qPrintable(label->shownText()));
    QCOMPARE(label->toolTip(), label->shownText() == value ? QString() : value);
    const Result& row = *std::find_if(kResults.begin(), kResults.end(),
                                      [&](const Result& r) { return result == QLatin1String(r.name); });
    bool shortened = false;
    const QByteArray failure = checkResult(window, row, separator, &shortened);
    QVERIFY2(failure.isEmpty(), failure.constData());

    // Copied through its context menu, the value is whole.
    QGuiApplication::clipboard()->clear();
    bool copied = false;
    QTimer::singleShot(0, label, [&copied] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->actions().front()->trigger();
            menu->close();
            copied = true;
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &event);
    QVERIFY(copied);
    QCOMPARE(QGuiApplication::clipboard()->text(), value);
}

// The description wraps in its fixed box: every row's fits in its lines.
void TestResultFit::descriptionsFitTheirLines()
{
    frmSpell window;
    auto* description = child<ResultLabel>(&window, "lblSpellName");
    for (const auto& item : velmora::test::kExpectedItems) {
        window.findChild<QAction*>(QLatin1String(item.name))->trigger();
        const QRect needed = description->fontMetrics().boundingRect(
            description->contentsRect(), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap),
            description->text());
        QVERIFY2(needed.height() <= description->contentsRect().height()
                     && needed.width() <= description->contentsRect().width(),
                 qPrintable(description->text()));
    }
}

// The entry fields' text lines up with the value row beside them (the length and
// its "Minutes", at the fields' top edge), as closely as the fields' frame allows.
void TestResultFit::entriesLineUpWithTheValueRow()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWidget* client = window.centralWidget();
    const int rowTop = child<QLabel>(&window, "lblLength")->y();
    for (const char* name : {"txtCircle", "txtCasts"}) {
        auto* field = child<QLineEdit>(&window, name);
        QCOMPARE(field->y(), rowTop);
        const int textTop =
            field->mapTo(client, field->inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft()).y();
        QVERIFY2(textTop >= rowTop && textTop <= rowTop + 3,
                 qPrintable(QStringLiteral("%1: text at %2, the row at %3")
                                .arg(QLatin1String(name))
                                .arg(textTop)
                                .arg(rowTop)));
    }
}

QTEST_MAIN(TestResultFit)
