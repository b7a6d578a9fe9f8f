// The repeat and copy keys and the entry fields' copy: the last sentence spoken in a
// notification (the sentences of one turn together), copied as plain text, and
// neither while the entries are no longer the last choice's or it failed.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "spell_speech_test.h"
#include "state_folder_test.h"
#include "ui/speech/announcer.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using velmora::test::castsFocusedAt20And3;
using velmora::test::child;
using velmora::test::description;
using velmora::test::kBenediction;
using velmora::test::StateFolderTest;
using velmora::ui::Announcer;
using velmora::ui::frmSpell;

namespace {

const QString kEntriesChanged =
    QStringLiteral("The entries have changed since the last choice. Choose a spell again for their result.");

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

}  // namespace

class TestRepeatCopyKeys : public StateFolderTest {
    Q_OBJECT

private slots:
    void repeatKeySpeaksTheLastSentence();
    void sentencesOfOneTurnAreShownTogether();
    void copyKeyCopiesThePlainSentence();
    void keysBeforeAnyChoice();
    void entryContextMenuCopiesTheResult();
    void sentenceHoldsOnlyForItsEntries_data();
    void sentenceHoldsOnlyForItsEntries();
    void repeatAfterAFailureSaysTheFailure();
};

void TestRepeatCopyKeys::repeatKeySpeaksTheLastSentence()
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

// Orca reads a notification's text when it gets round to it, after the turn: each
// sentence of one turn is shown, in order, in one notification, once.
void TestRepeatCopyKeys::sentencesOfOneTurnAreShownTogether()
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

void TestRepeatCopyKeys::copyKeyCopiesThePlainSentence()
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

void TestRepeatCopyKeys::keysBeforeAnyChoice()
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

// The entry fields' context menu keeps its standard entries and adds the copy.
void TestRepeatCopyKeys::entryContextMenuCopiesTheResult()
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

void TestRepeatCopyKeys::sentenceHoldsOnlyForItsEntries_data()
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
void TestRepeatCopyKeys::sentenceHoldsOnlyForItsEntries()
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
void TestRepeatCopyKeys::repeatAfterAFailureSaysTheFailure()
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

QTEST_MAIN(TestRepeatCopyKeys)
#include "test_repeat_copy_keys.moc"
