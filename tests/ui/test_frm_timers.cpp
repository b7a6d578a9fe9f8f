// The Timers window: its list as shown and as a screen reader reads it, its keys
// and buttons, labels shown as typed, and the program ending with the main window
// while it is open. The clock is moved by hand.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "state_folder_test.h"
#include "test_keeper.h"
#include "ui/speech/announcer.h"
#include "ui/speech/speech_events.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/timer_keeper.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using namespace std::chrono_literals;
using velmora::test::benedictionForAnn;
using velmora::test::child;
using velmora::test::Keeper;
using velmora::test::kStart;
using velmora::test::StateFolderTest;
using velmora::ui::Announcer;
using velmora::ui::frmSpell;
using velmora::ui::frmTimers;
using velmora::ui::reachesScreenReader;
using velmora::ui::TimerId;
using velmora::ui::TimerState;
using velmora::ui::TrackRequest;

namespace {

QStringList rows(QListView* list, int role)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        texts << list->model()->index(row, 0).data(role).toString();
    }
    return texts;
}

}  // namespace

class TestFrmTimers : public StateFolderTest {
    Q_OBJECT

private slots:
    void timersWindowListsAndKeys();
    void comingDueKeepsTheChosenRow();
    void typedLabelIsText();
    void closingTheMainWindowEndsTheProgram();
};

void TestFrmTimers::timersWindowListsAndKeys()
{
    Keeper k(statePath());
    TrackRequest bob = benedictionForAnn();
    bob.label = QStringLiteral("Bob");
    bob.allCasts = 600;  // one cast's end is no sooner than all of them: no recast timer
    bob.perCast = 600;
    (void)k.keeper->track(benedictionForAnn());
    (void)k.keeper->track(bob);
    k.keeper->showTimersWindow();
    frmTimers* window = k.keeper->timersWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* list = child<QListView>(window, "lstTimers");
    QCOMPARE(rows(list, Qt::DisplayRole), (QStringList{
                                              "(307) Benediction for Bob: all casts end in 10:00",
                                              "(307) Benediction for Ann: recast 1 of 2 in 19:20",
                                              "(307) Benediction for Ann: all casts end in 58:00",
                                          }));
    // What a screen reader reads: the row, its times in words, as they are now.
    k.runTo(kStart + 5s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Timers"));
    QAccessibleInterface* first = accessible->child(0);
    QVERIFY(first != nullptr);
    QCOMPARE(first->text(QAccessible::Name),
             QStringLiteral("(307) Benediction for Bob: all casts end in 9 minutes 55 seconds"));
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(window->currentId(), TimerId{3});

    // A minute of ticks: the window repaints, nothing is said.
    QSignalSpy windowSpoken(window->announcer(), &Announcer::announced);
    QSignalSpy mainSpoken(k.announcer, &Announcer::announced);
    k.runTo(kStart + 65s);
    QCOMPARE(windowSpoken.count() + mainSpoken.count(), 0);
    QCOMPARE(rows(list, Qt::DisplayRole).at(0),
             QStringLiteral("(307) Benediction for Bob: all casts end in 8:55"));

    // Delete cancels; the cancelled timer goes last and stays chosen.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(k.keeper->timers().find(3)->state, TimerState::Cancelled);
    QCOMPARE(rows(list, Qt::DisplayRole).last(), QStringLiteral("(307) Benediction for Bob: cancelled"));
    QCOMPARE(window->currentId(), TimerId{3});
    QCOMPARE(windowSpoken.last().at(0).toString(),
             QStringLiteral("Cancelled: (307) Benediction for Bob, the end of all casts"));
    QCOMPARE(k.sink.withdrawn, QList<quint64>{3});
    QVERIFY(!child<QPushButton>(window, "cmdCancel")->isEnabled());
    QVERIFY(child<QPushButton>(window, "cmdDismiss")->isEnabled());
    // Ctrl+R starts it again from now: first once more.
    QTest::keyClick(list, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(k.keeper->timers().find(3)->state, TimerState::Running);
    QCOMPARE(rows(list, Qt::DisplayRole).at(0),
             QStringLiteral("(307) Benediction for Bob: all casts end in 10:00"));
    QCOMPARE(windowSpoken.last().at(0).toString(),
             QStringLiteral("Restarted: (307) Benediction for Bob: all casts end in 10 minutes"));

    // Ended: listed first until dismissed, then the next row is chosen.
    k.runTo(kStart + 665s);
    QCOMPARE(rows(list, Qt::DisplayRole).at(0), QStringLiteral("(307) Benediction for Bob: all casts ended"));
    QCOMPARE(child<QLabel>(window, "lblLastAlert")->text(),
             QStringLiteral("Last alert: (307) Benediction for Bob: all casts ended"));
    window->selectTimer(3);
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(k.keeper->timers().find(3) == nullptr);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(window->currentId(), TimerId{1});
    // The buttons reach the same by their access keys (an animated click, a moment later).
    QVERIFY(child<QPushButton>(window, "cmdCancel")->isEnabled());
    QTest::keyClick(list, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(k.keeper->timers().find(1)->state, TimerState::Cancelled);
    QTest::keyClick(list, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(k.keeper->timers().find(1) == nullptr);
    // Esc closes the window; the timers run on.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(k.keeper->timers().anyRunning());
}

// A timer coming due changes its row in place: the list is not reset, so the row
// the user is on stays current and the screen reader's object for it stays alive,
// and nothing is told as a focus. Qt tells every row made current as a focus, the
// list's keyboard focus or not, so a change that resets the list chooses the same
// timer again in silence, and so does any change while a button has the focus;
// the user's own moves are told.
void TestFrmTimers::comingDueKeepsTheChosenRow()
{
    Keeper k(statePath());
    TrackRequest bob = benedictionForAnn();
    bob.label = QStringLiteral("Bob");
    bob.perCast = 60;
    bob.allCasts = 60;
    (void)k.keeper->track(bob);
    (void)k.keeper->track(benedictionForAnn());
    k.keeper->showTimersWindow();
    frmTimers* window = k.keeper->timersWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* list = child<QListView>(window, "lstTimers");
    QCOMPARE(QApplication::focusWidget(), list);
    // Whether the focus Qt tells for each row made current would reach the screen
    // reader: Qt sends it from the same signal, while it is being handled.
    QList<bool> told;
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [list, &told](const QModelIndex& current) {
                QAccessibleEvent focus(list, QAccessible::Focus);
                focus.setChild(current.row());
                told << reachesScreenReader(focus);
            });
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(told, QList<bool>{true});
    QCOMPARE(window->currentId(), TimerId{2});
    const QPersistentModelIndex chosen = list->currentIndex();
    QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);

    k.runTo(kStart + 60s);
    QCOMPARE(rows(list, Qt::DisplayRole).at(0), QStringLiteral("(307) Benediction for Bob: all casts ended"));
    QCOMPARE(resets.count(), 0);
    QVERIFY(chosen.isValid());
    QCOMPARE(list->currentIndex(), QModelIndex(chosen));
    QCOMPARE(told, QList<bool>{true});

    // A timer added resets the list: Ann's recast chosen again, untold.
    bob.label = QStringLiteral("Cy");
    (void)k.keeper->track(bob);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(window->currentId(), TimerId{2});
    QCOMPARE(told, (QList<bool>{true, false}));
    // With a button focused, not even another timer chosen is told.
    auto* restart = child<QPushButton>(window, "cmdRestart");
    window->selectTimer(1);
    restart->setFocus();
    QCOMPARE(told, (QList<bool>{true, false, true}));
    QVERIFY(k.keeper->dismiss(1));
    QCOMPARE(window->currentId(), TimerId{4});
    QCOMPARE(QApplication::focusWidget(), restart);
    QCOMPARE(told, (QList<bool>{true, false, true, false}));
}

// A label the user typed is shown as typed, never as markup: a picture tag in it
// would otherwise make the Timers window as tall as the picture.
void TestFrmTimers::typedLabelIsText()
{
    Keeper k(statePath());
    TrackRequest request = benedictionForAnn();
    request.label = QStringLiteral("<img width=99999 height=99999>");
    request.perCast = 600;
    request.allCasts = 600;
    (void)k.keeper->track(request);
    k.keeper->showTimersWindow();
    frmTimers* window = k.keeper->timersWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    k.runTo(kStart + 601s);
    auto* last = child<QLabel>(window, "lblLastAlert");
    QCOMPARE(
        last->text(),
        QStringLiteral("Last alert: (307) Benediction for <img width=99999 height=99999>: all casts ended"));
    for (const char* name : {"lblLastAlert", "lblNotice"}) {
        QCOMPARE(child<QLabel>(window, name)->textFormat(), Qt::PlainText);
    }
    QVERIFY2(window->minimumSizeHint().height() < 1000,
             qPrintable(QString::number(window->minimumSizeHint().height())));
}

// The Timers window belongs to the main window: open, it keeps the program from
// ending no more than About does. Qt tells of the last window closing only while
// its event loop runs, so the window is closed from inside one.
void TestFrmTimers::closingTheMainWindowEndsTheProgram()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    auto* timers = window.findChild<frmTimers*>();
    QVERIFY(timers != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(timers));
    QSignalSpy last(qApp, &QGuiApplication::lastWindowClosed);
    bool timedOut = false;
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer::singleShot(5000, qApp, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(last.count(), 1);
}

QTEST_MAIN(TestFrmTimers)
#include "test_frm_timers.moc"
