// The timers' alerts as the user meets them: given at the warnings and ends (and
// only then), said as late after the machine slept, spoken by Velmora only where
// the desktop has no notifications, the time-left key, and each timer's sound.
// The clock is moved by hand.

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include "state_folder_test.h"
#include "test_keeper.h"
#include "ui/speech/announcer.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/timer_keeper.h"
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
using velmora::ui::TimerAlert;
using velmora::ui::TimerAlerts;
using velmora::ui::TimerId;
using velmora::ui::TimerKeeper;
using velmora::ui::TrackRequest;

class TestTimerAlerts : public StateFolderTest {
    Q_OBJECT

private slots:
    void alertsOnlyAtWarningsAndEnds();
    void wakingFromSleepSaysLate();
    void spokenHereOnlyWithoutTheDesktop();
    void newsSaidOnceInTheTimersWindow();
    void timeLeftKey();
    void soundIsTheTimersChoice();
};

void TestTimerAlerts::alertsOnlyAtWarningsAndEnds()
{
    Keeper k(statePath());
    // The user is in Velmora: the screen reader speaks the desktop's notification
    // there too, so Velmora's announcer says nothing, or the alert would be heard twice.
    k.host.show();
    QVERIFY(QTest::qWaitForWindowActive(&k.host));
    QSignalSpy spoken(k.announcer, &Announcer::announced);
    QCOMPARE(k.keeper->track(benedictionForAnn()).size(), 2);
    QList<long long> at;
    QObject::connect(k.keeper, &TimerKeeper::alerted, k.keeper,
                     [&k, &at](const TimerAlert&) { at << (k.now - kStart).count() / 1000; });
    k.runTo(kStart + 4000s);
    QCOMPARE(sentences(k.sink.alerts), (QStringList{
                                           "(307) Benediction for Ann: recast in 1 minute",
                                           "(307) Benediction for Ann: recast now",
                                           "(307) Benediction for Ann: recast in 1 minute",
                                           "(307) Benediction for Ann: recast now",
                                           "(307) Benediction for Ann: all casts end in 1 minute",
                                           "(307) Benediction for Ann: all casts ended",
                                       }));
    QCOMPARE(at, (QList<long long>{1100, 1160, 2260, 2320, 3420, 3480}));
    // Given to the desktop once each, and nothing else in 4000 checks.
    QCOMPARE(spoken.count(), 0);
    QCOMPARE(k.sink.alerts.at(0).title, QStringLiteral("(307) Benediction for Ann"));
    QVERIFY(!k.sink.alerts.at(0).late);
    QVERIFY(!k.keeper->timers().anyRunning());
}

void TestTimerAlerts::wakingFromSleepSaysLate()
{
    Keeper k(statePath());
    (void)k.keeper->track(benedictionForAnn());
    k.runTo(kStart + 10s);
    // The machine sleeps for two hours: the clock jumps.
    k.now = kStart + 7210s;
    k.keeper->check();
    QCOMPARE(sentences(k.sink.alerts),
             (QStringList{
                 "(307) Benediction for Ann: recast now, 1 hour 21 minutes 30 seconds late",
                 "(307) Benediction for Ann: all casts ended, 1 hour 2 minutes 10 seconds late",
             }));
    QVERIFY(k.sink.alerts.at(0).late);

    // A wake within the second after the end is on time, and says nothing of lateness.
    Keeper onTime(statePath());
    (void)onTime.keeper->track(benedictionForAnn());
    onTime.now = kStart + 1160s + 900ms;
    onTime.keeper->check();
    QCOMPARE(sentences(onTime.sink.alerts), QStringList{"(307) Benediction for Ann: recast now"});
    QVERIFY(!onTime.sink.alerts.at(0).late);
}

// Outside Velmora the desktop's notification is what the screen reader speaks;
// without a notification service Velmora speaks and shows the alert itself, the
// one that found the service missing included.
void TestTimerAlerts::spokenHereOnlyWithoutTheDesktop()
{
    Keeper k(statePath());
    QVERIFY(QApplication::activeWindow() == nullptr);
    QSignalSpy spoken(k.announcer, &Announcer::announced);
    (void)k.keeper->track(benedictionForAnn());
    k.runTo(kStart + 1100s);
    QCOMPARE(sentences(k.sink.alerts), QStringList{"(307) Benediction for Ann: recast in 1 minute"});
    QCOMPARE(spoken.count(), 0);

    k.now += 5s;
    k.keeper->desktopAlertsUnavailable();
    QCOMPARE(k.keeper->notice(),
             QStringLiteral("Desktop notifications are not available: alerts are shown and spoken here."));
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(spoken.at(0).at(0).toString(),
             QStringLiteral(
                 "(307) Benediction for Ann: recast in 1 minute. Desktop notifications are not available: "
                 "alerts are shown and spoken here."));
    frmTimers* window = k.keeper->timersWindow();
    QVERIFY(window->isVisible());
    QVERIFY(QApplication::activeWindow() == nullptr);
    QVERIFY(child<QLabel>(window, "lblNotice")->isVisible());
    k.keeper->desktopAlertsUnavailable();  // said once
    QCOMPARE(spoken.count(), 1);
    k.runTo(kStart + 1160s);
    QCOMPARE(spoken.count(), 2);
    QCOMPARE(spoken.at(1).at(0).toString(), QStringLiteral("(307) Benediction for Ann: recast now"));
    // Not active, so no row is current (a screen reader would read it out in the
    // game); the soonest is chosen once the user comes to the window.
    auto* list = child<QListView>(window, "lstTimers");
    QVERIFY(!list->currentIndex().isValid());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(window->currentId(), TimerId{1});

    // Found missing long after the last alert: that one is not given again.
    // Each keeper with a state file of its own, so that none takes back another's timers.
    Keeper late(statePath() + QStringLiteral(".late"));
    (void)late.keeper->track(benedictionForAnn());
    late.runTo(kStart + 1100s);
    late.now += 60s;
    QSignalSpy lateSpoken(late.announcer, &Announcer::announced);
    late.keeper->desktopAlertsUnavailable();
    QCOMPARE(lateSpoken.count(), 1);
    QCOMPARE(lateSpoken.at(0).at(0).toString(),
             QStringLiteral("Desktop notifications are not available: alerts are shown and spoken here."));

    // Found missing while the alert is being given: that alert spoken once, with the news.
    struct FindsNoService : TimerAlerts {
        TimerKeeper* keeper = nullptr;
        void alert(const TimerAlert& /*alert*/) override { keeper->desktopAlertsUnavailable(); }
    } noService;
    Keeper now(statePath() + QStringLiteral(".now"));
    noService.keeper = now.keeper;
    now.keeper->addAlerts(&noService);
    QSignalSpy nowSpoken(now.announcer, &Announcer::announced);
    (void)now.keeper->track(benedictionForAnn());
    now.runTo(kStart + 1160s);
    QCOMPARE(nowSpoken.count(), 2);
    QCOMPARE(nowSpoken.at(0).at(0).toString(),
             QStringLiteral(
                 "(307) Benediction for Ann: recast in 1 minute. Desktop notifications are not available: "
                 "alerts are shown and spoken here."));
    QCOMPARE(nowSpoken.at(1).at(0).toString(), QStringLiteral("(307) Benediction for Ann: recast now"));
}

// The desktop found without notifications while the Timers window is the active
// one: the alert and the news are said there, the news once (the window shows it,
// and the keeper has said it).
void TestTimerAlerts::newsSaidOnceInTheTimersWindow()
{
    struct FindsNoService : TimerAlerts {
        TimerKeeper* keeper = nullptr;
        void alert(const TimerAlert& /*alert*/) override { keeper->desktopAlertsUnavailable(); }
    } noService;
    Keeper k(statePath());
    noService.keeper = k.keeper;
    k.keeper->addAlerts(&noService);
    (void)k.keeper->track(benedictionForAnn());
    k.keeper->showTimersWindow();
    frmTimers* window = k.keeper->timersWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QSignalSpy windowSpoken(window->announcer(), &Announcer::announced);
    QSignalSpy mainSpoken(k.announcer, &Announcer::announced);
    k.runTo(kStart + 1100s);
    QCOMPARE(mainSpoken.count(), 0);
    QStringList said;
    for (const QList<QVariant>& arguments : std::as_const(windowSpoken)) {
        said << arguments.at(0).toString();
    }
    QCOMPARE(said, QStringList{"(307) Benediction for Ann: recast in 1 minute. Desktop notifications are not "
                               "available: alerts are shown and spoken here."});
    QVERIFY(child<QLabel>(window, "lblNotice")->isVisible());
}

void TestTimerAlerts::timeLeftKey()
{
    Keeper k(statePath());
    QCOMPARE(k.keeper->timeLeft(), QStringLiteral("No timer is running."));
    (void)k.keeper->track(benedictionForAnn());
    k.runTo(kStart + 100s);
    QCOMPARE(k.keeper->timeLeft(),
             QStringLiteral("(307) Benediction for Ann: recast 1 of 2 in 17 minutes 40 seconds; "
                            "(307) Benediction for Ann: all casts end in 56 minutes 20 seconds."));
    QSignalSpy spoken(k.announcer, &Announcer::announced);
    k.keeper->sayTimeLeft();
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(spoken.at(0).at(0).toString(), k.keeper->timeLeft());
}

// Each tracked timer keeps its own sound choice: in its alerts, and across a restart.
void TestTimerAlerts::soundIsTheTimersChoice()
{
    {
        Keeper first(statePath());
        TrackRequest loud = benedictionForAnn();
        loud.sound = true;
        TrackRequest quiet = benedictionForAnn();
        quiet.label = QStringLiteral("Bo");
        QCOMPARE(first.keeper->track(loud).size(), 2);
        QCOMPARE(first.keeper->track(quiet).size(), 2);
        first.runTo(kStart + 1160s);
        QCOMPARE(first.sink.alerts.size(), 4);
        for (const TimerAlert& alert : first.sink.alerts) {
            QCOMPARE(alert.sound, alert.title.endsWith(QLatin1String("Ann")));
        }
    }
    Keeper second(statePath());
    QCOMPARE(second.keeper->timers().timers().size(), std::size_t{4});
    second.now = kStart + 1160s;
    second.runTo(kStart + 2320s);
    QCOMPARE(second.sink.alerts.size(), 4);
    for (const TimerAlert& alert : second.sink.alerts) {
        QVERIFY2(alert.sound == alert.title.endsWith(QLatin1String("Ann")), qPrintable(alert.sentence));
    }
}

QTEST_MAIN(TestTimerAlerts)
#include "test_timer_alerts.moc"
