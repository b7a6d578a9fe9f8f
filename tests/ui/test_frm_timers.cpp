// The timers as the user meets them: Ctrl+T after a result, the alerts at the
// warnings and ends (and only then), a machine that slept, the Timers window and
// its keys, the time-left key, and the timers kept across a restart. The clock is
// moved by hand.

#include <algorithm>
#include <cerrno>
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "test_keeper.h"
#include "ui/speech/announcer.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/frm_track.h"
#include "ui/timers/timer_keeper.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using namespace std::chrono_literals;
using velmora::test::benedictionForAnn;
using velmora::test::child;
using velmora::test::Keeper;
using velmora::test::kStart;
using velmora::test::sentences;
using velmora::ui::Announcer;
using velmora::ui::frmSpell;
using velmora::ui::frmTimers;
using velmora::ui::frmTrack;
using velmora::ui::TimerAlert;
using velmora::ui::TimerAlerts;
using velmora::ui::TimerId;
using velmora::ui::TimerKeeper;
using velmora::ui::TimerKind;
using velmora::ui::TimerState;
using velmora::ui::TimerTime;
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

// Asks a question of a window as it hides, before it is gone.
class WhenHidden : public QObject {
public:
    WhenHidden(QWidget* window, std::function<bool()> question) : question_(std::move(question))
    {
        window->installEventFilter(this);
    }
    [[nodiscard]] bool answer() const { return answer_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            answer_ = question_();
        }
        return false;
    }

private:
    std::function<bool()> question_;
    bool answer_ = false;
};

// Whether a Track a Cast window is on screen: the one window is built hidden
// before its first use, so opening nothing leaves it hidden.
bool trackShown(const QWidget& window)
{
    const auto tracks = window.findChildren<frmTrack*>();
    return std::any_of(tracks.begin(), tracks.end(),
                       [](const frmTrack* track) { return track->isVisible(); });
}

}  // namespace

class TestFrmTimers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void alertsOnlyAtWarningsAndEnds();
    void wakingFromSleepSaysLate();
    void spokenHereOnlyWithoutTheDesktop();
    void timersWindowListsAndKeys();
    void timeLeftKey();
    void keptForTheNextStart();
    void unreadableStateIsSaidOnce();
    void badEntriesSaidOnceAndRewritten();
    void notSavedIsToldAtOnce_data();
    void notSavedIsToldAtOnce();
    void notUsableFolderSaidAtStart();
    void trackingBeyondTheListRefused();
    void trackKeyWithAFullList();
    void trackFromTheMainWindow_data();
    void trackFromTheMainWindow();
    void trackKeysBeforeAnyChoice();
    void trackKeyOnlyForTheEntriesInTheFields();
    void trackWindowServesEveryCast();
    void windowsBuiltOnceTheMainWindowIsPainted();
    void entryContextMenuTracks();
    void closingTheMainWindowEndsTheProgram();
    void typedLabelIsText();
    void soundIsTheTimersChoice();
    void soundBoxInTrack();

private:  // NOLINT(readability-redundant-access-specifiers): moc's slots above are private too
    QTemporaryDir state_;
    [[nodiscard]] QString statePath() const { return state_.filePath(QStringLiteral("velmora/timers.json")); }
};

void TestFrmTimers::initTestCase()
{
    QVERIFY(state_.isValid());
    // frmSpell keeps its timers under the state folder: the test's own.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
    QCOMPARE(velmora::ui::TimerClock::systemWall().time_since_epoch().count() > 0, true);
    QCOMPARE(velmora::ui::TimerStore::defaultPath(), statePath());
}

void TestFrmTimers::init()
{
    QFile::remove(statePath());
}

void TestFrmTimers::alertsOnlyAtWarningsAndEnds()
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

void TestFrmTimers::wakingFromSleepSaysLate()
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
void TestFrmTimers::spokenHereOnlyWithoutTheDesktop()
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

void TestFrmTimers::timeLeftKey()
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

void TestFrmTimers::keptForTheNextStart()
{
    TimerId recast = 0;
    {
        Keeper first(statePath());
        recast = first.keeper->track(benedictionForAnn()).first();
        first.runTo(kStart + 1100s);  // the first warning given
        QVERIFY(QFile::exists(statePath()));
    }
    // Velmora starts again 20 minutes later: the first recast came meanwhile.
    Keeper second(statePath());
    second.now = kStart + 2300s;
    QCOMPARE(second.keeper->timers().timers().size(), std::size_t{2});
    QCOMPARE(second.keeper->timers().find(recast)->definition.label, std::string("Ann"));
    QCOMPARE(second.keeper->notice(), QStringLiteral("2 timers kept from the last run."));
    QSignalSpy spoken(second.announcer, &Announcer::announced);
    // The recast that came meanwhile, and the warning of the next, which has begun too.
    QTRY_COMPARE(second.sink.alerts.size(), 2);
    QCOMPARE(sentences(second.sink.alerts),
             (QStringList{"(307) Benediction for Ann: recast now, 19 minutes late",
                          "(307) Benediction for Ann: recast in 20 seconds, 40 seconds late"}));
    QCOMPARE(spoken.at(0).at(0).toString(), QStringLiteral("2 timers kept from the last run."));
    // It runs on as before: the second recast on time.
    second.runTo(kStart + 2320s);
    QCOMPARE(second.sink.alerts.last().sentence, QStringLiteral("(307) Benediction for Ann: recast now"));
    // Nothing runs: no file.
    second.runTo(kStart + 3480s);
    QVERIFY(!second.keeper->timers().anyRunning());
    QVERIFY(!QFile::exists(statePath()));
}

void TestFrmTimers::unreadableStateIsSaidOnce()
{
    QVERIFY(QDir().mkpath(QFileInfo(statePath()).absolutePath()));
    QFile file(statePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format":1,"timers":[)");
    file.close();
    {
        Keeper first(statePath());
        QCOMPARE(first.keeper->notice(),
                 QStringLiteral("The timers kept from the last run could not be read, so they are lost."));
        QVERIFY(first.keeper->timers().empty());
    }
    Keeper second(statePath());
    QCOMPARE(second.keeper->notice(), QString());
}

// A file with one timer as written and one of a wrong type, then an empty file.
void TestFrmTimers::badEntriesSaidOnceAndRewritten()
{
    {
        Keeper writer(statePath());
        (void)writer.keeper->track(benedictionForAnn());
    }
    QFile file(statePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray json = file.readAll();
    file.close();
    const qsizetype timers = json.indexOf("\"timers\"");
    const qsizetype first = json.indexOf('{', timers);
    json.insert(first, R"({"id": "two", "spell": 11}, )");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
    file.close();
    {
        Keeper first(statePath());
        QCOMPARE(
            first.keeper->notice(),
            QStringLiteral("2 timers kept from the last run. 1 kept timer could not be read and is lost."));
    }
    Keeper second(statePath());
    QCOMPARE(second.keeper->notice(), QStringLiteral("2 timers kept from the last run."));
    QCOMPARE(second.keeper->timers().timers().size(), std::size_t{2});

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    Keeper afterEmpty(statePath());
    QCOMPARE(afterEmpty.keeper->notice(), QString());
}

// The folder turns unfit, or the disk fills, while timers run: the user hears of it
// at the change that could not be saved, the timers run on, and the next change
// that can be saved says so.
void TestFrmTimers::notSavedIsToldAtOnce_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QString>("said");
    const QString folder = QDir::toNativeSeparators(QFileInfo(statePath()).absolutePath());
    QTest::newRow("others may write in the folder, notifications -> notified")
        << false << true
        << QStringLiteral(
               "The timers could not be saved: others may write in the folder %1, so it is not used. "
               "They run on while Velmora is open, and saving is tried again at each change.")
               .arg(folder);
    QTest::newRow("the disk full (injected below), no notifications -> spoken")
        << true << false
        << QStringLiteral("The timers could not be saved: the disk that holds %1 is full. They run on while "
                          "Velmora is open, and saving is tried again at each change.")
               .arg(folder);
}

void TestFrmTimers::notSavedIsToldAtOnce()
{
    QFETCH(bool, diskFull);
    QFETCH(bool, desktop);
    QFETCH(QString, said);
    if (diskFull && qEnvironmentVariableIsEmpty("VELMORA_FAILING_IO")) {
        QSKIP("needs failing_io preloaded (the ctest test ui.test_frm_timers does it)");
    }
    const QString folder = QFileInfo(statePath()).absolutePath();
    Keeper k(statePath());
    if (!desktop) {
        k.keeper->desktopAlertsUnavailable();
    }
    QSignalSpy spoken(k.announcer, &Announcer::announced);
    const QList<TimerId> first = k.keeper->track(benedictionForAnn());
    QCOMPARE(first.size(), 2);
    const QByteArray saved = [this] {
        QFile file(statePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!saved.isEmpty());

    // The disk works again, and the folder is the user's alone, whatever fails below.
    const auto repair = [&folder] {
        qunsetenv("VELMORA_FAIL_CALL");
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const auto repairAtEnd = qScopeGuard(repair);
    if (diskFull) {
        qputenv("VELMORA_FAIL_UNDER", QFile::encodeName(QFileInfo(folder).canonicalFilePath()));
        qputenv("VELMORA_FAIL_ERRNO", QByteArray::number(ENOSPC));
        qputenv("VELMORA_FAIL_CALL", "write");
    } else {
        QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOther));
    }
    const QList<TimerId> second = k.keeper->track(benedictionForAnn());
    QCOMPARE(second.size(), 2);
    QVERIFY2(k.keeper->notice().contains(said), qPrintable(k.keeper->notice()));
    QVERIFY(child<QLabel>(k.keeper->timersWindow(), "lblNotice")->text().contains(said));
    if (desktop) {
        QCOMPARE(k.sink.alerts.size(), 1);
        QCOMPARE(k.sink.alerts.front().timerId, velmora::ui::kKeepingAlertId);
        QCOMPARE(k.sink.alerts.front().sentence, said);
        QCOMPARE(spoken.count(), 0);  // the notification is spoken by the screen reader
    } else {
        QCOMPARE(spoken.count(), 1);
        QCOMPARE(spoken.front().front().toString(), said);
        QVERIFY(k.keeper->timersWindow()->isVisible());
    }
    // The old file is whole; the timers run on; the same failure is not said again.
    QFile file(statePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    file.close();
    QVERIFY(k.keeper->cancel(first.front()));
    QCOMPARE(k.keeper->timers().timers().size(), std::size_t{4});
    QCOMPARE(spoken.count(), desktop ? 0 : 1);

    repair();
    QVERIFY(k.keeper->cancel(second.front()));
    QVERIFY(!k.keeper->notice().contains(QStringLiteral("could not be saved")));
    QCOMPARE(spoken.count(), desktop ? 1 : 2);
    QCOMPARE(spoken.back().front().toString(), QStringLiteral("The timers are saved again."));
    if (desktop) {
        QVERIFY(k.sink.withdrawn.contains(velmora::ui::kKeepingAlertId));
    }
    Keeper next(statePath());
    QCOMPARE(next.keeper->timers().timers().size(), std::size_t{4});
}

// A folder that is not Velmora's own is said at the start, before any timer is tracked.
void TestFrmTimers::notUsableFolderSaidAtStart()
{
    const QString folder = QFileInfo(statePath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(folder, statePath()));
    {
        Keeper k(statePath());
        QSignalSpy spoken(k.announcer, &Announcer::announced);
        const QString said = QStringLiteral("The timers cannot be kept for the next start: %1 is a link, a "
                                            "folder or something else that is not a plain file.")
                                 .arg(QDir::toNativeSeparators(statePath()));
        QCOMPARE(k.keeper->notice(), said);
        QTRY_COMPARE(spoken.count(), 1);
        QCOMPARE(spoken.front().front().toString(), said);
        // Tracking replaces the link by the file.
        QCOMPARE(k.keeper->track(benedictionForAnn()).size(), 2);
        QVERIFY(!QFileInfo(statePath()).isSymLink());
    }
    QVERIFY(QFile::remove(statePath()));
}

// The list holds as many timers as the state file is made for, and no more.
void TestFrmTimers::trackingBeyondTheListRefused()
{
    Keeper k(statePath());
    for (std::size_t i = 0; i < velmora::ui::kMostTimers / 2; ++i) {
        QCOMPARE(k.keeper->track(benedictionForAnn()).size(), 2);
    }
    QVERIFY(!k.keeper->hasRoomFor(benedictionForAnn()));
    QVERIFY(k.keeper->track(benedictionForAnn()).isEmpty());
    QCOMPARE(k.keeper->timers().timers().size(), velmora::ui::kMostTimers);
    QCOMPARE(k.keeper->notice(), QString());
    Keeper next(statePath());
    QCOMPARE(next.keeper->timers().timers().size(), velmora::ui::kMostTimers);
    QCOMPARE(next.keeper->notice(), QStringLiteral("500 timers kept from the last run."));
}

// Ctrl+T with the list full says why at once and opens nothing.
void TestFrmTimers::trackKeyWithAFullList()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* keeper = window.findChild<TimerKeeper*>();
    for (std::size_t i = 0; i < velmora::ui::kMostTimers / 2; ++i) {
        QCOMPARE(keeper->track(benedictionForAnn()).size(), 2);
    }
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(!spoken.isEmpty());
    QCOMPARE(
        spoken.back().front().toString(),
        QStringLiteral("No timer started: 500 timers are listed, the most Velmora keeps. Cancel or dismiss "
                       "some in the Timers window first."));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!trackShown(window));
    QCOMPARE(keeper->timers().timers().size(), velmora::ui::kMostTimers);
    QFile::remove(statePath());
}

void TestFrmTimers::trackFromTheMainWindow_data()
{
    QTest::addColumn<QString>("spell");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("timers");  // kind period ends warn label
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("(307) 20, 3 casts, Ann -> recast 1160 s x2 and all 3480 s, 1 min warnings")
        << "mnuBene" << "20" << "3" << "Ann"
        << QStringList{"recast 1160 x2 warn 60 Ann", "all 3480 x1 warn 60 Ann"}
        << "Tracking (307) Benediction for Ann: recast 1 of 2 in 19 minutes 20 seconds; "
           "(307) Benediction for Ann: all casts end in 58 minutes.";
    QTest::newRow("(1619) -8, 2 casts -> 3 s and 6 s, no warning")
        << "mnuFaithshield" << "-8" << "2" << ""
        << QStringList{"recast 3 x1 warn 60", "all 6 x1 warn 60"}
        << "Tracking (1619) Faith Shield: recast 1 of 1 in 3 seconds; (1619) Faith Shield: all casts end in 6 seconds.";
    QTest::newRow("(307) 20, 0 casts -> the one cast's end")
        << "mnuBene" << "20" << "0" << ""
        << QStringList{"recast 1160 x1 warn 60"}
        << "Tracking (307) Benediction: recast 1 of 1 in 19 minutes 20 seconds.";
    // clang-format on
}

void TestFrmTimers::trackFromTheMainWindow()
{
    QFETCH(QString, spell);
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(QString, label);
    QFETCH(QStringList, timers);
    QFETCH(QString, said);

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);
    auto* item = child<QAction>(&window, spell.toLatin1().constData());
    QVERIFY(item != nullptr);
    item->trigger();
    auto* keeper = window.findChild<TimerKeeper*>();
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(qobject_cast<frmTrack*>(QApplication::activeModalWidget()) != nullptr);
    auto* track = qobject_cast<frmTrack*>(QApplication::activeModalWidget());
    QVERIFY(QTest::qWaitForWindowActive(track));
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(track, "txtLabel"));
    QCOMPARE(child<QCheckBox>(track, "chkAllCasts")->isEnabled(), casts != QLatin1String("0"));
    QTest::keyClicks(QApplication::focusWidget(), label);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    QStringList got;
    for (const auto& timer : keeper->timers().timers()) {
        QString line = QStringLiteral("%1 %2 x%3 warn %4")
                           .arg(timer.definition.kind == TimerKind::Recast ? "recast" : "all")
                           .arg(timer.definition.period)
                           .arg(timer.definition.ends)
                           .arg(timer.definition.warnBefore);
        if (!timer.definition.label.empty()) {
            line += QLatin1Char(' ') + QString::fromStdString(timer.definition.label);
        }
        got << line;
    }
    QCOMPARE(got, timers);
    QTRY_VERIFY(!spoken.isEmpty());
    QCOMPARE(spoken.last().at(0).toString(), said);
    QVERIFY(QFile::exists(statePath()));
}

void TestFrmTimers::trackKeysBeforeAnyChoice()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(spoken.count(), 2);
    QCOMPARE(spoken.at(0).at(0).toString(), QStringLiteral("No spell has been chosen yet."));
    QCOMPARE(spoken.at(1).at(0).toString(), QStringLiteral("No timer is running."));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Ctrl+Shift+T opens the Timers window with the focus in its list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    auto* timers = window.findChild<frmTimers*>();
    QVERIFY(timers != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(timers));
    QVERIFY(child<QLabel>(timers, "lblEmpty")->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), child<QListView>(timers, "lstTimers"));
}

// Ctrl+T tracks the last choice only while the fields hold its entries; otherwise
// it says why not, in the words of Ctrl+R, and opens nothing.
void TestFrmTimers::trackKeyOnlyForTheEntriesInTheFields()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    // Both keys in turn: what Ctrl+T said, then what Ctrl+R said.
    const auto trackThenRepeat = [&spoken]() -> QPair<QString, QString> {
        spoken.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        if (!QTest::qWaitFor([&spoken] { return spoken.count() >= 2; })) {
            return {};
        }
        return {spoken.at(0).at(0).toString(), spoken.at(1).at(0).toString()};
    };

    circle->setText(QStringLiteral("20"));
    casts->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    // An entry changed: no offer of the cast computed for the old entries.
    casts->setText(QStringLiteral("4"));
    const auto changed = trackThenRepeat();
    QVERIFY(changed.first.startsWith(QStringLiteral("The entries have changed since the last choice.")));
    QCOMPARE(changed.first, changed.second);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!trackShown(window));

    // A failure after a result: the failure, not the result before it.
    circle->setText(QStringLiteral("x"));
    child<QAction>(&window, "mnuBene")->trigger();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QApplication::activeModalWidget()->close();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    const auto failed = trackThenRepeat();
    QVERIFY2(failed.first.contains(QStringLiteral("\"x\"")), qPrintable(failed.first));
    QCOMPARE(failed.first, failed.second);
    QVERIFY(!trackShown(window));

    // The entries of the last result typed back do not bring it back: the last
    // choice is the failure.
    circle->setText(QStringLiteral("20"));
    casts->setText(QStringLiteral("3"));
    const auto back = trackThenRepeat();
    QVERIFY2(back.first.startsWith(QStringLiteral("The entries have changed")), qPrintable(back.first));
    QVERIFY(!trackShown(window));

    // A choice for these entries: Ctrl+T opens Track a Cast for it.
    child<QAction>(&window, "mnuBene")->trigger();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(qobject_cast<frmTrack*>(QApplication::activeModalWidget()) != nullptr);
    QApplication::activeModalWidget()->close();
}

// Track a Cast and the Timers window are built ahead of their keys, but only once
// the main window has been painted: the start waits for neither.
void TestFrmTimers::windowsBuiltOnceTheMainWindowIsPainted()
{
    frmSpell window;
    QApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(window.findChildren<frmTrack*>().isEmpty());
    QVERIFY(window.findChildren<frmTimers*>().isEmpty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.findChildren<frmTrack*>().size(), 1);
    QCOMPARE(window.findChildren<frmTimers*>().size(), 1);
    QVERIFY(!trackShown(window));
}

// One Track a Cast window serves every Ctrl+T, and each opening is a fresh one:
// the last label, its refusal, the boxes the user changed and the last cast are gone.
void TestFrmTimers::trackWindowServesEveryCast()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(window.findChildren<frmTrack*>().size(), 1);
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    const auto trackKey = [&window] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        return qobject_cast<frmTrack*>(QApplication::activeModalWidget());
    };

    circle->setText(QStringLiteral("20"));
    casts->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    frmTrack* first = trackKey();
    QVERIFY(first != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(first));
    const QSize firstSize = first->size();
    auto* label = child<QLineEdit>(first, "txtLabel");
    label->setText(QStringLiteral("Ann\u115F"));
    QTest::keyClick(label, Qt::Key_Return);
    QVERIFY(child<QLabel>(first, "lblLabelFault")->isVisible());
    QVERIFY(!label->accessibleDescription().isEmpty());
    child<QCheckBox>(first, "chkRecast")->setChecked(false);
    child<QCheckBox>(first, "chkSound")->setChecked(true);
    child<QSpinBox>(first, "spnAllWarn")->setValue(5);
    auto* fault = child<QLabel>(first, "lblLabelFault");
    // The message goes while the window still shows, where the screen reader
    // hears that it went.
    const WhenHidden atHide(first, [fault] { return fault->isHidden(); });
    first->reject();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(atHide.answer());

    // The one cast of (307) at 20: no end of all casts to choose.
    casts->setText(QStringLiteral("0"));
    child<QAction>(&window, "mnuBene")->trigger();
    frmTrack* second = trackKey();
    QCOMPARE(second, first);
    QVERIFY(QTest::qWaitForWindowActive(second));
    QTRY_COMPARE(QApplication::focusWidget(), label);
    QCOMPARE(label->text(), QString());
    QCOMPARE(label->accessibleDescription(), QString());
    QVERIFY(!child<QLabel>(second, "lblLabelFault")->isVisible());
    QCOMPARE(child<QLabel>(second, "lblCast")->text(),
             QStringLiteral("(307) Benediction, 19 minutes 20 seconds a cast"));
    QVERIFY(child<QCheckBox>(second, "chkRecast")->isChecked());
    QVERIFY(!child<QCheckBox>(second, "chkAllCasts")->isChecked());
    QVERIFY(!child<QCheckBox>(second, "chkAllCasts")->isEnabled());
    QVERIFY(!child<QSpinBox>(second, "spnAllWarn")->isEnabled());
    QCOMPARE(child<QSpinBox>(second, "spnAllWarn")->value(), 1);
    QVERIFY(!child<QCheckBox>(second, "chkSound")->isChecked());
    QVERIFY(second->height() <= firstSize.height());
    QTest::keyClick(label, Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window.findChild<TimerKeeper*>()->timers().timers().size(), std::size_t{1});
}

void TestFrmTimers::entryContextMenuTracks()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), casts->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(casts, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
    }
    const QStringList last = texts.mid(texts.size() - 3);
    QCOMPARE(last, (QStringList{"Track this cast...", "Show the timers", "Copy the last result"}));
    QCOMPARE(menu->actions().at(texts.size() - 3)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    menu->close();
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

// Each tracked timer keeps its own sound choice: in its alerts, and across a restart.
void TestFrmTimers::soundIsTheTimersChoice()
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

void TestFrmTimers::soundBoxInTrack()
{
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    frmTrack track(benedictionForAnn(), &host);
    track.show();
    QVERIFY(QTest::qWaitForWindowActive(&track));
    auto* sound = child<QCheckBox>(&track, "chkSound");
    QVERIFY(sound != nullptr);
    QCOMPARE(sound->text().remove(QLatin1Char('&')), QStringLiteral("Play a sound"));
    QCOMPARE(sound->accessibleName(), QStringLiteral("Play a sound"));
    QVERIFY2(!sound->isChecked(), "off unless asked for");
    QVERIFY(!track.request().sound);

    // Its access key is its own in the window.
    QStringList keys;
    const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    for (QWidget* widget : track.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        }
        const QRegularExpressionMatch match = mnemonic.match(text);
        if (match.hasMatch()) {
            keys << match.captured(1).toLower();
        }
    }
    QCOMPARE(keys.count(QStringLiteral("s")), 1);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());

    // A check box's access key clicks it after a short press animation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(sound->isChecked());
    QVERIFY(track.request().sound);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!track.request().sound);
}

QTEST_MAIN(TestFrmTimers)
#include "test_frm_timers.moc"
