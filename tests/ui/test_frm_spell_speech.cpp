// What the main window hands a screen reader and the keyboard: the result sentence
// after a choice, carried by the field that gets the focus back; the repeat and
// copy keys; the focus after About however it was opened; entries that cannot be
// chosen with the keys choosing nothing through their accessible action either;
// the entry fields read whole; and what About says of itself.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/window_lookup.h"
#include "ui/announcer.h"
#include "ui/frm_about.h"
#include "ui/frm_spell.h"

using velmora::test::child;
using velmora::ui::Announcer;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;

namespace {

const QString kBenediction =
    QStringLiteral("(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all");

// Before Qt 6.8 a sentence is carried by the focused field's description or by a
// notification shown for a moment; from 6.8 on it is an announcement event, which
// the offscreen platform does not deliver.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define SKIP_WITH_ANNOUNCEMENTS() QSKIP("Qt announces with QAccessibleAnnouncementEvent")
#else
#define SKIP_WITH_ANNOUNCEMENTS()
#endif

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Circle Level 20 and Casts 3, as a player types them, with the focus left in Casts.
QLineEdit* castsFocusedAt20And3(QWidget& window)
{
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    casts->setText(QStringLiteral("3"));
    casts->setFocus(Qt::TabFocusReason);
    return casts;
}

// Alt+S, 3 and down to (307), as a keyboard user chooses it.
void chooseBenediction(QWidget& window)
{
    QTRY_VERIFY(window.isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_3);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The offscreen platform does not hand the activation back after a popup, as a
    // window system does.
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

}  // namespace

class TestFrmSpellSpeech : public QObject {
    Q_OBJECT

private slots:
    void choiceIsCarriedByTheFocusedField();
    void choiceDescribesTheFieldAtOnce();
    void sameChoiceTwiceIsAnnouncedTwice();
    void descriptionLeavesWithTheFocus();
    void repeatKeySpeaksTheLastSentence();
    void copyKeyCopiesThePlainSentence();
    void keysBeforeAnyChoice();
    void entryContextMenuCopiesTheResult();
    void focusBackAfterAbout_data();
    void focusBackAfterAbout();
    void unreachableEntriesChooseNothing();
    void entryTextIsOneAttributeRun_data();
    void entryTextIsOneAttributeRun();
    void aboutDescribesItself();
    void menuBarGapIsASeparator();
};

void TestFrmSpellSpeech::choiceIsCarriedByTheFocusedField()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = castsFocusedAt20And3(window);
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), kBenediction);
    QTRY_VERIFY(casts->hasFocus());
    QCOMPARE(description(casts), kBenediction);
    QCOMPARE(description(circle), QString());
}

// Orca asks about the field as soon as the focus is back in it, which can be before
// this program's event loop turns again: a choice made while the field already has
// the focus must leave the sentence there before it returns.
void TestFrmSpellSpeech::choiceDescribesTheFieldAtOnce()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    QTRY_VERIFY(casts->hasFocus());

    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(description(casts), kBenediction);
}

// The same sentence again must still change the description, or nothing is sent.
void TestFrmSpellSpeech::sameChoiceTwiceIsAnnouncedTwice()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 1);
    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(announced.at(1).at(0).toString(), kBenediction);
    QCOMPARE(description(casts), kBenediction);
}

void TestFrmSpellSpeech::descriptionLeavesWithTheFocus()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    QTRY_VERIFY(circle->hasFocus());
    child<QAction>(&window, "mnuBene")->trigger();
    QTRY_VERIFY(!description(circle).isEmpty());

    QTest::keyClick(circle, Qt::Key_Tab);
    QTRY_VERIFY(child<QLineEdit>(&window, "txtCasts")->hasFocus());
    QCOMPARE(description(circle), QString());
    QCOMPARE(description(child<QLineEdit>(&window, "txtCasts")), QString());
}

void TestFrmSpellSpeech::repeatKeySpeaksTheLastSentence()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    child<QAction>(&window, "mnuBene")->trigger();
    QTRY_COMPARE(announced.count(), 1);

    // Twice: the second is the same sentence and must be spoken as well (the
    // desktop test hears it from Orca; the offscreen platform sends no events).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(announced.count(), 3);
    auto* notification = window.findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(notification);
    QCOMPARE(announced.at(1).at(0).toString(), kBenediction);
    QCOMPARE(announced.at(2).at(0).toString(), kBenediction);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notification);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), kBenediction);
    // Nothing a sighted user sees, and gone again until the next announcement.
    QCOMPARE(notification->size(), QSize(0, 0));
    QTRY_VERIFY(!notification->isVisible());
    // The repeat key changes nothing in the entries.
    QCOMPARE(child<QLineEdit>(&window, "txtCircle")->text(), QStringLiteral("20"));
}

void TestFrmSpellSpeech::copyKeyCopiesThePlainSentence()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), kBenediction);
    QTRY_VERIFY(!announced.isEmpty());
    QCOMPARE(announced.last().at(0).toString(), QStringLiteral("Copied: ") + kBenediction);
    // Ctrl+C stays the line edit's own copy of its selection.
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    circle->setFocus();
    circle->selectAll();
    QTest::keyClick(circle, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("20"));
}

// The entry fields' context menu keeps its standard entries and adds the copy.
void TestFrmSpellSpeech::entryContextMenuCopiesTheResult()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), casts->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(casts, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    QVERIFY2(texts.size() > 5, qPrintable(texts.join(QLatin1Char('|'))));  // Undo, Cut, Copy, Paste...
    QCOMPARE(texts.last(), QStringLiteral("Copy the last result"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    menu->actions().last()->trigger();
    menu->close();
    QCOMPARE(QApplication::clipboard()->text(), kBenediction);
    QCOMPARE(casts->text(), QStringLiteral("3"));
}

void TestFrmSpellSpeech::keysBeforeAnyChoice()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("No spell has been chosen yet."));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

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

frmAbout* openAbout(const QWidget& window)
{
    return window.findChild<frmAbout*>();
}

void TestFrmSpellSpeech::focusBackAfterAbout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    const QList<QKeyCombination> altA{Qt::ALT | Qt::Key_A};
    const QList<QKeyCombination> escRight{Qt::ALT | Qt::Key_S, QKeyCombination(Qt::Key_Escape),
                                          QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Return)};
    const QList<QKeyCombination> left{Qt::ALT | Qt::Key_S, QKeyCombination(Qt::Key_Left),
                                      QKeyCombination(Qt::Key_Return)};
    QTest::newRow("Casts, Alt+A -> Casts") << "txtCasts" << altA;
    QTest::newRow("Casts, Alt+S Esc Right Enter -> Casts") << "txtCasts" << escRight;
    QTest::newRow("Casts, Alt+S Left Enter -> Casts") << "txtCasts" << left;
    QTest::newRow("Circle, Alt+S Esc Right Enter -> Circle") << "txtCircle" << escRight;
}

// The menu bar keeps the keyboard when About opens from it; after About the user
// must be back in the field, typing into it.
void TestFrmSpellSpeech::focusBackAfterAbout()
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
void TestFrmSpellSpeech::unreachableEntriesChooseNothing()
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

void TestFrmSpellSpeech::entryTextIsOneAttributeRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("0 -> one run 0-1") << "0";
    QTest::newRow("20 -> one run 0-2") << "20";
    QTest::newRow("1e308 -> one run 0-5") << "1e308";
}

// Orca speaks a field run by run: a run that ends where it starts cut 20 to "2".
void TestFrmSpellSpeech::entryTextIsOneAttributeRun()
{
    QFETCH(QString, text);
    frmSpell window;
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    circle->setText(text);
    circle->selectAll();
    QAccessibleTextInterface* accessible = QAccessible::queryAccessibleInterface(circle)->textInterface();
    QVERIFY(accessible);
    QCOMPARE(accessible->characterCount(), text.size());
    QCOMPARE(accessible->text(0, accessible->characterCount()), text);
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(accessible->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
    }
    int start = -1;
    int end = -1;
    accessible->selection(0, &start, &end);
    QCOMPARE(accessible->selectionCount(), 1);
    QCOMPARE(end - start, text.size());
    int lineStart = -1;
    int lineEnd = -1;
    QCOMPARE(accessible->textAtOffset(text.size() - 1, QAccessible::LineBoundary, &lineStart, &lineEnd),
             text);
    QCOMPARE(QAccessible::queryAccessibleInterface(circle)->role(), QAccessible::EditableText);
    QVERIFY(QAccessible::queryAccessibleInterface(circle)->state().editable);
    QCOMPARE(QAccessible::queryAccessibleInterface(circle)->text(QAccessible::Name),
             QStringLiteral("Circle Level"));
    // Setting the text as a screen reader does.
    QAccessible::queryAccessibleInterface(circle)->editableTextInterface()->replaceText(
        0, static_cast<int>(text.size()), QStringLiteral("35"));
    QCOMPARE(circle->text(), QStringLiteral("35"));
}

// Orca reads an opening dialog's labels of three words or more, or, with none, its
// description: the version has two, so the description says it all.
void TestFrmSpellSpeech::aboutDescribesItself()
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

// The empty, disabled entry between Spells and About is a gap, not a nameless item.
void TestFrmSpellSpeech::menuBarGapIsASeparator()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
    QCOMPARE(bar->childCount(), 3);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Spells"));
    QCOMPARE(bar->child(1)->role(), QAccessible::Separator);
    QVERIFY(bar->child(1)->state().disabled);
    QCOMPARE(bar->child(1)->object(), window.findChild<QAction*>(QStringLiteral("mnuSpace")));
    QCOMPARE(bar->child(1)->parent()->object(), window.menuBar());
    QCOMPARE(bar->child(1)->rect().size(),
             window.menuBar()->actionGeometry(window.findChild<QAction*>(QStringLiteral("mnuSpace"))).size());
    QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("About"));
    QCOMPARE(bar->child(2)->role(), QAccessible::MenuItem);
}

QTEST_MAIN(TestFrmSpellSpeech)
#include "test_frm_spell_speech.moc"
