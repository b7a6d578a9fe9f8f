// The main window, driven as a user drives it: start state, layout, accessibility
// and closing. The choices through the real menu actions, the keyboard and a screen
// reader are in test_frm_spell_choices.cpp; the menu's structure in
// test_frm_spell_menu.cpp; the entry fields' focus rules, failures and the decimal
// separator in test_frm_spell_entries.cpp.

#include "tests/ui/test_frm_spell.h"

#include <array>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tests/ui/row_mismatch.h"
#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_spell.h"

using velmora::test::accessibleName;
using velmora::test::child;
using velmora::test::label;
using velmora::test::rowMismatch;
using velmora::test::setEntries;
using velmora::ui::frmSpell;

void TestFrmSpell::startState()
{
    frmSpell window;
    window.show();
    // Waits for activation, not just exposure: a line edit does not report the keyboard focus
    // while its window is inactive, and the end of this test depends on that focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The frame arrives after show(); the outer size is corrected then.
    QTRY_COMPARE(window.frameGeometry().size(), QSize(342, 240));
    // The window is centred on the whole screen by its outer size, frame included. At 1920 x 1080
    // that gives ((1920 - 342) / 2, (1080 - 240) / 2) = (789, 420). The screen's own top left is
    // added because a second screen need not start at (0, 0).
    const QRect screen = window.screen()->geometry();
    QTRY_COMPARE(window.frameGeometry().topLeft(),
                 screen.topLeft() + QPoint((screen.width() - 342) / 2, (screen.height() - 240) / 2));

    const QString zero = QStringLiteral("0");
    // Both loops share one assertion among several fields, so the failure message has to carry the
    // field's name.
    for (const char* name : {"txtCircle", "txtCasts"}) {
        const QString text = child<QLineEdit>(&window, name)->text();
        QVERIFY2(text == zero, rowMismatch(name, text, zero).constData());
    }
    for (const char* name : {"lblMana", "lbl4Hours", "lblTotal", "lblLength"}) {
        QVERIFY2(label(window, name) == zero, rowMismatch(name, label(window, name), zero).constData());
    }
    QCOMPARE(label(window, "lblSpellName"), QStringLiteral("Spell Description"));

    auto* circle = child<QLineEdit>(&window, "txtCircle");
    // The entry must have the focus with its 0 selected. Unselected, the 0 would stay beside the
    // typed digits and leave 025 or 250.
    QTRY_VERIFY(circle->hasFocus());
    QCOMPARE(circle->selectedText(), QStringLiteral("0"));
    // The first keystroke replaces the 0.
    QTest::keyClicks(circle, QStringLiteral("25"));
    QCOMPARE(circle->text(), QStringLiteral("25"));
}

void TestFrmSpell::windowDecoration()
{
    // The window is not shown in this test, so the name, title, icon, flags and size limits have
    // to be in place once the constructor returns.
    frmSpell window;
    QCOMPARE(window.objectName(), QStringLiteral("frmSpell"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora"));
    QVERIFY(!window.windowIcon().isNull());
    // availableSizes() lists the sizes the icon really holds. Asking for a pixmap instead could
    // scale another size down and hide a missing one.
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

// Qt Test calls this first and then runs controlsAtDesignedPlaces() once per row. The values
// streamed into a row must follow the order and types of the addColumn() calls, and QFETCH finds
// them by the names given here.
void TestFrmSpell::controlsAtDesignedPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");  // empty for a control whose text varies
    QTest::addColumn<QRect>("designed");   // in twips
    QTest::addColumn<bool>("autoSize");

    struct Row {
        const char* name = nullptr;
        const char* caption = nullptr;
        // x, y, width and height, in the order of QRect's constructor.
        QRect designed;
        // True for a control that follows its text: its designed width is then an upper limit and
        // its designed height is not compared. False demands the designed size exactly.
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
        // The control's name doubles as the row's tag, so a failure says which control is out of
        // place.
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
    // A pixel is 15 twips at 96 dots per inch (1440 / 96). lblSpellName, at 120, 360 with a size
    // of 1665 x 555, becomes 8, 24 with 111 x 37. The values in the table are multiples of 15, so
    // the integer division loses nothing; a new row has to keep to that.
    const QRect expected(designed.left() / 15, designed.top() / 15, designed.width() / 15,
                         designed.height() / 15);

    // Places are relative to the client area below the menu bar.
    QCOMPARE(control->parentWidget(), window.centralWidget());
    QCOMPARE(control->pos(), expected.topLeft());
    if (!caption.isEmpty()) {
        // A row with a caption must name a QLabel, as the cast yields null for another kind of
        // widget.
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
    }
    if (autoSize) {
        // Sized to its text, and the text fits the width it was designed with.
        QCOMPARE(control->size(), control->sizeHint());
        // The size hint depends on the font in use, so no exact width can be demanded. Label1, for
        // example, may take up to 390 / 15 = 26 pixels; a wider font fails here.
        QVERIFY2(control->width() <= expected.width(),
                 qPrintable(
                     QStringLiteral("%1 px wide, designed %2").arg(control->width()).arg(expected.width())));
    } else {
        QCOMPARE(control->size(), expected.size());
    }
    // Every visible control lies inside the client area.
    QVERIFY(window.centralWidget()->rect().contains(control->geometry()));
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
        // Object name of the caption label that must be this control's one label.
        const char* labelledBy = nullptr;
        const char* atStart = nullptr;
        // Name expected after (307) at circle 20 and 3 casts. An entry keeps its name, as its
        // content is reported as its value; a result's name is the text it shows, so it changes.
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
        // A caption repeated as a description could be read out a second time, after the label
        // relation has already given it.
        QCOMPARE(accessible->text(QAccessible::Description), QString());
        // Asks for the objects that label this one. Exactly one is allowed, and it must be the
        // caption beside the control, not a unit such as "Minutes".
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), window.findChild<QObject*>(QLatin1String(c.labelledBy)));
    }
    setEntries(window, QStringLiteral("20"), QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    // A second pass over the same widgets catches a name that was set once at the start and does
    // not follow the text.
    for (const Case& c : cases) {
        QCOMPARE(accessibleName(window.findChild<QWidget*>(QLatin1String(c.name))),
                 QLatin1String(c.after307));
    }

    // The tree in order: each unit right after its value.
    QAccessibleInterface* client =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("frmSpellClient")));
    QStringList order;
    for (int i = 0; i < client->childCount(); ++i) {
        // Invisible children are left out, so that a hidden one between a value and its unit does
        // not break the neighbour check below.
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
    // A precondition: with this switched off, closing the window would not end the event loop, and
    // the test would run into the guard.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    // The close is queued so that it happens inside exec(). Closing before the loop runs would
    // quit nothing, and exec() would then wait for the guard.
    QTimer::singleShot(0, &window, &QWidget::close);
    // A guard, should the loop never end: exit(1) then fails the comparison below.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    // Quitting after the last window closes returns 0, which tells a normal end from the guard's
    // 1.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(lastClosed.count(), 1);
    // The window lives on the stack and outlasts its closing, so it can still be asked whether it
    // is hidden.
    QVERIFY(!window.isVisible());
}

// Defines main(), which creates the QApplication and runs the slots of the class, those defined in
// the other two sources included. It may therefore stand in just one of the three.
QTEST_MAIN(TestFrmSpell)
