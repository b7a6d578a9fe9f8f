// The menu bar and About to the keyboard and a screen reader: the focus back in the
// field after About however it was opened, entries that cannot be chosen with the
// keys choosing nothing through their accessible action either, the gap before
// About, F10, and what About says of itself.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "spell_speech_test.h"
#include "state_folder_test.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using velmora::test::castsFocusedAt20And3;
using velmora::test::child;
using velmora::test::description;
using velmora::test::openAbout;
using velmora::test::StateFolderTest;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;

namespace {

QAccessibleInterface* accessibleItem(QWidget* menu, const QString& name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (accessible->child(i)->text(QAccessible::Name) == name) {
            return accessible->child(i);
        }
    }
    return nullptr;
}

void press(QAccessibleInterface* item)
{
    QVERIFY(item && item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class TestMenuBarSpeech : public StateFolderTest {
    Q_OBJECT

private slots:
    void focusBackAfterAbout_data();
    void focusBackAfterAbout();
    void unreachableEntriesChooseNothing();
    void aboutDescribesItself();
    void menuBarGapIsASeparator();
    void f10OpensTheSpellsMenu();
};

void TestMenuBarSpeech::focusBackAfterAbout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    const QList<QKeyCombination> altA{Qt::ALT | Qt::Key_A};
    // Right from Spells passes Character, then the gap, to About.
    const QList<QKeyCombination> escRight{Qt::ALT | Qt::Key_S, QKeyCombination(Qt::Key_Escape),
                                          QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Right),
                                          QKeyCombination(Qt::Key_Return)};
    const QList<QKeyCombination> left{Qt::ALT | Qt::Key_S, QKeyCombination(Qt::Key_Left),
                                      QKeyCombination(Qt::Key_Return)};
    QTest::newRow("Casts, Alt+A -> Casts") << "txtCasts" << altA;
    QTest::newRow("Casts, Alt+S Esc Right Right Enter -> Casts") << "txtCasts" << escRight;
    QTest::newRow("Casts, Alt+S Left Enter -> Casts") << "txtCasts" << left;
    QTest::newRow("Circle, Alt+S Esc Right Right Enter -> Circle") << "txtCircle" << escRight;
}

// The menu bar keeps the keyboard when About opens from it; after About the user
// must be back in the field, typing into it.
void TestMenuBarSpeech::focusBackAfterAbout()
{
    QFETCH(QString, field);
    QFETCH(QList<QKeyCombination>, keys);
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    auto* start = window.findChild<QLineEdit*>(field);
    start->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(start->hasFocus());

    for (QKeyCombination key : keys) {
        QWidget* target = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                       : QApplication::focusWidget();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    QTRY_VERIFY(openAbout(window) != nullptr);
    frmAbout* about = openAbout(window);
    QTRY_VERIFY(about->isVisible());
    QVERIFY(!window.isVisible());
    QTest::keyClick(about, Qt::Key_Return);
    QTRY_VERIFY(window.isVisible());
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_VERIFY(start->hasFocus());
    QCOMPARE(start->selectedText(), start->text());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(start->text(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!start->hasFocus());
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
}

// The hidden (712), a spell or About pressed while About hides the main window: a
// screen reader reaches them all, and none may do anything.
void TestMenuBarSpeech::unreachableEntriesChooseNothing()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    const QStringList before = velmora::test::fieldTexts(window);

    press(accessibleItem(child<QMenu>(&window, "mnuSorc"), QStringLiteral("(712) Cloak of Shadows")));
    QTest::qWait(50);
    QCOMPARE(velmora::test::fieldTexts(window), before);

    child<QAction>(&window, "mnuAbout")->trigger();
    QTRY_VERIFY(openAbout(window) != nullptr);
    QVERIFY(!window.isVisible());
    // About again, through the hidden main window's menu bar.
    press(accessibleItem(window.menuBar(), QStringLiteral("About")));
    QTest::qWait(50);
    QCOMPARE(window.findChildren<frmAbout*>().size(), 1);
    QVERIFY(!window.isVisible());
    // A spell, while About is open.
    press(accessibleItem(child<QMenu>(&window, "mnuCleric"), QStringLiteral("(307) Benediction")));
    QTest::qWait(50);
    QCOMPARE(velmora::test::fieldTexts(window), before);
    QVERIFY(!window.isVisible());

    openAbout(window)->accept();
    QTRY_VERIFY(window.isVisible());
    // Once About has closed, both work again.
    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(child<QLabel>(&window, "lblTotal")->text(), QStringLiteral("58"));
    child<QAction>(&window, "mnuAbout")->trigger();
    QTRY_VERIFY(openAbout(window) != nullptr);
    openAbout(window)->accept();
}

// Orca reads an opening dialog's labels of three words or more, or, with none, its
// description: the version has two, so the description says it all.
void TestMenuBarSpeech::aboutDescribesItself()
{
    QWidget owner;
    frmAbout about(&owner);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&about);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("About Velmora"));
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Velmora, Version 3.5.1. Helps to determine how long spells will last"));
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription"}) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(child<QLabel>(&about, name));
        QCOMPARE(label->relations(QAccessible::Labelled).size(), 1);
    }
    QVERIFY(!QAccessible::queryAccessibleInterface(child<QLabel>(&about, "picIcon"))
                 ->text(QAccessible::Name)
                 .isEmpty());
    QCOMPARE(
        QAccessible::queryAccessibleInterface(about.findChild<QWidget*>(QStringLiteral("Line1")))->role(),
        QAccessible::Separator);
}

// The empty, disabled entry between Character and About is a gap, not a nameless item.
void TestMenuBarSpeech::menuBarGapIsASeparator()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
    QCOMPARE(bar->childCount(), 4);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Spells"));
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Character"));
    QCOMPARE(bar->child(2)->role(), QAccessible::Separator);
    QVERIFY(bar->child(2)->state().disabled);
    QCOMPARE(bar->child(2)->object(), window.findChild<QAction*>(QStringLiteral("mnuSpace")));
    QCOMPARE(bar->child(2)->parent()->object(), window.menuBar());
    QCOMPARE(bar->child(2)->rect().size(),
             window.menuBar()->actionGeometry(window.findChild<QAction*>(QStringLiteral("mnuSpace"))).size());
    QCOMPARE(bar->child(3)->text(QAccessible::Name), QStringLiteral("About"));
    QCOMPARE(bar->child(3)->role(), QAccessible::MenuItem);
}

// F10 opens the Spells menu on its first entry, as Alt+S does, from either field;
// the keys then choose as usual.
void TestMenuBarSpeech::f10OpensTheSpellsMenu()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    QTRY_VERIFY(casts->hasFocus());
    QTest::keyClick(casts, Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* spells = child<QMenu>(&window, "mnuSpellS");
    QCOMPARE(QApplication::activePopupWidget(), spells);
    QVERIFY(spells->activeAction() != nullptr);
    QCOMPARE(spells->activeAction(), spells->actions().constFirst());
    QTest::keyClick(spells, Qt::Key_3);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(child<QLabel>(&window, "lblTotal")->text(), QStringLiteral("58"));
    QCOMPARE(child<QLabel>(&window, "lblSpellName")->text(), QStringLiteral("(307) Benediction"));

    // Esc closes it again and the field keeps its text.
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), spells);
    QTest::keyClick(spells, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(casts->text(), QStringLiteral("3"));
}

QTEST_MAIN(TestMenuBarSpeech)
#include "test_menu_bar_speech.moc"
