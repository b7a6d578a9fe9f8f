// The main window, driven as a user drives it: start state, layout, choices
// through the real menu actions and the keyboard, accessibility and closing. The
// menu's structure is in test_frm_spell_menu.cpp; the entry fields' focus rules,
// failures and the decimal separator in test_frm_spell_entries.cpp.

#include "tests/ui/test_frm_spell.h"

#include <array>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "tests/ui/expected_menu.h"
#include "tests/ui/row_mismatch.h"
#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_spell.h"

using velmora::test::accessibleName;
using velmora::test::child;
using velmora::test::rowMismatch;
using velmora::ui::frmSpell;

namespace {

QString label(const frmSpell& window, const char* name)
{
    return child<QLabel>(&window, name)->text();
}

void setEntries(frmSpell& window, const QString& circle, const QString& casts)
{
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);
}

}  // namespace

void TestFrmSpell::startState()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The frame arrives after show(); the outer size is corrected then.
    QTRY_COMPARE(window.frameGeometry().size(), QSize(342, 240));
    const QRect screen = window.screen()->geometry();
    QTRY_COMPARE(window.frameGeometry().topLeft(),
                 screen.topLeft() + QPoint((screen.width() - 342) / 2, (screen.height() - 240) / 2));

    const QString zero = QStringLiteral("0");
    for (const char* name : {"txtCircle", "txtCasts"}) {
        const QString text = child<QLineEdit>(&window, name)->text();
        QVERIFY2(text == zero, rowMismatch(name, text, zero).constData());
    }
    for (const char* name : {"lblMana", "lbl4Hours", "lblTotal", "lblLength"}) {
        QVERIFY2(label(window, name) == zero, rowMismatch(name, label(window, name), zero).constData());
    }
    QCOMPARE(label(window, "lblSpellName"), QStringLiteral("Spell Description"));

    auto* circle = child<QLineEdit>(&window, "txtCircle");
    QTRY_VERIFY(circle->hasFocus());
    QCOMPARE(circle->selectedText(), QStringLiteral("0"));
    // The first keystroke replaces the 0.
    QTest::keyClicks(circle, QStringLiteral("25"));
    QCOMPARE(circle->text(), QStringLiteral("25"));
}

void TestFrmSpell::windowDecoration()
{
    frmSpell window;
    QCOMPARE(window.objectName(), QStringLiteral("frmSpell"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora"));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
    // Renderings for screens with two and three device pixels per pixel as well.
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(64, 64)));
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(96, 96)));

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A fixed border: the user cannot resize it.
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TestFrmSpell::controlsAtDesignedPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");  // empty for a control whose text varies
    QTest::addColumn<QRect>("designed");   // in twips
    QTest::addColumn<bool>("autoSize");

    struct Row {
        const char* name = nullptr;
        const char* caption = nullptr;
        QRect designed;
        bool autoSize = false;
    };
    // clang-format off
    const std::array<Row, 16> rows{{
        {"Label1",       "Spell:",           {120,  0,    390,  195}, true},
        {"lblSpellName", "",                 {120,  360,  1665, 555}, false},
        {"Label2",       "Circle Level:",    {120,  1080, 870,  195}, true},
        {"txtCircle",    "",                 {120,  1440, 1455, 495}, false},
        {"Label5",       "Casts / 4 Hours:", {1920, 0,    1155, 195}, true},
        {"lbl4Hours",    "",                 {1920, 360,  555,  195}, true},
        {"Label3",       "Casts:",           {1920, 1080, 435,  195}, true},
        {"txtCasts",     "",                 {1920, 1440, 1455, 495}, false},
        {"Label6",       "Total Time:",      {1920, 2160, 795,  195}, true},
        {"lblTotal",     "",                 {1920, 2520, 525,  195}, false},
        {"Label4",       "Minutes",          {2400, 2520, 555,  195}, true},
        {"Label8",       "Mana / Cast:",     {3600, 0,    930,  195}, true},
        {"lblMana",      "",                 {3600, 360,  1050, 195}, true},
        {"Label7",       "Length / Cast:",   {3600, 1080, 1020, 195}, true},
        {"lblLength",    "",                 {3600, 1440, 525,  195}, false},
        {"Label9",       "Minutes",          {4080, 1440, 555,  195}, true},
    }};
    // clang-format on
    for (const Row& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.caption)
                                << row.designed << row.autoSize;
    }
}

void TestFrmSpell::controlsAtDesignedPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, designed);
    QFETCH(bool, autoSize);

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    QVERIFY(control->isVisible());
    const QRect expected(designed.left() / 15, designed.top() / 15, designed.width() / 15,
                         designed.height() / 15);

    // Places are relative to the client area below the menu bar.
    QCOMPARE(control->parentWidget(), window.centralWidget());
    QCOMPARE(control->pos(), expected.topLeft());
    if (!caption.isEmpty()) {
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
    }
    if (autoSize) {
        // Sized to its text, and the text fits the width it was designed with.
        QCOMPARE(control->size(), control->sizeHint());
        QVERIFY2(control->width() <= expected.width(),
                 qPrintable(
                     QStringLiteral("%1 px wide, designed %2").arg(control->width()).arg(expected.width())));
    } else {
        QCOMPARE(control->size(), expected.size());
    }
    // Every visible control lies inside the client area.
    QVERIFY(window.centralWidget()->rect().contains(control->geometry()));
}

void TestFrmSpell::choiceThroughMenuAction_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("mana");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("per4Hours");
    QTest::addColumn<QString>("total");

    // clang-format off
    QTest::newRow("20, 3, (307) -> 12 19 12 58")
        << "20" << "3" << "mnuBene" << "(307) Benediction" << "12" << "19" << "12" << "58";
    // Right after start, without typing: the entries read 0.
    QTest::newRow("0, 0, (307) -> 7 12 19 0")
        << "0" << "0" << "mnuBene" << "(307) Benediction" << "7" << "12" << "19" << "0";
    // The five rows whose description is not their menu caption.
    QTest::newRow("(104) Disease Resist -> Resist Disease")
        << "20" << "3" << "mnuDisResist" << "(104) Resist Disease" << "4" << "39" << "6" << "117";
    QTest::newRow("(303) Prayer Of Protection -> Prayer Of Warding")
        << "20" << "3" << "mnuPOW" << "(303) Prayer Of Warding" << "8" << "23" << "10" << "70";
    QTest::newRow("(911) Mass Blurs -> Blurs")
        << "20" << "3" << "mnuBlurs" << "(911) Blurs" << "11" << "24" << "10" << "72";
    QTest::newRow("(1601) Mantle of Faith -> Mantle Of Faith")
        << "20" << "3" << "mnuMantle" << "(1601) Mantle Of Faith" << "1" << "20" << "12" << "60";
    QTest::newRow("(1618) Guard the Meek -> Guard The Meek")
        << "20" << "3" << "mnuMeek" << "(1618) Guard The Meek" << "18" << "20" << "N/A" << "60";
    // clang-format on
}

void TestFrmSpell::choiceThroughMenuAction()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(QString, item);
    QFETCH(QString, description);
    QFETCH(QString, mana);
    QFETCH(QString, length);
    QFETCH(QString, per4Hours);
    QFETCH(QString, total);

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setEntries(window, circle, casts);
    auto* action = window.findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(label(window, "lblSpellName"), description);
    QCOMPARE(label(window, "lblMana"), mana);
    QCOMPARE(label(window, "lblLength"), length);
    QCOMPARE(label(window, "lbl4Hours"), per4Hours);
    QCOMPARE(label(window, "lblTotal"), total);
    // The entries are read, never written.
    QCOMPARE(child<QLineEdit>(&window, "txtCircle")->text(), circle);
    QCOMPARE(child<QLineEdit>(&window, "txtCasts")->text(), casts);
}

// Each item computes the row of its own index and puts each text in its own field.
// A row is named for the item and the texts it must show, at circle 20 and 3 casts.
void TestFrmSpell::everyItemShowsItsRow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("mana");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("per4Hours");
    QTest::addColumn<QString>("total");

    for (const auto& item : velmora::test::kExpectedItems) {
        const velmora::ResultTexts expected =
            velmora::runCalculationCycle(velmora::spellRule(item.index), "20", "3");
        const QByteArray row = QByteArray(item.name) + ": " + QByteArray::fromStdString(expected.description)
                               + " -> " + QByteArray::fromStdString(expected.mana) + " "
                               + QByteArray::fromStdString(expected.length) + " "
                               + QByteArray::fromStdString(expected.castsPer4Hours) + " "
                               + QByteArray::fromStdString(expected.total);
        QTest::newRow(row.constData())
            << QString::fromLatin1(item.name) << QString::fromStdString(expected.description)
            << QString::fromStdString(expected.mana) << QString::fromStdString(expected.length)
            << QString::fromStdString(expected.castsPer4Hours) << QString::fromStdString(expected.total);
    }
}

void TestFrmSpell::everyItemShowsItsRow()
{
    QFETCH(QString, item);
    QFETCH(QString, description);
    QFETCH(QString, mana);
    QFETCH(QString, length);
    QFETCH(QString, per4Hours);
    QFETCH(QString, total);

    frmSpell window;
    setEntries(window, QStringLiteral("20"), QStringLiteral("3"));
    auto* action = window.findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();
    if (item == QLatin1String("mnuShadows")) {
        // Its submenu is never shown, so (712) is never chosen, whatever reaches it.
        QCOMPARE(label(window, "lblSpellName"), QStringLiteral("Spell Description"));
        QCOMPARE(label(window, "lblMana"), QStringLiteral("0"));
        return;
    }
    QCOMPARE(label(window, "lblSpellName"), description);
    QCOMPARE(label(window, "lblMana"), mana);
    QCOMPARE(label(window, "lblLength"), length);
    QCOMPARE(label(window, "lbl4Hours"), per4Hours);
    QCOMPARE(label(window, "lblTotal"), total);
}

void TestFrmSpell::choiceThroughKeyboard()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    QTRY_VERIFY(circle->hasFocus());
    QTest::keyClicks(circle, QStringLiteral("20"));
    QTest::keyClick(circle, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));

    // Alt+S opens Spells with its first submenu current; two down is the 300s.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(&window, "mnuSpellS"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(&window, "mnuCleric"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);

    QTRY_COMPARE(label(window, "lblSpellName"), QStringLiteral("(307) Benediction"));
    QCOMPARE(label(window, "lblMana"), QStringLiteral("12"));
    QCOMPARE(label(window, "lblLength"), QStringLiteral("19"));
    QCOMPARE(label(window, "lbl4Hours"), QStringLiteral("12"));
    QCOMPARE(label(window, "lblTotal"), QStringLiteral("58"));
    QVERIFY(!QApplication::activePopupWidget());
}

// A screen reader presses a menu item through its accessible action, which
// triggers the action with the menus open: the choice closes them.
void TestFrmSpell::choiceThroughAccessibleAction()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    setEntries(window, QStringLiteral("20"), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_3);
    auto* cleric = child<QMenu>(&window, "mnuCleric");
    QTRY_COMPARE(QApplication::activePopupWidget(), cleric);

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(cleric);
    QVERIFY(menu);
    QAccessibleInterface* item = nullptr;
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i) {
        names << menu->child(i)->text(QAccessible::Name);
        if (names.back() == QStringLiteral("(307) Benediction")) {
            item = menu->child(i);
        }
    }
    QVERIFY2(item, qPrintable(QStringLiteral("no item named (307) Benediction among: ")
                              + names.join(QStringLiteral("; "))));
    QVERIFY(item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QTRY_COMPARE(label(window, "lblSpellName"), QStringLiteral("(307) Benediction"));
    QCOMPARE(label(window, "lblTotal"), QStringLiteral("58"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!cleric->isVisible());
    QVERIFY(!child<QMenu>(&window, "mnuSpellS")->isVisible());
}

void TestFrmSpell::typingAfterChoiceChangesNothing()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setEntries(window, QStringLiteral("20"), QStringLiteral("3"));
    auto* bene = child<QAction>(&window, "mnuBene");
    bene->trigger();

    auto* circle = child<QLineEdit>(&window, "txtCircle");
    circle->selectAll();
    QTest::keyClicks(circle, QStringLiteral("40"));
    QTest::keyClicks(child<QLineEdit>(&window, "txtCasts"), QStringLiteral("0"));
    QCOMPARE(label(window, "lblMana"), QStringLiteral("12"));
    QCOMPARE(label(window, "lblLength"), QStringLiteral("19"));
    QCOMPARE(label(window, "lbl4Hours"), QStringLiteral("12"));
    QCOMPARE(label(window, "lblTotal"), QStringLiteral("58"));

    // Choosing the same item again computes with the entries as they are now.
    bene->trigger();
    QCOMPARE(label(window, "lblMana"), QStringLiteral("18"));    // 40 / 3.5 + 7 = 18.43
    QCOMPARE(label(window, "lblLength"), QStringLiteral("26"));  // (33 * 20 + 900) / 60 = 26
    QCOMPARE(label(window, "lblTotal"), QStringLiteral("780"));  // 30 casts
}

// A screen reader reading the window in order hears each caption, then its value
// (with the "Minutes" after it), and nothing twice: a result is named by its value
// alone and labelled by its caption.
void TestFrmSpell::accessibleNamesAreValuesLabelledByCaptions()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Case {
        const char* name = nullptr;
        const char* labelledBy = nullptr;
        const char* atStart = nullptr;
        const char* after307 = nullptr;
    };
    // clang-format off
    const std::array<Case, 7> cases{{
        {"txtCircle",    "Label2", "Circle Level",      "Circle Level"},
        {"txtCasts",     "Label3", "Casts",             "Casts"},
        {"lblSpellName", "Label1", "Spell Description", "(307) Benediction"},
        {"lblMana",      "Label8", "0",                 "12"},
        {"lblLength",    "Label7", "0",                 "19"},
        {"lbl4Hours",    "Label5", "0",                 "12"},
        {"lblTotal",     "Label6", "0",                 "58"},
    }};
    // clang-format on
    for (const Case& c : cases) {
        auto* widget = window.findChild<QWidget*>(QLatin1String(c.name));
        QCOMPARE(accessibleName(widget), QLatin1String(c.atStart));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(accessible->text(QAccessible::Description), QString());
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), window.findChild<QObject*>(QLatin1String(c.labelledBy)));
    }
    setEntries(window, QStringLiteral("20"), QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    for (const Case& c : cases) {
        QCOMPARE(accessibleName(window.findChild<QWidget*>(QLatin1String(c.name))),
                 QLatin1String(c.after307));
    }

    // The tree in order: each unit right after its value.
    QAccessibleInterface* client =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("frmSpellClient")));
    QStringList order;
    for (int i = 0; i < client->childCount(); ++i) {
        if (!client->child(i)->state().invisible) {
            order << client->child(i)->object()->objectName();
        }
    }
    QVERIFY2(order.indexOf(QStringLiteral("Label4")) == order.indexOf(QStringLiteral("lblTotal")) + 1,
             qPrintable(order.join(QLatin1Char(' '))));
    QVERIFY2(order.indexOf(QStringLiteral("Label9")) == order.indexOf(QStringLiteral("lblLength")) + 1,
             qPrintable(order.join(QLatin1Char(' '))));
}

void TestFrmSpell::closingEndsTheProgram()
{
    QVERIFY(QApplication::quitOnLastWindowClosed());
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    QTimer::singleShot(0, &window, &QWidget::close);
    // A guard, should the loop never end: exit(1) then fails the comparison below.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(lastClosed.count(), 1);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestFrmSpell)
