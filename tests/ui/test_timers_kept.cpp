// The timers kept for the next start: taken back late, a damaged file and bad
// entries said once, a save that fails told at once (the disk filled below the
// code by failing_io), a state file that is a link, a list that is full, and
// labels in the file that the window would refuse.

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QScopeGuard>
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
using velmora::ui::TimerId;

class TestTimersKept : public StateFolderTest {
    Q_OBJECT

private slots:
    void keptForTheNextStart();
    void unreadableStateIsSaidOnce();
    void badEntriesSaidOnceAndRewritten();
    void hostileLabelsAreLeftOut_data();
    void hostileLabelsAreLeftOut();
    void notSavedIsToldAtOnce_data();
    void notSavedIsToldAtOnce();
    void notUsableFolderSaidAtStart();
    void trackingBeyondTheListRefused();
};

void TestTimersKept::keptForTheNextStart()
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

void TestTimersKept::unreadableStateIsSaidOnce()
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
void TestTimersKept::badEntriesSaidOnceAndRewritten()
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

// A label in the file that Track a Cast would refuse is none Velmora wrote: its
// timer is left out and said lost once, never listed in the Timers window looking
// like another's, and the file is written again without it.
void TestTimersKept::hostileLabelsAreLeftOut_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("Ann and a blank-looking U+115F") << QStringLiteral("Ann\u115F");
    QTest::newRow("a private-use character") << QStringLiteral("Ann\uE000");
    QTest::newRow("9 marks on a letter") << QStringLiteral("A") + QString(9, QChar(0x301));
    QTest::newRow("a bidi override") << QStringLiteral("Ann\u202EboB");
    QTest::newRow("101 letters") << QString(101, QLatin1Char('a'));
}

void TestTimersKept::hostileLabelsAreLeftOut()
{
    QFETCH(QString, label);
    {
        Keeper writer(statePath());
        QCOMPARE(writer.keeper->track(benedictionForAnn()).size(), 2);
    }
    // The first timer's label replaced in the file on the disk.
    QFile file(statePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray timers = json.value(QLatin1String("timers")).toArray();
    QCOMPARE(timers.size(), 2);
    QJsonObject hostile = timers.at(0).toObject();
    hostile.insert(QLatin1String("label"), label);
    timers.replace(0, hostile);
    json.insert(QLatin1String("timers"), timers);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(json).toJson());
    file.close();
    {
        Keeper first(statePath());
        QCOMPARE(
            first.keeper->notice(),
            QStringLiteral("1 timer kept from the last run. 1 kept timer could not be read and is lost."));
        QCOMPARE(first.keeper->timers().timers().size(), std::size_t{1});
        first.keeper->showTimersWindow();
        auto* list = child<QListView>(first.keeper->timersWindow(), "lstTimers");
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(),
                 QStringLiteral("(307) Benediction for Ann: all casts end in 58:00"));
    }
    Keeper second(statePath());
    QCOMPARE(second.keeper->notice(), QStringLiteral("1 timer kept from the last run."));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(file.readAll()).contains(label));
}

// The folder turns unfit, or the disk fills, while timers run: the user hears of it
// at the change that could not be saved, the timers run on, and the next change
// that can be saved says so.
void TestTimersKept::notSavedIsToldAtOnce_data()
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

void TestTimersKept::notSavedIsToldAtOnce()
{
    QFETCH(bool, diskFull);
    QFETCH(bool, desktop);
    QFETCH(QString, said);
    if (diskFull && qEnvironmentVariableIsEmpty("VELMORA_FAILING_IO")) {
        QSKIP("needs failing_io preloaded (the ctest test ui.test_timers_kept does it)");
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
void TestTimersKept::notUsableFolderSaidAtStart()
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
void TestTimersKept::trackingBeyondTheListRefused()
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

QTEST_MAIN(TestTimersKept)
#include "test_timers_kept.moc"
