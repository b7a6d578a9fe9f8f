// The timers' rules, with a clock the test moves: deadlines, warnings, a machine
// that slept (the clock jumps), the order of the list, cancel, restart, dismiss.

#include <QTest>

#include "ui/timers/timer_list.h"

using namespace std::chrono_literals;
using velmora::ui::AlertKind;
using velmora::ui::Timer;
using velmora::ui::TimerDefinition;
using velmora::ui::TimerEvent;
using velmora::ui::TimerId;
using velmora::ui::TimerKind;
using velmora::ui::TimerList;
using velmora::ui::TimerState;
using velmora::ui::TimerTime;

namespace {

// Christmas Eve 2026, 22:00 UTC, on a millisecond that is no whole second, so that
// no rounding of the start can pass unnoticed.
const TimerTime kStart{1798149600123ms};

// Fills in a definition as given and checks nothing, so that invalidSpecsAreRefused() can hand
// add() values it must refuse. The spell comes last with a default, since the other tests here do
// not depend on it.
TimerDefinition definition(TimerKind kind, long long period, int ends, long long warn, int spell = 11)
{
    TimerDefinition s;
    s.spellIndex = spell;
    s.kind = kind;
    s.period = period;
    s.ends = ends;
    s.warnBefore = warn;
    return s;
}

// "warn1", "end2 last", "end3 late 20s": what a check gave, for a readable comparison.
QStringList described(const std::vector<TimerEvent>& events)
{
    QStringList words;
    for (const TimerEvent& e : events) {
        QString word = (e.kind == AlertKind::Warning ? QStringLiteral("warn") : QStringLiteral("end"))
                       + QString::number(e.end);
        if (e.last) {
            word += QStringLiteral(" last");
        }
        // Strictly more than a second: 999 ms and exactly 1 s both leave the word bare. Beyond
        // that the cast drops the part of a second, so 2.9 s would read "late 2s".
        if (e.late > 1s) {
            word += QStringLiteral(" late %1s")
                        .arg(std::chrono::duration_cast<std::chrono::seconds>(e.late).count());
        }
        words << word;
    }
    return words;
}

}  // namespace

// Each test builds its own TimerList and passes every moment in from kStart, so nothing waits, the
// system clock is not read and no test depends on another having run.
class TestTimerList : public QObject {
    Q_OBJECT

private slots:
    void deadlines_data();
    void deadlines();
    void soonestFirst();
    void cancelRestartDismiss();
    void nextEventIsTheSoonestWarningOrEnd();
    void secondsLeftRoundUp();
    void invalidSpecsAreRefused_data();
    void invalidSpecsAreRefused();
    void restoreKeepsIdsApart();
};

// Each row: a timer started at kStart, checked at the given milliseconds after its
// start; each check gives the events listed for it ("" for none).
void TestTimerList::deadlines_data()
{
    // The kind travels as an int and deadlines() casts it back. Periods and warnings are in
    // seconds, checks in milliseconds after kStart; checks and expected are matched by position
    // and need the same length.
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("period");
    QTest::addColumn<int>("ends");
    QTest::addColumn<qlonglong>("warn");
    QTest::addColumn<QList<qlonglong>>("checks");
    QTest::addColumn<QStringList>("expected");

    const int all = static_cast<int>(TimerKind::AllCasts);
    const int recast = static_cast<int>(TimerKind::Recast);
    // clang-format off
    QTest::newRow("3480 s, warn 60 -> warning at 3420 s, end at 3480 s, never a millisecond early")
        << all << 3480LL << 1 << 60LL << QList<qlonglong>{3419999, 3420000, 3479999, 3480000, 9000000}
        << QStringList{"", "warn1", "", "end1 last", ""};
    QTest::newRow("checked 999 ms late -> not said as late")
        << all << 60LL << 1 << 0LL << QList<qlonglong>{60999}
        << QStringList{"end1 last"};
    QTest::newRow("checked 2 s late -> said as late")
        << all << 60LL << 1 << 0LL << QList<qlonglong>{62000}
        << QStringList{"end1 last late 2s"};
    // Ends fall at 1160 s and 2 x 1160 = 2320 s, each warned 60 s before, at 1100 s and 2260 s.
    // Only the final end carries "last".
    QTest::newRow("recast 1160 s, 2 ends, warn 60 -> each end warned")
        << recast << 1160LL << 2 << 60LL << QList<qlonglong>{1100000, 1160000, 2260000, 2320000}
        << QStringList{"warn1", "end1", "warn2", "end2 last"};
    // The warning would fall at 6 - 60 = -54 s, before the start, so it is dropped rather than
    // given at once.
    QTest::newRow("6 s with a 60 s warning -> no warning, the end on time")
        << all << 6LL << 1 << 60LL << QList<qlonglong>{0, 5999, 6000}
        << QStringList{"", "", "end1 last"};
    // Here the warning would fall exactly on the start, 60 - 60 = 0 s. A warning must be shorter
    // than the period to be given, as the next row shows with 59 s.
    QTest::newRow("60 s with a 60 s warning -> no warning, not one at the start")
        << all << 60LL << 1 << 60LL << QList<qlonglong>{0, 59999, 60000}
        << QStringList{"", "", "end1 last"};
    QTest::newRow("60 s with a 59 s warning -> warned at 1 s")
        << all << 60LL << 1 << 59LL << QList<qlonglong>{0, 999, 1000, 60000}
        << QStringList{"", "", "warn1", "end1 last"};
    // The same rule holds for later periods: the warning of end 2 would fall at 120 - 60 = 60 s,
    // the very moment of end 1, and is left out.
    QTest::newRow("recast 60 s, 3 ends, 60 s warning -> each end unwarned")
        << recast << 60LL << 3 << 60LL << QList<qlonglong>{0, 60000, 120000, 180000}
        << QStringList{"", "end1", "end2", "end3 last"};
    // The warning was due at 3420 s and the check comes at 3450 s, so it is 30 s late. It is still
    // given because the end at 3480 s lies ahead.
    QTest::newRow("slept over the warning -> warning late, with the end still to come")
        << all << 3480LL << 1 << 60LL << QList<qlonglong>{1000, 3450000, 3480000}
        << QStringList{"", "warn1 late 30s", "end1 last"};
    // Once the end has come its warning is of no use: the check at 4000 s gives one event, late by
    // 4000 - 3480 = 520 s.
    QTest::newRow("slept over warning and end -> only the end, late")
        << all << 3480LL << 1 << 60LL << QList<qlonglong>{1000, 4000000}
        << QStringList{"", "end1 last late 520s"};
    // Ends fall at 1160, 2320 and 3480 s. The check at 3500 s reports the third alone, 20 s late,
    // and moves the timer on to end 4, whose warning at 4580 s and end at 4640 s are on time.
    QTest::newRow("slept over three recasts -> the last missed one, late, then on time again")
        << recast << 1160LL << 5 << 60LL << QList<qlonglong>{3500000, 4580000, 4640000}
        << QStringList{"end3 late 20s", "warn4", "end4"};
    // The last end was at 2320 s and the check is at 100000 s, hence 97680 s late. The second
    // check is empty, since an ended timer gives nothing more.
    QTest::newRow("slept past every recast -> one end, the last")
        << recast << 1160LL << 2 << 0LL << QList<qlonglong>{100000000, 200000000}
        << QStringList{"end2 last late 97680s", ""};
    // At 2270 s end 1 (1160 s) is 1110 s late and warning 2 (2260 s) is 10 s late. One check may
    // thus give two events for one timer, the end before the warning of the next period.
    QTest::newRow("woke inside the next warning -> the missed end, then that warning")
        << recast << 1160LL << 3 << 60LL << QList<qlonglong>{2270000}
        << QStringList{"end1 late 1110s,warn2 late 10s"};
    // The deadline is fixed by the start and not by the time between checks, so a check an hour
    // before the start neither fires the timer nor moves its end from 60 s.
    QTest::newRow("clock set back after the start -> nothing until the deadline comes again")
        << all << 60LL << 1 << 0LL << QList<qlonglong>{30000, -3600000, 59999, 60000}
        << QStringList{"", "", "", "end1 last"};
    // clang-format on
}

// One list goes through all checks of a row, so what an earlier check gave (the warning said, the
// end moved on) bears on the later ones. This is how a row shows that no event is given twice.
void TestTimerList::deadlines()
{
    QFETCH(int, kind);
    QFETCH(qlonglong, period);
    QFETCH(int, ends);
    QFETCH(qlonglong, warn);
    QFETCH(QList<qlonglong>, checks);
    QFETCH(QStringList, expected);

    TimerList timers;
    // add() returns 0 for a definition it refuses; without this check a mistyped row would just
    // give no events.
    QVERIFY(timers.add(definition(static_cast<TimerKind>(kind), period, ends, warn), kStart) != 0);
    QStringList got;
    for (const qlonglong at : checks) {
        // Several events of one check are joined by a comma into one string, and no events join to
        // "", which keeps one entry for each check.
        got << described(timers.advance(kStart + std::chrono::milliseconds(at))).join(QLatin1Char(','));
    }
    QCOMPARE(got, expected);
}

void TestTimerList::soonestFirst()
{
    TimerList timers;
    const TimerId slow = timers.add(definition(TimerKind::AllCasts, 600, 1, 0), kStart);
    const TimerId fast = timers.add(definition(TimerKind::AllCasts, 60, 1, 0), kStart);
    const TimerId recast = timers.add(definition(TimerKind::Recast, 300, 3, 0), kStart);
    // Both next end at 300 s; the tie goes to the one added first, so recast is expected before
    // this one.
    const TimerId same = timers.add(definition(TimerKind::AllCasts, 300, 1, 0), kStart);  // ties with recast
    // Its end, at 10 s, would be the soonest of all. Cancelled, it must still sort behind every
    // running timer.
    const TimerId stopped = timers.add(definition(TimerKind::AllCasts, 10, 1, 0), kStart);
    QVERIFY(timers.cancel(stopped));
    // Asks for the order anew at each call, so the same lambda serves before and after advance().
    const auto ids = [&timers] {
        QList<TimerId> list;
        for (const Timer& t : timers.ordered()) {
            list << t.id;
        }
        return list;
    };
    QCOMPARE(ids(), (QList<TimerId>{fast, recast, same, slow, stopped}));
    // The ended ones go first, the earlier first; the recast's next end (600 s) ties
    // with the slow one's, which was tracked first.
    (void)timers.advance(kStart + 300s);
    // At 300 s fast (due at 60 s) and same (due at 300 s) have ended, while recast has moved on to
    // its second end at 600 s. The cancelled timer stays last, behind the ended ones too.
    QCOMPARE(ids(), (QList<TimerId>{fast, same, slow, recast, stopped}));
    QCOMPARE(timers.find(fast)->state, TimerState::Ended);
}

void TestTimerList::cancelRestartDismiss()
{
    TimerList timers;
    const TimerId id = timers.add(definition(TimerKind::Recast, 100, 2, 30), kStart);
    QVERIFY(!timers.dismiss(id));  // a running timer is cancelled first
    QVERIFY(timers.cancel(id));
    // Only a running timer can be cancelled, so the second call reports false and changes nothing.
    QVERIFY(!timers.cancel(id));
    QVERIFY(timers.advance(kStart + 1000s).empty());  // a cancelled timer says nothing
    QVERIFY(!timers.anyRunning());
    // With nothing running there is no next event, and the result is empty rather than some past
    // time.
    QVERIFY(!timers.nextEvent());

    // Restarted: from now, the first end again, its warning again.
    const TimerTime later = kStart + 5000s;
    // restart() takes the moment it is given as the new start, so the times before it no longer
    // count: the first end is due at 5100 s after kStart.
    QVERIFY(timers.restart(id, later));
    QCOMPARE(timers.find(id)->end, 1);
    QCOMPARE(timers.find(id)->due(), later + 100s);
    QCOMPARE(described(timers.advance(later + 70s)), QStringList{"warn1"});
    // By later + 200 s end 1 (at 100 s) and warning 2 (at 170 s) have passed too. Only end 2 is
    // given, and without "late", as it is due at exactly this moment.
    QCOMPARE(described(timers.advance(later + 200s)), QStringList{"end2 last"});
    QCOMPARE(timers.find(id)->state, TimerState::Ended);
    // Ended: still listed, restartable, dismissable.
    QVERIFY(timers.restart(id, later + 300s));
    // The restart above made the ended timer run again, so it has to be cancelled before dismiss()
    // will take it.
    QVERIFY(timers.cancel(id));
    QVERIFY(timers.dismiss(id));
    // A dismissed timer is gone from the list, and its id is unknown to every later call.
    QVERIFY(timers.find(id) == nullptr);
    QVERIFY(!timers.dismiss(id));
    QVERIFY(!timers.restart(id, later));
}

void TestTimerList::nextEventIsTheSoonestWarningOrEnd()
{
    TimerList timers;
    (void)timers.add(definition(TimerKind::AllCasts, 600, 1, 0), kStart);
    (void)timers.add(definition(TimerKind::AllCasts, 900, 1, 420), kStart);  // warns at 480 s
    // The second timer ends later but warns at 900 - 420 = 480 s, before the first ends at 600 s.
    // A caller that woke only for ends would miss it.
    QCOMPARE(timers.nextEvent(), kStart + 480s);
    (void)timers.advance(kStart + 480s);
    // The warning at 480 s has been given and no longer counts, so that timer's next event is its
    // end at 900 s and the other's end at 600 s comes first.
    QCOMPARE(timers.nextEvent(), kStart + 600s);
    (void)timers.advance(kStart + 600s);
    QCOMPARE(timers.nextEvent(), kStart + 900s);
}

void TestTimerList::secondsLeftRoundUp()
{
    TimerList timers;
    const TimerId id = timers.add(definition(TimerKind::AllCasts, 60, 1, 0), kStart);
    const Timer& timer = *timers.find(id);
    QCOMPARE(timer.secondsLeft(kStart), 60LL);
    // 59.999 s are left and count as 60: a part of a second is rounded up, so 0 is shown only once
    // the end has come.
    QCOMPARE(timer.secondsLeft(kStart + 1ms), 60LL);
    // 999 ms are left, which still reads as 1 second.
    QCOMPARE(timer.secondsLeft(kStart + 59001ms), 1LL);
    QCOMPARE(timer.secondsLeft(kStart + 60s), 0LL);
    // Past the end the count stays at 0 and does not turn negative.
    QCOMPARE(timer.secondsLeft(kStart + 100s), 0LL);
}

void TestTimerList::invalidSpecsAreRefused_data()
{
    QTest::addColumn<int>("spell");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("period");
    QTest::addColumn<int>("ends");
    QTest::addColumn<qlonglong>("warn");
    const int all = static_cast<int>(TimerKind::AllCasts);
    const int recast = static_cast<int>(TimerKind::Recast);
    // clang-format off
    QTest::newRow("period 0")                << 11 << all    << 0LL                 << 1          << 0LL;
    QTest::newRow("negative period")         << 11 << all    << -5LL                << 1          << 0LL;
    // 9007199254740993 is 2^53 + 1, one second over the limit. It has to stay an integer: a double
    // cannot hold this value and would round it to the limit itself.
    QTest::newRow("period beyond 2^53 s")    << 11 << all    << 9007199254740993LL  << 1          << 0LL;
    // The period is 2^52 + 1 and passes by itself; two ends make 2^53 + 2. The limit holds for the
    // whole run, the period times the ends.
    QTest::newRow("ends times period > 2^53") << 11 << recast << 4503599627370497LL << 2          << 0LL;
    QTest::newRow("no ends")                 << 11 << recast << 60LL                << 0          << 0LL;
    // An AllCasts timer has a single end; only a Recast repeats.
    QTest::newRow("all casts with two ends") << 11 << all    << 60LL                << 2          << 0LL;
    QTest::newRow("negative warning")        << 11 << all    << 60LL                << 1          << -1LL;
    QTest::newRow("spell 48")                << 48 << all    << 60LL                << 1          << 0LL;
    QTest::newRow("spell -1")                << -1 << all    << 60LL                << 1          << 0LL;
    // 7 is cast to TimerKind unchecked in the test, so add() has to check the kind itself.
    QTest::newRow("unknown kind")            << 11 << 7      << 60LL                << 1          << 0LL;
    // clang-format on
}

void TestTimerList::invalidSpecsAreRefused()
{
    QFETCH(int, spell);
    QFETCH(int, kind);
    QFETCH(qlonglong, period);
    QFETCH(int, ends);
    QFETCH(qlonglong, warn);
    TimerList timers;
    // A refusal shows in two ways: the id is 0, which no listed timer has, and the list stays
    // empty.
    QCOMPARE(timers.add(definition(static_cast<TimerKind>(kind), period, ends, warn, spell), kStart),
             TimerId{0});
    QVERIFY(timers.empty());
}

void TestTimerList::restoreKeepsIdsApart()
{
    TimerList timers;
    Timer kept;
    kept.id = 41;
    kept.definition = definition(TimerKind::AllCasts, 60, 1, 0);
    kept.started = kStart;
    QVERIFY(timers.restore(kept));
    QVERIFY(!timers.restore(kept));  // the same id twice
    Timer beyondEnds = kept;
    beyondEnds.id = 42;
    // The definition has one end, so a timer said to be waiting for its second contradicts itself
    // and is refused.
    beyondEnds.end = 2;
    QVERIFY(!timers.restore(beyondEnds));
    // The longest timer from the latest start still fits the milliseconds.
    Timer longest = kept;
    longest.id = 43;
    longest.definition.period = velmora::ui::kLongestTimerSeconds;
    // 2^42 ms after 1970 is the latest start accepted; it falls early in the 22nd century.
    longest.started = TimerTime{std::chrono::milliseconds(1LL << 42)};
    QVERIFY(timers.restore(longest));
    // With the limit of 2^53 s, the end lies about 9.007 x 10^18 ms after the start, and a 64-bit
    // count holds about 9.223 x 10^18. Raising either limit needs this sum checked again, as a sum
    // that overflows is not a later time.
    QVERIFY(timers.find(43)->due() > longest.started);
    Timer tooLate = kept;
    tooLate.id = 44;
    tooLate.started = TimerTime{std::chrono::milliseconds((1LL << 42) + 1)};
    QVERIFY(!timers.restore(tooLate));
    // The next id follows the highest one restored, 43. The refused timer with id 44 did not use
    // up its number.
    QCOMPARE(timers.add(definition(TimerKind::AllCasts, 60, 1, 0), kStart), TimerId{44});
}

// TimerList is given its times and needs no application object or event loop. The .moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestTimerList)
#include "test_timer_list.moc"
