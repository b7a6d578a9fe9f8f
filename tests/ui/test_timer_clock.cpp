// A running timer against a change of the system's date and time: the wall
// clock stepped back or on while the running clock goes on, ends on time, said as
// on time; the state file follows the wall clock as it is set, so that a restart
// finds each end where it was. A machine that sleeps moves both clocks, and its
// ends come at once on waking, said as late.

#include <QTest>

#include "state_folder_test.h"
#include "test_keeper.h"
#include "ui/timers/timer_store.h"
#include "ui/timers/timer_words.h"

using namespace std::chrono_literals;
using velmora::test::benedictionForAnn;
using velmora::test::Keeper;
using velmora::test::kStart;
using velmora::test::sentences;
using velmora::test::StateFolderTest;
using velmora::ui::AlertKind;
using velmora::ui::Timer;
using velmora::ui::TimerAlert;
using velmora::ui::TimerClock;
using velmora::ui::TimerEvent;
using velmora::ui::TimerKeeper;
using velmora::ui::TimerKind;
using velmora::ui::TimerStore;
using velmora::ui::TimerTime;
using velmora::ui::TimerWords;
using velmora::ui::TrackRequest;

Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace {

constexpr std::chrono::milliseconds kHour = 1h;

// The alerts of benedictionForAnn() as a clock that nobody sets gives them.
const QStringList kOnTime{
    "(307) Benediction for Ann: recast in 1 minute",        "(307) Benediction for Ann: recast now",
    "(307) Benediction for Ann: recast in 1 minute",        "(307) Benediction for Ann: recast now",
    "(307) Benediction for Ann: all casts end in 1 minute", "(307) Benediction for Ann: all casts ended",
};
const QList<long long> kOnTimeAt{1100, 1160, 2260, 2320, 3420, 3480};

}  // namespace

class TestTimerClock : public StateFolderTest {
    Q_OBJECT

private slots:
    void wallStepMovesNoRunningTimer_data();
    void wallStepMovesNoRunningTimer();
    void restartAfterAStepKeepsTheEnds();
    void sleepBetweenStepsIsLate();
    void warningSaysTheTimeLeft_data();
    void warningSaysTheTimeLeft();
    void warningOnTheRealClock();
};

void TestTimerClock::wallStepMovesNoRunningTimer_data()
{
    QTest::addColumn<std::chrono::milliseconds>("step");
    QTest::newRow("set back an hour") << -kHour;
    QTest::newRow("set on an hour") << kHour;
    QTest::newRow("set on 2 s, just over what is taken for a slew") << std::chrono::milliseconds(2s);
    QTest::newRow("set back a day") << std::chrono::milliseconds(-24h);
}

// The wall clock set 10 s into the cast, and again back by the same in the middle:
// every alert at its time and not late, the time left as before, and the file's
// starts as the wall clock puts them at each moment.
void TestTimerClock::wallStepMovesNoRunningTimer()
{
    QFETCH(std::chrono::milliseconds, step);
    Keeper k(statePath());
    QList<long long> at;
    QObject::connect(k.keeper, &TimerKeeper::alerted, k.keeper,
                     [&k, &at](const TimerAlert&) { at << (k.now - kStart).count() / 1000; });
    QCOMPARE(k.keeper->track(benedictionForAnn()).size(), 2);
    k.runTo(kStart + 10s);
    k.wallStep = step;
    k.runTo(kStart + 11s);
    QCOMPARE(k.keeper->timeLeft(),
             QStringLiteral("(307) Benediction for Ann: recast 1 of 2 in 19 minutes 9 seconds; "
                            "(307) Benediction for Ann: all casts end in 57 minutes 49 seconds."));
    const auto kept = TimerStore(statePath()).load();
    QCOMPARE(kept.timers.size(), std::size_t{2});
    for (const auto& timer : kept.timers) {
        QCOMPARE((timer.started - kStart).count(), step.count());
    }

    k.runTo(kStart + 2000s);
    k.wallStep = 0ms;
    k.runTo(kStart + 4000s);
    QCOMPARE(sentences(k.sink.alerts), kOnTime);
    QCOMPARE(at, kOnTimeAt);
    for (const TimerAlert& alert : k.sink.alerts) {
        QVERIFY(!alert.late);
    }
}

// The file carries a timer across a restart on the wall clock: stepped before the
// restart, the ends are where they were, on the running clock of the next start.
void TestTimerClock::restartAfterAStepKeepsTheEnds()
{
    TimerTime quitAt;
    {
        Keeper first(statePath());
        (void)first.keeper->track(benedictionForAnn());
        first.runTo(kStart + 500s);
        first.wallStep = -kHour;
        first.runTo(kStart + 501s);
        quitAt = first.now;
    }
    // The next start, a minute later on a running clock of its own, the wall clock as set.
    Keeper second(statePath(), -kHour);
    second.now = quitAt + 60s;
    QCOMPARE(second.keeper->timers().timers().size(), std::size_t{2});
    second.runTo(kStart + 4000s);
    QCOMPARE(sentences(second.sink.alerts), kOnTime);
}

// A sleep moves the running clock and the wall clock together: the end that came
// meanwhile is given at the first wake, said as late, a clock step before it or not.
void TestTimerClock::sleepBetweenStepsIsLate()
{
    Keeper k(statePath());
    TrackRequest oneMinute = benedictionForAnn();
    oneMinute.perCast = 60;
    oneMinute.allCasts = 60;
    oneMinute.allWarnMinutes = 0;
    QCOMPARE(k.keeper->track(oneMinute).size(), 1);
    k.runTo(kStart + 20s);
    k.wallStep = kHour;
    k.runTo(kStart + 21s);
    QVERIFY(k.sink.alerts.isEmpty());
    k.now += 10min;
    k.keeper->check();
    QCOMPARE(sentences(k.sink.alerts),
             QStringList{"(307) Benediction for Ann: all casts ended, 9 minutes 21 seconds late"});
    QVERIFY(k.sink.alerts.at(0).late);
}

// A warning a minute before the end says "1 minute" whenever it comes within the
// second: a real clock is never on the millisecond of the warning.
void TestTimerClock::warningSaysTheTimeLeft_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("on the millisecond") << 0 << "(307) Benediction: recast in 1 minute";
    QTest::newRow("1 ms after") << 1 << "(307) Benediction: recast in 1 minute";
    QTest::newRow("999 ms after") << 999 << "(307) Benediction: recast in 1 minute";
    QTest::newRow("a second after") << 1000 << "(307) Benediction: recast in 59 seconds";
    QTest::newRow("just over a second: late")
        << 1001 << "(307) Benediction: recast in 59 seconds, 1 second late";
}

void TestTimerClock::warningSaysTheTimeLeft()
{
    QFETCH(int, lateMs);
    QFETCH(QString, sentence);
    Timer timer;
    timer.id = 1;
    timer.definition.spellIndex = 11;
    timer.definition.kind = TimerKind::Recast;
    timer.definition.period = 1160;
    timer.definition.warnBefore = 60;
    timer.started = kStart;
    const TimerEvent warning{
        1, AlertKind::Warning, 1, timer.warningAt(), std::chrono::milliseconds(lateMs), false};
    QCOMPARE(TimerWords::alert(timer, warning), sentence);
}

// The keeper on the system's clocks: a cast of 61 s with the minute's warning,
// which comes a second after Track.
void TestTimerClock::warningOnTheRealClock()
{
    QWidget host;
    auto* keeper =
        new TimerKeeper(&host, new velmora::ui::Announcer(&host), statePath(), TimerClock::system());
    QStringList alerted;
    QObject::connect(keeper, &TimerKeeper::alerted, keeper,
                     [&alerted](const TimerAlert& alert) { alerted << alert.sentence; });
    TrackRequest request = benedictionForAnn();
    request.label.clear();
    request.perCast = 61;
    request.allCasts = 0;
    QCOMPARE(keeper->track(request).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!alerted.isEmpty(), 5000);
    QCOMPARE(alerted, QStringList{"(307) Benediction: recast in 1 minute"});
    QCOMPARE(keeper->timers().timers().front().end, 1);
}

QTEST_MAIN(TestTimerClock)
#include "test_timer_clock.moc"
