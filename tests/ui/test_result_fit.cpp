// The main window's results at any length: a value too long for its room is shown
// shortened with an ellipsis and never cut, its whole text stays in text(), the
// tooltip and the accessible name, and it can be selected and copied without the
// labels looking or taking the focus differently.

#include <array>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "tests/ui/expected_menu.h"
#include "tests/ui/window_lookup.h"
#include "ui/frm_spell.h"
#include "ui/locale_separator.h"
#include "ui/number_elision.h"
#include "ui/result_label.h"
#include "ui/window_font.h"

using velmora::test::accessibleName;
using velmora::test::child;
using velmora::ui::frmSpell;
using velmora::ui::ResultLabel;

namespace {

const QString kEllipsis(QChar(0x2026));

// A result label and what stands to its right (null: the window's right margin).
struct Result {
    const char* name;
    const char* neighbour;
    bool fixedSize;
};
constexpr std::array<Result, 4> kResults{{
    {"lbl4Hours", "lblMana", false},
    {"lblTotal", "Label4", true},
    {"lblMana", nullptr, false},
    {"lblLength", "Label9", true},
}};

// Whether `shown` is `value` or a fair shortening of it: a beginning of it, the
// ellipsis, and perhaps an end of it (a number's exponent).
bool isWholeOrShortened(const QString& shown, const QString& value)
{
    if (shown == value) {
        return true;
    }
    const qsizetype at = shown.indexOf(kEllipsis);
    if (at < 1 || shown.count(kEllipsis) != 1) {
        return false;
    }
    const QString head = shown.left(at);
    const QString tail = shown.mid(at + 1);
    return value.startsWith(head) && value.endsWith(tail) && head.size() + tail.size() < value.size();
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

private slots:
    void elideNumber_data();
    void elideNumber();
    void longResultsAreNeverCut_data();
    void longResultsAreNeverCut();
    void descriptionsFitTheirLines();
    void selectableByMouseLookingTheSame();
    void contextMenuCopiesTheWholeValue();
    void entriesLineUpWithTheValueRow();
};

void TestResultFit::elideNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("roomFor");  // the width given is this text's
    QTest::addColumn<QString>("expected");

    const QString e = kEllipsis;
    // clang-format off
    QTest::newRow("58 in its own width -> 58")            << "58"      << "58"              << "58";
    QTest::newRow("N/A in more room -> N/A")              << "N/A"     << "N/A  "           << "N/A";
    QTest::newRow("4600000 in 460... -> 460...")          << "4600000" << "460" + e         << "460" + e;
    QTest::newRow("4600000 in 46... -> 46...")            << "4600000" << "46" + e          << "46" + e;
    QTest::newRow("1.66666666666667E+16 keeps E+16")      << "1.66666666666667E+16" << "1.666" + e + "E+16"
                                                          << "1.666" + e + "E+16";
    QTest::newRow("-1.23456E-05 keeps E-05")              << "-1.23456E-05" << "-1.2" + e + "E-05"
                                                          << "-1.2" + e + "E-05";
    // With no digit left before the exponent the exponent alone would mislead.
    QTest::newRow("1E+300 in 1E... -> 1E...")             << "1E+300"  << "1E" + e          << "1E" + e;
    QTest::newRow("no room even for the ellipsis -> empty") << "12345" << ""                << "";
    // clang-format on
}

void TestResultFit::elideNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, roomFor);
    QFETCH(QString, expected);

    const QFontMetrics metrics(velmora::ui::windowFont());
    const int width = qCeil(QFontMetricsF(metrics).horizontalAdvance(roomFor));
    const QString shown = velmora::ui::elideNumber(text, metrics, width);
    QCOMPARE(shown, expected);
    QVERIFY(QFontMetricsF(metrics).horizontalAdvance(shown) <= width);
}

void TestResultFit::longResultsAreNeverCut_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");

    // clang-format off
    QTest::newRow("20, 3: everything fits")                   << "20"   << "3";
    QTest::newRow("100, 10000: totals of 6 and 7 digits")    << "100"  << "10000";
    QTest::newRow("100, 100000: totals of 7 and 8 digits")   << "100"  << "100000";
    QTest::newRow("1e17, 3: mana 1.66666666666667E+16")      << "1e17" << "3";
    QTest::newRow("-19.9999999999999, 3: long casts / 4 h")  << "-19.9999999999999" << "3";
    QTest::newRow("1e15, 1e15: exponents everywhere")        << "1e15" << "1e15";
    QTest::newRow("-1e14, 0.000123: negative and small")     << "-1e14" << "0.000123";
    // clang-format on
}

// For every item: each result's text is the whole value, its painted text is the
// value or a fair shortening of it with the value as tooltip, and no ink crosses
// the end of its room, which lies before the neighbour or the window's margin.
void TestResultFit::longResultsAreNeverCut()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    // Under a comma locale the entries are typed with its mark.
    const char separator = velmora::ui::decimalSeparator(QLocale::system());
    circle.replace(QLatin1Char('.'), QLatin1Char(separator));
    casts.replace(QLatin1Char('.'), QLatin1Char(separator));

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);
    QWidget* client = window.centralWidget();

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
            auto* label = child<ResultLabel>(&window, result.name);
            const QString value = label->text();
            const QString shown = label->shownText();
            const QByteArray where = QByteArray(item.name) + " " + result.name + " \"" + value.toUtf8()
                                     + "\" shown \"" + shown.toUtf8() + '"';
            QVERIFY2(isWholeOrShortened(shown, value), where);
            QVERIFY2(label->toolTip() == (shown == value ? QString() : value), where);
            QVERIFY2(accessibleName(label) == value, where);

            const int end = result.neighbour != nullptr
                                ? client->findChild<QWidget*>(QLatin1String(result.neighbour))->x() - 1
                                : client->width() - 1;
            QVERIFY2(label->x() + label->room() <= end, where);
            QVERIFY2(label->x() + inkRight(label) <= label->x() + label->room(), where);
            // A label sized to its text ends with its room; a fixed one keeps its
            // designed size, and only its ink must stay in the room.
            QVERIFY2(result.fixedSize || label->geometry().right() <= end, where);
            shortened += shown == value ? 0 : 1;
        }
    }
    if (circle != QStringLiteral("20")) {
        QVERIFY(shortened > 0);
    } else {
        QCOMPARE(shortened, 0);
    }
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

// Selectable by mouse: the same pixels as plain text, no focus taken, and a drag
// selects.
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
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        const QImage selectable = label->grab().toImage();
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        QCOMPARE(label->grab().toImage(), selectable);
        label->setValue(label->text());  // selectable again, as the window makes it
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
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("100"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("100000"));
    child<QAction>(&window, "mnuBene")->trigger();
    auto* total = child<ResultLabel>(&window, "lblTotal");
    QCOMPARE(total->text(), QStringLiteral("4600000"));
    QVERIFY(total->shownText() != total->text());

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    const auto copyThroughMenu = [&](ResultLabel* label) {
        bool found = false;
        QTimer::singleShot(0, label, [&found] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr && !menu->actions().isEmpty()) {
                found = menu->actions().front()->text() == QStringLiteral("&Copy");
                menu->actions().front()->trigger();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        return found;
    };
    QVERIFY(copyThroughMenu(total));
    QCOMPARE(clipboard->text(), QStringLiteral("4600000"));

    auto* length = child<ResultLabel>(&window, "lblLength");
    length->setSelection(0, 1);
    QVERIFY(copyThroughMenu(length));
    QCOMPARE(clipboard->text(), length->text().left(1));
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
