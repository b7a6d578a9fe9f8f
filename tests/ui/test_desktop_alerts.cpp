// DesktopAlerts against a notification server of the test's own on a private
// session bus (dbus-run-session with tests/ui/dbus_session.conf.in): the server
// owns org.freedesktop.Notifications on a second connection, so every call travels
// through the bus daemon as it does to a real server, and the test reads what
// arrived. The bus starts services from a folder that a case fills to have the bus
// try, and fail, to start a server.
//
// Run with --without-session-bus, and no session bus in the environment, it checks
// that a desktop without a bus (or a build without D-Bus) falls back at once.

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <QtGlobal>

#include "ui/timers/desktop_alerts.h"
#include "ui/timers/timer_alerts.h"

#ifdef VELMORA_DESKTOP_NOTIFICATIONS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#endif

using velmora::ui::AlertKind;
using velmora::ui::DesktopAlerts;
using velmora::ui::TimerAlert;

namespace {

TimerAlert alertOf(quint64 timerId, AlertKind kind, const QString& sentence, bool sound = false)
{
    TimerAlert alert;
    alert.timerId = timerId;
    alert.kind = kind;
    alert.title = sentence.section(QLatin1Char(':'), 0, 0);
    alert.sentence = sentence;
    alert.sound = sound;
    return alert;
}

}  // namespace

#ifdef VELMORA_DESKTOP_NOTIFICATIONS

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

struct Notification {
    QString app;
    quint32 replaces = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

}  // namespace

// The server side of the notification protocol, as much of it as Velmora calls.
class FakeServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    std::vector<Notification> notified;
    std::vector<quint32> closed;
    QStringList capabilities{QStringLiteral("body")};
    bool failing = false;
    // Notify's answers kept back until answerHeld(), as a busy server's come late:
    // each call with the id it is to be answered.
    bool holding = false;
    std::vector<std::pair<QDBusMessage, quint32>> held;

    void answerHeld(const QDBusConnection& bus)
    {
        holding = false;
        for (const auto& [call, id] : std::exchange(held, {})) {
            bus.send(call.createReply(QVariant::fromValue(id)));
        }
    }

    // To moc a section of its own; to the compiler the same as the one above.
public slots:  // NOLINT(readability-redundant-access-specifiers)
    // NOLINTNEXTLINE(readability-identifier-naming): the protocol's method names
    quint32 Notify(const QString& app, quint32 replaces, const QString& icon, const QString& summary,
                   const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        if (failing) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("the test's server refuses"));
            return 0;
        }
        notified.push_back({app, replaces, icon, summary, body, actions, hints, timeout});
        // A replaced notification keeps its id, as the protocol has it.
        const quint32 id = replaces != 0 ? replaces : static_cast<quint32>(notified.size()) + 100;
        if (holding) {
            setDelayedReply(true);
            held.emplace_back(message(), id);
            return 0;
        }
        return id;
    }
    // NOLINTNEXTLINE(readability-identifier-naming)
    void CloseNotification(quint32 id) { closed.push_back(id); }
    // NOLINTNEXTLINE(readability-identifier-naming)
    QStringList GetCapabilities() const { return capabilities; }
};

// The service file that makes the bus start a notification server on demand.
QString startableService()
{
    return QStringLiteral(VELMORA_TEST_DBUS_SERVICES "/velmora-test-notifications.service");
}

bool reloadBusConfig()
{
    const QDBusMessage reloaded = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
    return reloaded.type() == QDBusMessage::ReplyMessage;
}

class DesktopAlertsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notifiesTheSentence_data();
    void notifiesTheSentence();
    void alertsDueAtOnceAreOneNotification_data();
    void alertsDueAtOnceAreOneNotification();
    void nextAlertReplacesTheNotificationOnScreen();
    void alertsWhileNotifyingReplaceItOnceAnswered();
    void withdrawClosesTheTimersNotification_data();
    void withdrawClosesTheTimersNotification();
    void soundWhenTheTimerAsks_data();
    void soundWhenTheTimerAsks();
    void soundIsEachAlertsOwn();
    void withdrawnWhileAskingIsNotShown();
    void noServerIsUnavailableAtOnce();
    void failedStartIsUnavailable();
    void serverErrorIsUnavailable();

private:  // NOLINT(readability-redundant-access-specifiers): not a slot, which moc would run as a case
    void serve();
    void stopServing();

    QDBusConnection server_ = QDBusConnection(QString());
    FakeServer* fake_ = nullptr;
};

void DesktopAlertsTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    server_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-server"));
    QVERIFY(server_.isConnected());
    // What a failed run may have left behind.
    QFile::remove(startableService());
    QVERIFY(reloadBusConfig());
}

void DesktopAlertsTest::init()
{
    fake_ = new FakeServer;
    QVERIFY(server_.registerObject(kPath, fake_, QDBusConnection::ExportAllSlots));
    serve();
}

void DesktopAlertsTest::cleanup()
{
    // Even after a failed case: the next one must find nothing the bus could start.
    if (QFile::exists(startableService())) {
        QVERIFY(QFile::remove(startableService()));
        QVERIFY(reloadBusConfig());
    }
    stopServing();
    server_.unregisterObject(kPath);
    delete fake_;
    fake_ = nullptr;
}

void DesktopAlertsTest::serve()
{
    QVERIFY(server_.registerService(kService));
}

void DesktopAlertsTest::stopServing()
{
    server_.unregisterService(kService);
    // The client's connection learns of the change through the bus, in order.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
}

void DesktopAlertsTest::notifiesTheSentence_data()
{
    QTest::addColumn<AlertKind>("kind");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<uchar>("urgency");

    // A warning goes by itself; an end, critical, stays until the user closes it.
    QTest::newRow("warning -> normal")
        << AlertKind::Warning << QStringLiteral("(307) Benediction for Ann: recast in 1 minute") << uchar{1};
    QTest::newRow("end -> critical") << AlertKind::End
                                     << QStringLiteral("(307) Benediction for Ann: recast now") << uchar{2};
    // A sentence with the characters of markup, which the summary carries as text.
    QTest::newRow("label <&> -> as written")
        << AlertKind::End << QStringLiteral("(1619) Faith Shield for <Bo & Al>: all casts ended") << uchar{2};
    QTest::newRow("German late end -> as written")
        << AlertKind::End << QStringLiteral("(1619) Faith Shield: alle Wirkungen beendet, 2 Minuten zu spät")
        << uchar{2};
}

void DesktopAlertsTest::notifiesTheSentence()
{
    QFETCH(AlertKind, kind);
    QFETCH(QString, sentence);
    QFETCH(uchar, urgency);

    DesktopAlerts alerts;
    QSignalSpy unavailable(&alerts, &DesktopAlerts::unavailable);
    alerts.alert(alertOf(7, kind, sentence));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});

    const Notification& shown = fake_->notified.front();
    // The whole sentence is the summary and the body is empty: a screen reader reads
    // both, and would say the spell twice.
    QCOMPARE(shown.summary, sentence);
    QCOMPARE(shown.body, QString());
    QCOMPARE(shown.app, QStringLiteral("Velmora"));
    QCOMPARE(shown.icon, QStringLiteral("io.github.velmora.Velmora"));
    QCOMPARE(shown.replaces, quint32{0});
    QVERIFY(shown.actions.isEmpty());
    QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("io.github.velmora.Velmora"));
    const QVariant sentUrgency = shown.hints.value(QStringLiteral("urgency"));
    // The protocol's urgency is a byte: a server ignores it as any other type.
    QCOMPARE(sentUrgency.metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(sentUrgency.value<uchar>(), urgency);
    // How long is the server's choice: asked for "never", notification-daemon holds
    // back every later notification until that one is closed.
    QCOMPARE(shown.timeout, -1);
    QVERIFY2(!shown.hints.contains(QStringLiteral("sound-name")), "the sound is off by default");
    QCOMPARE(unavailable.count(), 0);
}

void DesktopAlertsTest::alertsDueAtOnceAreOneNotification_data()
{
    QTest::addColumn<QList<TimerAlert>>("given");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<uchar>("urgency");

    const TimerAlert annWarned =
        alertOf(1, AlertKind::Warning, QStringLiteral("(307) Benediction for Ann: recast in 1 minute"));
    const TimerAlert boWarned =
        alertOf(2, AlertKind::Warning, QStringLiteral("(307) Benediction for Bo: recast in 1 minute"));
    const TimerAlert boEnded =
        alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now"));
    const TimerAlert late =
        alertOf(3, AlertKind::End, QStringLiteral("(1619) Faith Shield: all casts ended, 2 minutes late."));
    // A server that shows one notification at a time would hold the second back
    // for seconds: the sentences go together, in the order given.
    QTest::newRow("two warnings -> one, in order, normal")
        << QList<TimerAlert>{annWarned, boWarned}
        << QStringLiteral("(307) Benediction for Ann: recast in 1 minute. "
                          "(307) Benediction for Bo: recast in 1 minute")
        << uchar{1};
    QTest::newRow("a warning and an end -> critical")
        << QList<TimerAlert>{boEnded, annWarned}
        << QStringLiteral(
               "(307) Benediction for Bo: recast now. (307) Benediction for Ann: recast in 1 minute")
        << uchar{2};
    // A sentence that ends with its own full stop is not given a second one.
    QTest::newRow("after a full stop -> no second")
        << QList<TimerAlert>{late, annWarned}
        << QStringLiteral("(1619) Faith Shield: all casts ended, 2 minutes late. "
                          "(307) Benediction for Ann: recast in 1 minute")
        << uchar{2};
    // Bo's end makes Bo's warning old news before anything is sent.
    QTest::newRow("a timer's warning and end -> its end alone")
        << QList<TimerAlert>{boWarned, boEnded} << QStringLiteral("(307) Benediction for Bo: recast now")
        << uchar{2};
}

void DesktopAlertsTest::alertsDueAtOnceAreOneNotification()
{
    QFETCH(QList<TimerAlert>, given);
    QFETCH(QString, summary);
    QFETCH(uchar, urgency);

    DesktopAlerts alerts;
    QSignalSpy replaced(&alerts, &DesktopAlerts::replacedInPlace);
    for (const TimerAlert& alert : given) {
        alerts.alert(alert);
    }
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    QTest::qWait(100);
    QCOMPARE(fake_->notified.size(), std::size_t{1});
    QCOMPARE(fake_->notified.front().summary, summary);
    QCOMPARE(fake_->notified.front().replaces, quint32{0});
    QCOMPARE(fake_->notified.front().hints.value(QStringLiteral("urgency")).value<uchar>(), urgency);
    // A new notification, which the screen reader reads: Velmora says nothing.
    QCOMPARE(replaced.count(), 0);
}

void DesktopAlertsTest::nextAlertReplacesTheNotificationOnScreen()
{
    DesktopAlerts alerts;
    alerts.alert(
        alertOf(1, AlertKind::Warning, QStringLiteral("(307) Benediction for Ann: recast in 1 minute")));
    alerts.alert(
        alertOf(2, AlertKind::Warning, QStringLiteral("(307) Benediction for Bo: recast in 1 minute")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    // The answer, with the id to replace, may still be on its way back.
    QTest::qWait(100);

    // Ann's end while both warnings are on screen: it takes their place, shown at
    // once (notification-daemon would hold a new one back until the warnings' time
    // on screen is over), and Velmora is asked to say it, as a screen reader does
    // not read a replaced notification.
    QSignalSpy replaced(&alerts, &DesktopAlerts::replacedInPlace);
    alerts.alert(alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{2});
    QCOMPARE(fake_->notified.back().summary, QStringLiteral("(307) Benediction for Ann: recast now"));
    QCOMPARE(fake_->notified.back().replaces, quint32{101});
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(replaced.at(0).at(0).value<TimerAlert>().sentence,
             QStringLiteral("(307) Benediction for Ann: recast now"));
    QTest::qWait(100);
    QVERIFY(fake_->closed.empty());

    // Once the server says it has gone, the next alert is a new notification, which
    // the screen reader reads: Velmora says nothing of its own.
    QDBusMessage gone = QDBusMessage::createSignal(kPath, kService, QStringLiteral("NotificationClosed"));
    gone << quint32{101} << quint32{1};
    QVERIFY(server_.send(gone));
    QTest::qWait(100);
    alerts.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{3});
    QCOMPARE(fake_->notified.back().replaces, quint32{0});
    QCOMPARE(replaced.count(), 1);
}

// Alerts that come while a notification is on its way wait for its id, and then
// replace it together, said by Velmora; they are not a second notification, which
// notification-daemon would hold back.
void DesktopAlertsTest::alertsWhileNotifyingReplaceItOnceAnswered()
{
    fake_->holding = true;
    DesktopAlerts alerts;
    QSignalSpy replaced(&alerts, &DesktopAlerts::replacedInPlace);
    alerts.alert(alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    alerts.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")));
    alerts.alert(
        alertOf(3, AlertKind::Warning, QStringLiteral("(307) Benediction for Cy: recast in 1 minute")));
    QTest::qWait(200);
    QCOMPARE(fake_->notified.size(), std::size_t{1});

    fake_->answerHeld(server_);
    QTRY_COMPARE(fake_->notified.size(), std::size_t{2});
    QCOMPARE(fake_->notified.back().replaces, quint32{101});
    QCOMPARE(
        fake_->notified.back().summary,
        QStringLiteral("(307) Benediction for Bo: recast now. (307) Benediction for Cy: recast in 1 minute"));
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(replaced.at(0).at(0).value<TimerAlert>().sentence, fake_->notified.back().summary);
    QTest::qWait(100);
    QCOMPARE(fake_->notified.size(), std::size_t{2});
    QVERIFY(fake_->closed.empty());
}

void DesktopAlertsTest::withdrawClosesTheTimersNotification_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("withdrawn once shown -> closed") << true;
    // The server's answer, with the id to close, comes after the withdrawals.
    QTest::newRow("withdrawn before the server answered -> closed on the answer") << false;
}

void DesktopAlertsTest::withdrawClosesTheTimersNotification()
{
    QFETCH(bool, answered);

    DesktopAlerts alerts;
    // Due at once: one notification for both timers.
    alerts.alert(alertOf(3, AlertKind::End, QStringLiteral("(1619) Faith Shield: recast now")));
    alerts.alert(alertOf(4, AlertKind::End, QStringLiteral("(1619) Faith Shield for Bo: recast now")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    if (answered) {
        // The answer may still be on its way back.
        QTest::qWait(200);
    }
    // It stays while it shows a timer not withdrawn.
    alerts.withdraw(3);
    alerts.withdraw(99);  // a timer that never alerted: nothing to close
    QTest::qWait(200);
    QVERIFY(fake_->closed.empty());
    alerts.withdraw(4);
    QTRY_COMPARE(fake_->closed.size(), std::size_t{1});
    QCOMPARE(fake_->closed.front(), quint32{101});
    // Nothing else is closed, and withdrawing again closes nothing more.
    alerts.withdraw(3);
    alerts.withdraw(4);
    QTest::qWait(200);
    QCOMPARE(fake_->closed.size(), std::size_t{1});
}

void DesktopAlertsTest::soundWhenTheTimerAsks_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("serverPlaysSound");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("bell");

    QTest::newRow("no sound asked, server plays sounds -> silent") << false << true << false << false;
    QTest::newRow("no sound asked, server silent -> silent") << false << false << false << false;
    QTest::newRow("sound asked, server plays sounds -> its sound, no bell") << true << true << true << false;
    QTest::newRow("sound asked, server silent -> the bell") << true << false << false << true;
}

void DesktopAlertsTest::soundWhenTheTimerAsks()
{
    QFETCH(bool, sound);
    QFETCH(bool, serverPlaysSound);
    QFETCH(bool, named);
    QFETCH(bool, bell);

    if (serverPlaysSound) {
        fake_->capabilities << QStringLiteral("sound");
    }
    DesktopAlerts alerts;
    QSignalSpy beeped(&alerts, &DesktopAlerts::beeped);
    // The first alert with sound waits for the server's capabilities.
    alerts.alert(alertOf(5, AlertKind::End, QStringLiteral("(1619) Faith Shield: all casts ended"), sound));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    QCOMPARE(fake_->notified.front().hints.value(QStringLiteral("sound-name")).toString(),
             named ? QStringLiteral("alarm-clock-elapsed") : QString());
    QCOMPARE(beeped.count(), bell ? 1 : 0);
}

// Two timers, one tracked with sound and one without, alerting one after the other
// through the same DesktopAlerts.
void DesktopAlertsTest::soundIsEachAlertsOwn()
{
    fake_->capabilities << QStringLiteral("sound");
    DesktopAlerts alerts;
    const QList<TimerAlert> given{
        alertOf(1, AlertKind::Warning, QStringLiteral("(307) Benediction for Ann: recast in 1 minute"), true),
        alertOf(2, AlertKind::Warning, QStringLiteral("(307) Benediction for Bo: recast in 1 minute")),
        alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")),
        alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now"), true)};
    // One at a time, each a notification of its own.
    for (const TimerAlert& alert : given) {
        const std::size_t before = fake_->notified.size();
        alerts.alert(alert);
        QTRY_COMPARE(fake_->notified.size(), before + 1);
        QTest::qWait(50);
    }
    for (const Notification& shown : fake_->notified) {
        const bool ann = shown.summary.contains(QLatin1String("Ann"));
        QCOMPARE(shown.hints.value(QStringLiteral("sound-name")).toString(),
                 ann ? QStringLiteral("alarm-clock-elapsed") : QString());
    }

    // Where the server plays no sound, alerts due at once ring the bell once, for
    // Ann's among them.
    fake_->notified.clear();
    fake_->capabilities = QStringList{QStringLiteral("body")};
    DesktopAlerts silentServer;
    QSignalSpy beeped(&silentServer, &DesktopAlerts::beeped);
    silentServer.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")));
    silentServer.alert(
        alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now"), true));
    silentServer.alert(alertOf(3, AlertKind::End, QStringLiteral("(307) Benediction for Cy: recast now")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    QCOMPARE(beeped.count(), 1);
    QVERIFY(!fake_->notified.front().hints.contains(QStringLiteral("sound-name")));
    // Without sound, nothing rings.
    silentServer.alert(
        alertOf(3, AlertKind::End, QStringLiteral("(307) Benediction for Cy: all casts ended")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{2});
    QCOMPARE(beeped.count(), 1);
}

// An alert with sound waits for the server's capabilities; a withdrawal or a newer
// alert of its timer in the meantime leaves it out.
void DesktopAlertsTest::withdrawnWhileAskingIsNotShown()
{
    fake_->capabilities << QStringLiteral("sound");
    DesktopAlerts alerts;
    alerts.alert(alertOf(1, AlertKind::Warning,
                         QStringLiteral("(307) Benediction for Ann: recast in 1 minute"), true));
    alerts.withdraw(1);
    alerts.alert(
        alertOf(2, AlertKind::Warning, QStringLiteral("(307) Benediction for Bo: recast in 1 minute"), true));
    alerts.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now"), true));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    QTest::qWait(200);
    QCOMPARE(fake_->notified.size(), std::size_t{1});
    QCOMPARE(fake_->notified.front().summary, QStringLiteral("(307) Benediction for Bo: recast now"));
    QCOMPARE(fake_->notified.front().hints.value(QStringLiteral("sound-name")).toString(),
             QStringLiteral("alarm-clock-elapsed"));
}

void DesktopAlertsTest::noServerIsUnavailableAtOnce()
{
    stopServing();
    DesktopAlerts alerts;
    QSignalSpy unavailable(&alerts, &DesktopAlerts::unavailable);
    QSignalSpy beeped(&alerts, &DesktopAlerts::beeped);

    alerts.alert(alertOf(6, AlertKind::End, QStringLiteral("(1619) Faith Shield: recast now"), true));
    // Before alert returns, so that the window can show this very alert itself.
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(beeped.count(), 1);
    // A timer tracked without sound stays silent here too.
    alerts.alert(alertOf(10, AlertKind::End, QStringLiteral("(307) Benediction: recast now")));
    QCOMPARE(beeped.count(), 1);
    alerts.alert(alertOf(6, AlertKind::End, QStringLiteral("(1619) Faith Shield: all casts ended"), true));
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(beeped.count(), 2);
    QTest::qWait(200);
    QVERIFY(fake_->notified.empty());

    // A server that starts later gets the alerts from then on; the window was told
    // once and goes on showing them too.
    serve();
    QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
    alerts.alert(alertOf(7, AlertKind::End, QStringLiteral("(307) Benediction: recast now")));
    QTRY_COMPARE(fake_->notified.size(), std::size_t{1});
    QCOMPARE(fake_->notified.front().summary, QStringLiteral("(307) Benediction: recast now"));
    QCOMPARE(unavailable.count(), 1);
}

// A server is installed (the bus could start it) but does not start: the bus
// answers the call with an error, after alert has returned.
void DesktopAlertsTest::failedStartIsUnavailable()
{
    stopServing();
    QFile service(startableService());
    QVERIFY(service.open(QIODevice::WriteOnly | QIODevice::Truncate));
    service.write("[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/bin/false\n");
    service.close();
    QVERIFY(reloadBusConfig());
    QVERIFY(QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(kService));

    DesktopAlerts alerts;
    QSignalSpy unavailable(&alerts, &DesktopAlerts::unavailable);
    alerts.alert(alertOf(8, AlertKind::End, QStringLiteral("(1619) Faith Shield: recast now")));
    QTRY_COMPARE(unavailable.count(), 1);
    alerts.alert(alertOf(8, AlertKind::End, QStringLiteral("(1619) Faith Shield: all casts ended")));
    QTest::qWait(500);
    QCOMPARE(unavailable.count(), 1);
}

void DesktopAlertsTest::serverErrorIsUnavailable()
{
    fake_->failing = true;
    DesktopAlerts alerts;
    QSignalSpy unavailable(&alerts, &DesktopAlerts::unavailable);
    alerts.alert(alertOf(9, AlertKind::Warning, QStringLiteral("(307) Benediction: recast in 1 minute")));
    QCOMPARE(unavailable.count(), 0);
    QTRY_COMPARE(unavailable.count(), 1);
    alerts.alert(alertOf(9, AlertKind::End, QStringLiteral("(307) Benediction: recast now")));
    QTest::qWait(200);
    QCOMPARE(unavailable.count(), 1);
}

#endif  // VELMORA_DESKTOP_NOTIFICATIONS

// No session bus at all (or a build without D-Bus): the window is told at the
// first alert, before alert returns, and once only.
class DesktopAlertsWithoutBusTest : public QObject {
    Q_OBJECT

private slots:
    void unavailableAtTheFirstAlert()
    {
#ifdef VELMORA_DESKTOP_NOTIFICATIONS
        QVERIFY2(!QDBusConnection::sessionBus().isConnected(), "run without a session bus");
#endif
        DesktopAlerts alerts;
        QSignalSpy unavailable(&alerts, &DesktopAlerts::unavailable);
        QSignalSpy beeped(&alerts, &DesktopAlerts::beeped);
        alerts.alert(alertOf(1, AlertKind::Warning, QStringLiteral("(307) Benediction: recast in 1 minute")));
        QCOMPARE(unavailable.count(), 1);
        QCOMPARE(beeped.count(), 0);
        alerts.alert(alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction: recast now"), true));
        alerts.withdraw(1);
        QCOMPARE(unavailable.count(), 1);
        QCOMPARE(beeped.count(), 1);
    }
};

int main(int argc, char* argv[])
{
    std::vector<char*> args(argv, argv + argc);
    bool withoutBus = false;
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (std::strcmp(*it, "--without-session-bus") == 0) {
            withoutBus = true;
            args.erase(it);
            break;
        }
    }
    QApplication app(argc, argv);
    const int count = static_cast<int>(args.size());
    if (withoutBus) {
        DesktopAlertsWithoutBusTest test;
        return QTest::qExec(&test, count, args.data());
    }
#ifdef VELMORA_DESKTOP_NOTIFICATIONS
    DesktopAlertsTest test;
    return QTest::qExec(&test, count, args.data());
#else
    qFatal("built without D-Bus: only --without-session-bus applies");
#endif
}

#include "test_desktop_alerts.moc"
