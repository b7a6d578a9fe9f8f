// What the main window hands a screen reader and the keyboard: the result sentence
// after a choice, carried by the field that gets the focus back; the repeat and
// copy keys; the focus after About however it was opened; entries that cannot be
// chosen with the keys choosing nothing through their accessible action either;
// the entry fields read whole; and what About says of itself.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/window_lookup.h"
#include "ui/speech/announcer.h"
#include "ui/speech/speech_events.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::ui::Announcer;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;
using velmora::ui::reachesScreenReader;

namespace {

const QString kBenediction =
    QStringLiteral("(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all");
const QString kEntriesChanged =
    QStringLiteral("The entries have changed since the last choice. Choose a spell again for their result.");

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

// Counts the events of one type that reach the object it filters.
class EventCounter : public QObject {
public:
    EventCounter(QEvent::Type type, int* count, QObject* parent) : QObject(parent), type_(type), count_(count)
    {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == type_) {
            ++*count_;
        }
        return false;
    }

private:
    QEvent::Type type_;
    int* count_;
};

class TestFrmSpellSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void choiceIsCarriedByTheFocusedField();
    void choiceDescribesTheFieldAtOnce();
    void sameChoiceTwiceIsAnnouncedTwice();
    void descriptionLeavesWithTheFocus();
    void repeatKeySpeaksTheLastSentence();
    void sentencesOfOneTurnAreShownTogether();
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
    void sentenceHoldsOnlyForItsEntries_data();
    void sentenceHoldsOnlyForItsEntries();
    void repeatAfterAFailureSaysTheFailure();
    void descriptionLeavesWhenTheWindowHides();
    void f10OpensTheSpellsMenu();
    void selectionIsSpokenOnlyAfterTheFocus();
    void childrenStayShownWhileTheirWindowHides();
    void eventsThatOnlyDelayTheNextWordsStayBack();

private:  // NOLINT(readability-redundant-access-specifiers): not a slot, which moc would run as a case
    QTemporaryDir stateHome_;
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
    // Two key presses are two turns of the event loop.
    auto* notification = window.findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(notification);
    auto* text = notification->findChild<QLabel*>(QStringLiteral("announcementText"));
    QVERIFY(text);
    int shows = 0;
    notification->installEventFilter(new EventCounter(QEvent::Show, &shows, &window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(shows, 1);
    QCOMPARE(text->text(), kBenediction);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(shows, 2);
    QTRY_COMPARE(announced.count(), 3);
    QCOMPARE(announced.at(1).at(0).toString(), kBenediction);
    QCOMPARE(announced.at(2).at(0).toString(), kBenediction);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notification);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    // The sentence is the text of a label inside the notification, which Orca reads
    // and keeps in its list of notifications; a name would be read but kept empty.
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->role(), QAccessible::StaticText);
    QCOMPARE(accessible->child(0)->text(QAccessible::Name), kBenediction);
    // Orca says "notification" before a notification's text unless it sits in a
    // status bar; the status bar itself is never reported as showing, so that flat
    // review does not read it.
    QCOMPARE(accessible->parent()->role(), QAccessible::StatusBar);
    QVERIFY(accessible->parent()->state().invisible);
    // Nothing a sighted user sees, and gone again until the next announcement.
    QCOMPARE(notification->size(), QSize(0, 0));
    QTRY_VERIFY(!notification->isVisible());
    // The repeat key changes nothing in the entries.
    QCOMPARE(child<QLineEdit>(&window, "txtCircle")->text(), QStringLiteral("20"));
}

// A state folder of this test's own: timers another test left running in the shared
// one would be said at start-up, with whatever this test hears next.
void TestFrmSpellSpeech::initTestCase()
{
    QVERIFY(stateHome_.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome_.path()));
}

// Orca reads a notification's text when it gets round to it, after the turn: each
// sentence of one turn is shown, in order, in one notification, once.
void TestFrmSpellSpeech::sentencesOfOneTurnAreShownTogether()
{
    QWidget window;
    auto* announcer = new Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* notification = window.findChild<QWidget*>(QStringLiteral("announcement"));
    auto* text = notification->findChild<QLabel*>(QStringLiteral("announcementText"));
    int shows = 0;
    notification->installEventFilter(new EventCounter(QEvent::Show, &shows, &window));
    announcer->now(QStringLiteral("2 timers kept from the last run."));
    announcer->now(QStringLiteral("(1619) Faith Shield: recast now, 9 minutes late"));
    announcer->now(QStringLiteral("(1619) Faith Shield: all casts ended, 9 minutes 54 seconds late"));
    QTRY_COMPARE(shows, 1);
    QCOMPARE(text->text(),
             QStringLiteral("2 timers kept from the last run. (1619) Faith Shield: recast now, 9 "
                            "minutes late. (1619) Faith Shield: all casts ended, 9 minutes 54 "
                            "seconds late"));
    QTRY_VERIFY(!notification->isVisible());
    QCOMPARE(shows, 1);
    // The next turn's sentence is shown alone.
    announcer->now(QStringLiteral("No timer is running."));
    QTRY_COMPARE(shows, 2);
    QCOMPARE(text->text(), QStringLiteral("No timer is running."));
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

// The empty, disabled entry between Character and About is a gap, not a nameless item.
void TestFrmSpellSpeech::menuBarGapIsASeparator()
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

void TestFrmSpellSpeech::sentenceHoldsOnlyForItsEntries_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<bool>("holds");
    QTest::newRow("20, 3 unchanged -> holds") << "20"
                                              << "3" << true;
    QTest::newRow("Casts 3 -> 35 -> stale") << "20"
                                            << "35" << false;
    QTest::newRow("Circle 20 -> 21 -> stale") << "21"
                                              << "3" << false;
    QTest::newRow("Casts cleared -> stale") << "20"
                                            << "" << false;
    QTest::newRow("Casts 3 -> 3.0, the same number -> stale") << "20"
                                                              << "3.0" << false;
}

// Typing into a field after a choice changes nothing shown (only a choice does),
// but nothing spoken may then pass the old result off as the new entries' one:
// not the field's description (read by focus and "where am I"), not the repeat
// key, not the copy key. Typed back to the texts it came from, it holds again.
void TestFrmSpellSpeech::sentenceHoldsOnlyForItsEntries()
{
    SKIP_WITH_ANNOUNCEMENTS();
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(bool, holds);
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* castsField = castsFocusedAt20And3(window);
    QTRY_VERIFY(castsField->hasFocus());
    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(description(castsField), kBenediction);

    // As typed: a key at a time would change the text several times.
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    castsField->selectAll();
    QTest::keyClicks(castsField, casts);
    if (casts.isEmpty()) {
        QTest::keyClick(castsField, Qt::Key_Backspace);
    }
    QCOMPARE(castsField->text(), casts);
    QCOMPARE(description(castsField), holds ? kBenediction : QString());

    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(castsField, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(castsField, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(announced.at(0).at(0).toString(), holds ? kBenediction : kEntriesChanged);
    QCOMPARE(announced.at(1).at(0).toString(),
             holds ? QStringLiteral("Copied: ") + kBenediction : kEntriesChanged);
    QCOMPARE(QApplication::clipboard()->text(), holds ? kBenediction : QStringLiteral("before"));
    // The window still shows the last results.
    QCOMPARE(child<QLabel>(&window, "lblTotal")->text(), QStringLiteral("58"));

    // Back to the texts the sentence came from.
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    castsField->setText(QStringLiteral("3"));
    QTest::keyClick(castsField, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(announced.count(), 3);
    QCOMPARE(announced.at(2).at(0).toString(), kBenediction);
}

// After a choice that could not be computed the repeat key says what went wrong,
// not the last result, which belongs to other entries; the copy key copies nothing.
void TestFrmSpellSpeech::repeatAfterAFailureSaysTheFailure()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    child<QAction>(&window, "mnuBene")->trigger();
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    circle->setText(QStringLiteral("abc"));
    child<QAction>(&window, "mnuBene")->trigger();
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
    QVERIFY(box != nullptr);
    QTRY_VERIFY(box->isVisible());
    const QString failure = box->text() + QLatin1Char(' ') + box->informativeText();
    QVERIFY2(failure.contains(QStringLiteral("\"abc\"")), qPrintable(failure));
    box->accept();
    QTRY_VERIFY(!box->isVisible());
    QTRY_VERIFY(circle->hasFocus());
    QCOMPARE(description(casts), QString());

    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(circle, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(circle, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(announced.at(0).at(0).toString(), failure);
    QCOMPARE(announced.at(1).at(0).toString(),
             QStringLiteral("The last choice could not be computed: nothing was copied."));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    // The failure holds only for its entries too.
    circle->setText(QStringLiteral("20"));
    QTest::keyClick(circle, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(announced.count(), 3);
    QCOMPARE(announced.at(2).at(0).toString(), kEntriesChanged);
}

// About hides the main window, and the focus goes to no widget at all: the field
// must get its own description back then too, or coming back from About (and every
// "where am I" after it) reads the old sentence.
void TestFrmSpellSpeech::descriptionLeavesWhenTheWindowHides()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    QTRY_VERIFY(casts->hasFocus());
    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(description(casts), kBenediction);

    QSignalSpy focusChanges(qApp, &QApplication::focusChanged);
    child<QAction>(&window, "mnuAbout")->trigger();
    QTRY_VERIFY(openAbout(window) != nullptr);
    QVERIFY(!window.isVisible());
    bool toNothing = false;
    for (const QList<QVariant>& change : focusChanges) {
        toNothing = toNothing
                    || (change.at(0).value<QWidget*>() == casts && change.at(1).value<QWidget*>() == nullptr);
    }
    QVERIFY2(toNothing, "the focus went from Casts to no widget");
    QCOMPARE(description(casts), QString());

    openAbout(window)->accept();
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_VERIFY(casts->hasFocus());
    QCOMPARE(description(casts), QString());
    // The repeat key still has it: the entries are those it came from.
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(casts, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), kBenediction);
}

// F10 opens the Spells menu on its first entry, as Alt+S does, from either field;
// the keys then choose as usual.
void TestFrmSpellSpeech::f10OpensTheSpellsMenu()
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

// A field's selection goes to the screen reader only once the field's focus has:
// Tab selects while the focus moves, and Orca would speak the selection, then the
// focus with the selection again.
void TestFrmSpellSpeech::selectionIsSpokenOnlyAfterTheFocus()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    QTRY_VERIFY(circle->hasFocus());
    const QAccessibleTextSelectionEvent castsSelection(casts, 0, 1);
    const QAccessibleTextSelectionEvent circleSelection(circle, 0, 1);

    // Before any focus event: the field that has the focus is not yet announced.
    QVERIFY(!reachesScreenReader(circleSelection));
    QAccessibleEvent circleFocus(circle, QAccessible::Focus);
    QVERIFY(reachesScreenReader(circleFocus));
    QVERIFY(reachesScreenReader(circleSelection));
    // Another field's selection, while it has no focus (the field left behind
    // dropping its selection): never.
    QVERIFY(!reachesScreenReader(castsSelection));

    casts->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(casts->hasFocus());
    // Focused, its focus event not yet sent: no.
    const QAccessibleEvent circleFocusAgain(circle, QAccessible::Focus);
    QVERIFY(reachesScreenReader(circleFocusAgain));
    QVERIFY(!reachesScreenReader(castsSelection));
    QAccessibleEvent castsFocus(casts, QAccessible::Focus);
    QVERIFY(reachesScreenReader(castsFocus));
    QVERIFY(reachesScreenReader(castsSelection));
    QVERIFY(!reachesScreenReader(circleSelection));
    // Everything else passes.
    const QAccessibleEvent castsName(casts, QAccessible::NameChanged);
    QVERIFY(reachesScreenReader(castsName));
}

// A child's "not showing" goes out only while its window is shown (a widget hidden
// on its own); the window hiding sends its own event alone.
void TestFrmSpellSpeech::childrenStayShownWhileTheirWindowHides()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* caption = child<QLabel>(&window, "Label5");
    const QAccessibleEvent captionHidden(caption, QAccessible::ObjectHide);
    const QAccessibleEvent windowHidden(&window, QAccessible::ObjectHide);
    QVERIFY(reachesScreenReader(captionHidden));
    window.hide();
    QVERIFY(!reachesScreenReader(captionHidden));
    QVERIFY(reachesScreenReader(windowHidden));
    const QAccessibleEvent captionShown(caption, QAccessible::ObjectShow);
    QVERIFY(reachesScreenReader(captionShown));
}

// What only keeps the screen reader busy before it reads what a key brought stays
// back: the events of a window being built before its first showing, a window's
// activation told again before it happens, and the selection events of a list
// whose one chosen row is the focused one. What it needs passes.
void TestFrmSpellSpeech::eventsThatOnlyDelayTheNextWordsStayBack()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* single = new QListView(&window);
    auto* several = new QListView(&window);
    QStringListModel rows(QStringList{QStringLiteral("one"), QStringLiteral("two")});
    single->setModel(&rows);
    several->setModel(&rows);
    several->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QAccessibleEvent named(field, QAccessible::NameChanged);
    const QAccessibleEvent windowNamed(&window, QAccessible::NameChanged);

    // Built, never shown: nothing of it goes out.
    QVERIFY(!reachesScreenReader(named));
    QVERIFY(!reachesScreenReader(windowNamed));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(reachesScreenReader(named));
    QVERIFY(reachesScreenReader(windowNamed));
    // Hidden again, it stays in the screen reader's tree: its changes go out.
    window.hide();
    QVERIFY(reachesScreenReader(named));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessible::State active;
    active.active = true;
    const QAccessibleStateChangeEvent windowActive(&window, active);
    QVERIFY(!reachesScreenReader(windowActive));
    QAccessible::State checked;
    checked.checked = true;
    const QAccessibleStateChangeEvent windowChecked(&window, checked);
    QVERIFY(reachesScreenReader(windowChecked));
    const QAccessibleStateChangeEvent fieldActive(field, active);
    QVERIFY(reachesScreenReader(fieldActive));

    for (const QAccessible::Event type : {QAccessible::SelectionAdd, QAccessible::SelectionRemove}) {
        QAccessibleEvent singleSelection(single, type);
        singleSelection.setChild(1);
        QVERIFY(!reachesScreenReader(singleSelection));
        QAccessibleEvent severalSelection(several, type);
        severalSelection.setChild(1);
        QVERIFY(reachesScreenReader(severalSelection));
    }
    QAccessibleEvent rowFocus(single, QAccessible::Focus);
    rowFocus.setChild(1);
    QVERIFY(reachesScreenReader(rowFocus));
}

QTEST_MAIN(TestFrmSpellSpeech)
#include "test_frm_spell_speech.moc"
