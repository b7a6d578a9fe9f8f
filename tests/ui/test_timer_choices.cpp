// What the user chooses in the timers' windows is what the timers do: each warning
// box of Track a Cast sets the warning of its own timer, and Delete in the Timers
// window cancels a running timer and takes an ended or a cancelled one off the list.

#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "state_folder_test.h"
#include "test_keeper.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/frm_track.h"
#include "window_lookup.h"

using namespace std::chrono_literals;
using velmora::test::benedictionForAnn;
using velmora::test::child;
using velmora::test::Keeper;
using velmora::test::kStart;
using velmora::test::sentences;
using velmora::test::StateFolderTest;
using velmora::ui::Announcer;
using velmora::ui::frmTimers;
using velmora::ui::frmTrack;
using velmora::ui::TimerId;
using velmora::ui::TimerKeeper;
using velmora::ui::TimerState;
using velmora::ui::TrackRequest;

// Goes from the user's keys to the timers and back: one test types into the Track dialog and hands
// its request to a keeper, the other presses Delete in the keeper's window and looks at what the
// keeper then holds. Both need an active window, since focus and access keys depend on it.
class TestTimerChoices : public StateFolderTest {
    Q_OBJECT

private slots:
    void trackWarningBoxes();
    void deleteByState_data();
    void deleteByState();
};

// Three minutes before each recast and seven before the end of all casts, typed
// through the boxes' access keys: each warning comes at its own time, in its words.
void TestTimerChoices::trackWarningBoxes()
{
    // Declared before the dialog it is parent of, so that it is destroyed after it; the other way
    // round it would delete a dialog that lives on the stack.
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    frmTrack track(benedictionForAnn(), &host);
    track.show();
    QVERIFY(QTest::qWaitForWindowActive(&track));
    const QList<std::pair<Qt::Key, const char*>> boxes{{Qt::Key_W, "spnRecastWarn"},
                                                       {Qt::Key_G, "spnAllWarn"}};
    const QStringList minutes{QStringLiteral("3"), QStringLiteral("7")};
    for (int i = 0; i < boxes.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), boxes[i].first, Qt::AltModifier);
        // Waits until the access key has moved the focus, as the keys below go to whichever widget
        // has it.
        QTRY_COMPARE(QApplication::focusWidget(), child<QSpinBox>(&track, boxes[i].second));
        // Selects what the box holds, so that the digit replaces it. Typed into a box holding 1, a
        // 3 would otherwise make 13 or 31.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), minutes[i]);
    }
    QCOMPARE(child<QSpinBox>(&track, "spnRecastWarn")->value(), 3);
    QCOMPARE(child<QSpinBox>(&track, "spnAllWarn")->value(), 7);
    // Return is pressed in the last box, not on a button, and must accept the dialog; the request
    // is read only after that.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(track.result(), int{QDialog::Accepted});
    const TrackRequest request = track.request();
    QCOMPARE(request.recastWarnMinutes, 3);
    QCOMPARE(request.allWarnMinutes, 7);

    Keeper k(statePath());
    QCOMPARE(k.keeper->track(request).size(), 2);
    QList<long long> at;
    // The clock counts milliseconds, so dividing by 1000 gives whole seconds since the start.
    QObject::connect(k.keeper, &TimerKeeper::alerted, k.keeper,
                     [&k, &at](const velmora::ui::TimerAlert&) { at << (k.now - kStart).count() / 1000; });
    k.runTo(kStart + 3480s);
    QCOMPARE(sentences(k.sink.alerts), (QStringList{
                                           "(307) Benediction: recast in 3 minutes",
                                           "(307) Benediction: recast now",
                                           "(307) Benediction: recast in 3 minutes",
                                           "(307) Benediction: recast now",
                                           "(307) Benediction: all casts end in 7 minutes",
                                           "(307) Benediction: all casts ended",
                                       }));
    // A cast lasts 1160 seconds. The recast warnings come 180 seconds early, at 1160 - 180 = 980
    // and 2320 - 180 = 2140, and the other 420 early, at 3480 - 420 = 3060. No recast is called at
    // 3480, where the third and last cast ends.
    QCOMPARE(at, (QList<long long>{980, 1160, 2140, 2320, 3060, 3480}));
}

void TestTimerChoices::deleteByState_data()
{
    QTest::addColumn<int>("state");  // the timer's state before Delete
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("said");
    // Only a running timer stays listed after Delete, now as cancelled; a second Delete would meet
    // the cancelled row below and take it off.
    QTest::newRow("running -> cancelled")
        << int(TimerState::Running) << true << "Cancelled: (307) Benediction for Bob, the end of all casts";
    QTest::newRow("cancelled -> dismissed") << int(TimerState::Cancelled) << false
                                            << "Dismissed: (307) Benediction for Bob, the end of all casts";
    QTest::newRow("ended -> dismissed")
        << int(TimerState::Ended) << false << "Dismissed: (307) Benediction for Bob, the end of all casts";
}

void TestTimerChoices::deleteByState()
{
    QFETCH(int, state);
    QFETCH(bool, listed);
    QFETCH(QString, said);
    Keeper k(statePath());
    TrackRequest bob = benedictionForAnn();
    bob.label = QStringLiteral("Bob");
    // One cast as long as all casts together leaves no recast to tell, so Bob gets a single timer,
    // the end of all casts.
    bob.perCast = 600;
    bob.allCasts = 600;
    // value(0) gives 0 for an empty list instead of reading past its end, which the next line
    // catches.
    const TimerId id = k.keeper->track(bob).value(0);
    QVERIFY(id != 0);
    (void)k.keeper->track(benedictionForAnn());  // another, which stays
    if (state == int(TimerState::Cancelled)) {
        QVERIFY(k.keeper->cancel(id));
    } else if (state == int(TimerState::Ended)) {
        // Ends Bob's timer alone: the other request's first cast runs until 1160 seconds.
        k.runTo(kStart + 600s);
    }
    QCOMPARE(int(k.keeper->timers().find(id)->state), state);
    k.keeper->showTimersWindow();
    frmTimers* window = k.keeper->timersWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Chosen only once the window is active, because the window picks a row of its own, the
    // soonest timer, when the user comes to it.
    window->selectTimer(id);
    QCOMPARE(window->currentId(), id);
    // Starts listening after the selection, so that the one sentence counted is the one Delete
    // causes.
    QSignalSpy spoken(window->announcer(), &Announcer::announced);
    auto* list = child<QListView>(window, "lstTimers");
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(k.keeper->timers().find(id) != nullptr, listed);
    if (listed) {
        QCOMPARE(k.keeper->timers().find(id)->state, TimerState::Cancelled);
    }
    // The other request's two timers stay in every case, and Bob's makes the third while it is
    // listed. The literals are unsigned because braces refuse to narrow an int to size_t here.
    QCOMPARE(k.keeper->timers().timers().size(), std::size_t{listed ? 3U : 2U});
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(spoken.at(0).at(0).toString(), said);
}

QTEST_MAIN(TestTimerChoices)
#include "test_timer_choices.moc"
