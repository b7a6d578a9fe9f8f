// The main window's menu bar and the whole Spells menu, against the expected
// menu: ten submenus and 48 items in order, with their names, captions, catalogue
// indices and access keys, the hidden 700s, mnuSpace and the About command.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/ui/expected_menu.h"
#include "tests/ui/expected_menu_rows.h"
#include "tests/ui/test_frm_spell.h"
#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::ui::frmSpell;

// Builds a new frmSpell in each case and reads its menus back as lists of actions, in order. The
// bar is checked against literals; the submenus under mnuSpellS and their items are checked
// against the expected tables. Each item row looks at one place only, so a separate count per
// submenu catches extra items. Only the access key case shows the window and sends keys.
void TestFrmSpell::menuBarEntries()
{
    frmSpell window;
    QMenuBar* bar = window.menuBar();
    QVERIFY(!bar->isNativeMenuBar());
    const QList<QAction*> entries = bar->actions();
    // A failed QCOMPARE returns from the case, so the indices 0 to 3 below stay in range.
    QCOMPARE(entries.size(), 4);

    QCOMPARE(entries[0]->objectName(), QStringLiteral("mnuSpellS"));
    QCOMPARE(entries[0]->text(), QStringLiteral("&Spells"));
    // Ties the entry to the menu found by name, the one the other cases look up.
    QCOMPARE(entries[0]->menu(), child<QMenu>(&window, "mnuSpellS"));

    QCOMPARE(entries[1]->objectName(), QStringLiteral("mnuCharacter"));
    QCOMPARE(entries[1]->text(), QStringLiteral("&Character"));
    QVERIFY(entries[1]->menu());

    QCOMPARE(entries[2]->objectName(), QStringLiteral("mnuSpace"));
    QVERIFY(entries[2]->text().isEmpty());
    QVERIFY(!entries[2]->isEnabled());
    QVERIFY(!entries[2]->menu());

    QCOMPARE(entries[3]->objectName(), QStringLiteral("mnuAbout"));
    QCOMPARE(entries[3]->text(), QStringLiteral("&About"));
    QVERIFY(entries[3]->isEnabled());
    QVERIFY(!entries[3]->menu());  // a command on the bar itself
}

void TestFrmSpell::submenusInOrder()
{
    frmSpell window;
    const QList<QAction*> entries = child<QMenu>(&window, "mnuSpellS")->actions();
    // Equal sizes let one index walk both lists.
    QCOMPARE(entries.size(), qsizetype(velmora::test::kExpectedSubmenus.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto& expected = velmora::test::kExpectedSubmenus[static_cast<std::size_t>(i)];
        QAction* entry = entries[i];
        QMenu* menu = entry->menu();
        // Has to come before the menu is dereferenced; the message names the missing submenu.
        QVERIFY2(menu, expected.name);
        QCOMPARE(menu->objectName(), QLatin1String(expected.name));
        QCOMPARE(entry->text(), QLatin1String(expected.caption));
        // The 700s are hidden and disabled: never drawn, their access key dead.
        QCOMPARE(entry->isVisible(), expected.shown);
        QCOMPARE(entry->isEnabled(), expected.shown);
    }
}

void TestFrmSpell::itemsInOrderWithIndices_data()
{
    velmora::test::addExpectedItemRows();
}

void TestFrmSpell::itemsInOrderWithIndices()
{
    // QFETCH finds a column by name and type, so these five must match what addExpectedItemRows
    // declares.
    QFETCH(QString, submenu);
    QFETCH(int, place);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, index);

    frmSpell window;
    auto* menu = window.findChild<QMenu*>(submenu);
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    // Places count from 0: in a submenu of five items, place 4 is the last and place 5 fails here
    // instead of indexing past the end.
    QVERIFY2(
        place < items.size(),
        qPrintable(QStringLiteral("%1 has %2 items, none at %3").arg(submenu).arg(items.size()).arg(place)));
    QAction* item = items[place];
    QCOMPARE(item->objectName(), name);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->data().toInt(), index);
    // This is the item's own flag, so it can be true although the window is never shown.
    QVERIFY(item->isVisible());
    QVERIFY(!item->menu());
}

// No submenu has an item more than the expected menu gives it.
void TestFrmSpell::submenusHoldTheirItemsOnly()
{
    frmSpell window;
    for (const auto& submenu : velmora::test::kExpectedSubmenus) {
        // A separator is an action too and would raise this count.
        const qsizetype built = child<QMenu>(&window, submenu.name)->actions().size();
        const qsizetype expected = velmora::test::itemsInSubmenu(submenu.name);
        QVERIFY2(built == expected, qPrintable(QStringLiteral("%1: %2 items, expected %3")
                                                   .arg(QLatin1String(submenu.name))
                                                   .arg(built)
                                                   .arg(expected)));
    }
}

// The submenus' access keys open them; the hidden 700s' key does nothing.
void TestFrmSpell::accessKeysOfTheSubmenus()
{
    frmSpell window;
    window.show();
    // Without an active window there may be no focus widget to take the key below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* spells = child<QMenu>(&window, "mnuSpellS");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), spells);

    QTest::keyClick(spells, Qt::Key_7);
    QCOMPARE(QApplication::activePopupWidget(), spells);
    // The 7 must neither replace the open popup nor show mnuSorc behind it.
    QVERIFY(!child<QMenu>(&window, "mnuSorc")->isVisible());

    // A working key in the same popup shows that the 7 was delivered and ignored.
    QTest::keyClick(spells, Qt::Key_9);
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(&window, "mnuWizard"));
    // Esc closes one level at a time: first mnuWizard, back to mnuSpellS, then that too.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), spells);
    QTest::keyClick(spells, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}
