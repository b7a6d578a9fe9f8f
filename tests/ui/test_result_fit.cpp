// The main window's results at any length: a value too long for its designed width
// takes the free room of its row, moving its "Minutes"; one too long for that is
// shown shortened, never cut and never with a wrong magnitude; its whole text stays
// in text(), the tooltip and the accessible name, and it can be selected and copied
// without the labels looking or taking the focus differently.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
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
#include "tests/ui/window_lookup.h"
#include "ui/language/language.h"
#include "ui/language/locale_separator.h"
#include "ui/numbers/number_elision.h"
#include "ui/numbers/result_label.h"
#include "ui/numbers/twips.h"
#include "ui/numbers/window_font.h"
#include "ui/windows/frm_spell.h"

using velmora::test::accessibleName;
using velmora::test::child;
using velmora::ui::frmSpell;
using velmora::ui::ResultLabel;

namespace {

const QString kEllipsis(QChar(0x2026));

// A result label, what stands to its right (null: the window's right margin) and
// the unit that follows it (null: none).
// The mouse comes onto the middle of `widget`: the Enter that Qt sends a widget
// when the pointer crosses into it (QTest::mouseMove moves the cursor, which the
// offscreen platform places wrongly when the screen is scaled).
void pointAt(QWidget* widget)
{
    const QPointF local = widget->rect().center();
    QEnterEvent enter(local, widget->window()->mapFromGlobal(widget->mapToGlobal(local)),
                      widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &enter);
}

struct Result {
    const char* name;
    const char* neighbour;
    const char* unit;
};
constexpr std::array<Result, 4> kResults{{
    {"lbl4Hours", "lblMana", nullptr},
    {"lblTotal", nullptr, "Label4"},
    {"lblMana", nullptr, nullptr},
    {"lblLength", nullptr, "Label9"},
}};

// A number text as the window writes it, read with '.' whatever the separator.
double numberOf(QString text, QChar separator)
{
    text.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

// Whether `shown` is `value` or a fair shortening of it. A text that is not a
// number may lose an end behind the ellipsis. A number may be written in exponent
// form and lose digits behind an ellipsis, but what it shows must be the value's
// leading digits at their places: the value lies between the digits shown and the
// digits shown plus one unit of the last of them, of the same sign.
bool isWholeOrShortened(const QString& shown, const QString& value, QChar separator)
{
    if (shown == value || shown == kEllipsis) {
        return true;
    }
    const double whole = numberOf(value, separator);
    const qsizetype at = shown.indexOf(kEllipsis);
    if (std::isnan(whole)) {
        return at >= 1 && at == shown.size() - 1 && value.startsWith(shown.left(at));
    }
    if (shown.count(kEllipsis) > 1) {
        return false;
    }
    if (at < 0) {
        const double written = numberOf(shown, separator);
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
    const double step = unsignedDigits.isEmpty() ? 9 * low : std::pow(10.0, exponent - decimals);
    const double magnitude = std::abs(whole);
    return low > 0 && magnitude >= low * (1 - 1e-14) && magnitude < (low + step) * (1 + 1e-14);
}

// The rightmost column of the label's image that differs from its background, in
// device-independent pixels from its left edge, or -1 for none.
int inkRight(QWidget* label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label->palette().color(label->backgroundRole()).rgb() | 0xff000000U;
    const qreal ratio = image.devicePixelRatio();
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if ((image.pixel(x, y) | 0xff000000U) != background) {
                return int(x / ratio);
            }
        }
    }
    return -1;
}

}  // namespace

class TestResultFit : public QObject {
    Q_OBJECT
    std::unique_ptr<velmora::ui::UiLanguage> language_;

private slots:
    // Under a German UI language the windows are German, as the program makes them.
    void initTestCase() { language_ = std::make_unique<velmora::ui::UiLanguage>(QLocale::system()); }
    void elideNumber_data();
    void elideNumber();
    void longResultsAreNeverCut_data();
    void longResultsAreNeverCut();
    void shownWithTheirMagnitude_data();
    void shownWithTheirMagnitude();
    void descriptionsFitTheirLines();
    void selectableByMouseLookingTheSame();
    void contextMenuCopiesTheWholeValue();
    void dragFillsThePrimarySelection();
    void entriesLineUpWithTheValueRow();
};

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

// Where `label`'s value ends and what follows it in its row, for every result of
// the window: the value is whole or fairly shortened, the tooltip and accessible
// name hold it whole, and no ink crosses the end of its room; a unit after it
// stands a space after its ink, never left of its designed place and inside the
// window's margin.
QByteArray checkResult(const frmSpell& window, const Result& result, QChar separator, bool* shortened)
{
    const QWidget* client = window.centralWidget();
    auto* label = child<ResultLabel>(&window, result.name);
    const QString value = label->text();
    const QString shown = label->shownText();
    const QByteArray where =
        QByteArray(result.name) + " \"" + value.toUtf8() + "\" shown \"" + shown.toUtf8() + '"';
    if (!isWholeOrShortened(shown, value, separator)) {
        return where + ": not a fair shortening";
    }
    if (label->toolTip() != (shown == value ? QString() : value) || accessibleName(label) != value) {
        return where + ": tooltip or name not the whole value";
    }
    const int margin = velmora::twips::toPixels(120);
    const int end = result.neighbour != nullptr
                        ? client->findChild<QWidget*>(QLatin1String(result.neighbour))->x() - 1
                        : client->width() - margin;
    const int ink = label->x() + inkRight(label);
    if (label->x() + label->room() > end || ink > label->x() + label->room()) {
        return where + ": beyond its room";
    }
    if (result.unit != nullptr) {
        auto* unit = client->findChild<QLabel*>(QLatin1String(result.unit));
        if (unit->x() <= ink + 1 || unit->geometry().right() > client->width() - margin) {
            return where + ": its unit at " + QByteArray::number(unit->x()) + ", ink ends at "
                   + QByteArray::number(ink);
        }
    } else if (label->geometry().right() > end) {
        return where + ": the label crosses the end of its room";
    }
    *shortened = shown != value;
    return {};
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

// Selectable by mouse once the pointer is on it: the same pixels as plain text, no
// focus taken, and a drag selects.
void TestResultFit::selectableByMouseLookingTheSame()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("1000"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();

    for (const Result& result : kResults) {
        auto* label = child<ResultLabel>(&window, result.name);
        pointAt(label);
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        const QImage selectable = label->grab().toImage();
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        QCOMPARE(label->grab().toImage(), selectable);
        label->setValue(label->text());  // selectable again, as the window makes it
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    auto* mana = child<ResultLabel>(&window, "lblMana");
    QVERIFY(mana->text().size() >= 3);
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    QTRY_VERIFY(circle->hasFocus());
    const int middle = mana->height() / 2;
    QTest::mousePress(mana, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(mana, QPoint(mana->width() - 1, middle));
    QTest::mouseRelease(mana, Qt::LeftButton, {}, QPoint(mana->width() - 1, middle));
    QCOMPARE(mana->selectedText(), mana->text());
    QVERIFY(circle->hasFocus());
}

// The context menu's Copy puts the whole value on the clipboard, also when it is
// shown shortened, and the selection when there is one.
void TestResultFit::contextMenuCopiesTheWholeValue()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("1e15"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    auto* length = child<ResultLabel>(&window, "lblLength");
    QCOMPARE(length->text(), QStringLiteral("333333333333346"));
    QVERIFY(length->shownText() != length->text());

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    const auto copyThroughMenu = [&](ResultLabel* label) {
        bool found = false;
        QTimer::singleShot(0, label, [&found] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr && !menu->actions().isEmpty()) {
                found = menu->actions().front()->text() == ResultLabel::tr("&Copy");
                menu->actions().front()->trigger();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        return found;
    };
    QVERIFY(copyThroughMenu(length));
    QCOMPARE(clipboard->text(), QStringLiteral("333333333333346"));

    auto* total = child<ResultLabel>(&window, "lblTotal");
    QCOMPARE(total->shownText(), total->text());
    // A selection is made with the mouse, so the pointer is on the label first.
    pointAt(total);
    total->setSelection(0, 1);
    QVERIFY(copyThroughMenu(total));
    QCOMPARE(clipboard->text(), total->text().left(1));
}

// A value dragged over with the mouse goes into the X primary selection, also when
// the press is the first the label gets from the mouse. Offscreen there is no
// primary selection; ctest runs this on an X display too.
void TestResultFit::dragFillsThePrimarySelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("1000"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    clipboard->setText(QStringLiteral("selected elsewhere"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("selected elsewhere"));

    auto* mana = child<ResultLabel>(&window, "lblMana");
    QVERIFY(mana->text().size() >= 3);
    const int middle = mana->height() / 2;
    QTest::mousePress(mana, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(mana, QPoint(mana->width() - 1, middle));
    QTest::mouseRelease(mana, Qt::LeftButton, {}, QPoint(mana->width() - 1, middle));
    QCOMPARE(mana->selectedText(), mana->text());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), mana->text());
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
#include "test_result_fit.moc"
