// The main window's choices as a user makes them: through the real menu actions,
// every item showing its own row, through the keyboard and through a screen
// reader's action, and the entries typed after a choice changing nothing until the
// next.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "tests/ui/expected_menu.h"
#include "tests/ui/test_frm_spell.h"
#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::test::label;
using velmora::test::setEntries;
using velmora::ui::frmSpell;

// The first three columns are what the test puts in, the other five what the labels must then
// show. All are strings, so values streamed in the wrong order still compile and only fail in the
// comparison.
void TestFrmSpell::choiceThroughMenuAction_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("mana");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("per4Hours");
    // The total comes from the length before its fraction is dropped. For (307) at circle 20, ((20
    // - 7) * 20 + 900) / 60 = 19.33 shows as 19, but 3 casts give 58, not 57. At circle 0 the
    // length is 12.67, shown as 12, and 240 / 12.67 = 18.95 shows as 19.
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
    // 70 is again more than three times the shown length, 3 * 23 = 69.
    QTest::newRow("(303) Prayer Of Protection -> Prayer Of Warding")
        << "20" << "3" << "mnuPOW" << "(303) Prayer Of Warding" << "8" << "23" << "10" << "70";
    QTest::newRow("(911) Mass Blurs -> Blurs")
        << "20" << "3" << "mnuBlurs" << "(911) Blurs" << "11" << "24" << "10" << "72";
    // Only the capital of "Of" differs here, which the case-sensitive comparison of the
    // description notices.
    QTest::newRow("(1601) Mantle of Faith -> Mantle Of Faith")
        << "20" << "3" << "mnuMantle" << "(1601) Mantle Of Faith" << "1" << "20" << "12" << "60";
    // The casts per 4 hours can be a text instead of a number, while length and total are still
    // computed: 3 * 20 = 60.
    QTest::newRow("(1618) Guard the Meek -> Guard The Meek")
        << "20" << "3" << "mnuMeek" << "(1618) Guard The Meek" << "18" << "20" << "N/A" << "60";
    // clang-format on
}

// Drives one row through the window: entries first, then the action, then all five labels and both
// entries.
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
    // The name comes from the row, so a misspelt one ends the test here instead of calling
    // trigger() on a null pointer.
    QVERIFY(action);
    action->trigger();

    // Compared without waiting, so the choice has to fill the labels before trigger() returns.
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
        // The expected texts are computed by the core functions, not written out, so this test is
        // about item, index and label belonging together. Fixed numbers are in
        // choiceThroughMenuAction_data. The "20" and "3" must stay equal to the entries
        // everyItemShowsItsRow sets.
        const velmora::ResultTexts expected =
            velmora::runCalculationCycle(velmora::spellRule(item.index), "20", "3");
        // Gives for example "mnuBene: (307) Benediction -> 12 19 12 58", the numbers in the order
        // mana, length, casts per 4 hours, total.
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

    // The window is not shown here: setting the entries, triggering the action and reading the
    // labels all work without that.
    frmSpell window;
    setEntries(window, QStringLiteral("20"), QStringLiteral("3"));
    auto* action = window.findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();
    if (item == QLatin1String("mnuShadows")) {
        // Its submenu is never shown, so (712) is never chosen, whatever reaches it.
        QCOMPARE(label(window, "lblSpellName"), QStringLiteral("Spell Description"));
        // The texts computed for this row go unused; the labels must still read as they do at the
        // start.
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
    // Key input and focus depend on the window being active, not merely exposed.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    QTRY_VERIFY(circle->hasFocus());
    QTest::keyClicks(circle, QStringLiteral("20"));
    QTest::keyClick(circle, Qt::Key_Tab);
    // The 3 goes to whichever widget Tab has reached, so a wrong tab order shows up as wrong
    // results.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));

    // Alt+S opens Spells with its first submenu current; two down is the 300s.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // Each menu is waited for before the next key, because the keys go to whatever popup is active
    // at that moment and there may be none yet.
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(&window, "mnuSpellS"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(&window, "mnuCleric"));
    // Opened with the Right key, the submenu has its first item current, so one Down reaches the
    // second, (307).
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);

    QTRY_COMPARE(label(window, "lblSpellName"), QStringLiteral("(307) Benediction"));
    // Only the description is waited for; the other labels must have been filled together with it.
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
    // Reaches the item by keys as far as the open submenu, then presses it only through the
    // accessibility interface.
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    setEntries(window, QStringLiteral("20"), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The digit is the access key of the 300s submenu and opens it without any arrow keys.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_3);
    auto* cleric = child<QMenu>(&window, "mnuCleric");
    QTRY_COMPARE(QApplication::activePopupWidget(), cleric);

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(cleric);
    QVERIFY(menu);
    QAccessibleInterface* item = nullptr;
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i) {
        // The names are collected so that a failed search can report what the menu did offer. The
        // match is on the full accessible name, index included.
        names << menu->child(i)->text(QAccessible::Name);
        if (names.back() == QStringLiteral("(307) Benediction")) {
            item = menu->child(i);
        }
    }
    QVERIFY2(item, qPrintable(QStringLiteral("no item named (307) Benediction among: ")
                              + names.join(QStringLiteral("; "))));
    // An item without an action interface could not be pressed by a screen reader, and the next
    // line would use a null pointer.
    QVERIFY(item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QTRY_COMPARE(label(window, "lblSpellName"), QStringLiteral("(307) Benediction"));
    QCOMPARE(label(window, "lblTotal"), QStringLiteral("58"));
    // The closing of the menus is waited for separately, as the labels may change before the
    // popups are gone.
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
    // Without this the typed 40 would be added to the 20 instead of replacing it.
    circle->selectAll();
    QTest::keyClicks(circle, QStringLiteral("40"));
    // Nothing is selected here and setText() left the cursor at the end, so the 0 turns 3 into 30.
    // The key events go straight to the field without moving the focus, which would have selected
    // its text.
    QTest::keyClicks(child<QLineEdit>(&window, "txtCasts"), QStringLiteral("0"));
    // These are still the results for 20 and 3. Had the typing recomputed them, mana would read
    // 18, length 26 and total 780, as after the second choice below.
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
