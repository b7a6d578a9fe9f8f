// A desktop without notifications after all: no server, one the bus cannot start,
// and one that answers with an error; the window is told once.

#include <cstddef>

#include <QDBusConnectionInterface>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "notification_server.h"
#include "timer_alert_of.h"
#include "ui/timers/desktop_alerts.h"

using velmora::test::alertOf;
using velmora::test::kService;
using velmora::test::NotificationServerTest;
using velmora::test::reloadBusConfig;
using velmora::test::startableService;
using velmora::ui::AlertKind;
using velmora::ui::DesktopAlerts;

class TestDesktopUnavailable : public NotificationServerTest {
    Q_OBJECT

private slots:
    void noServerIsUnavailableAtOnce();
    void failedStartIsUnavailable();
    void serverErrorIsUnavailable();
};

void TestDesktopUnavailable::noServerIsUnavailableAtOnce()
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
    QVERIFY(fake()->notified.empty());

    // A server that starts later gets the alerts from then on; the window was told
    // once and goes on showing them too.
    serve();
    QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
    alerts.alert(alertOf(7, AlertKind::End, QStringLiteral("(307) Benediction: recast now")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    QCOMPARE(fake()->notified.front().summary, QStringLiteral("(307) Benediction: recast now"));
    QCOMPARE(unavailable.count(), 1);
}

// A server is installed (the bus could start it) but does not start: the bus
// answers the call with an error, after alert has returned.
void TestDesktopUnavailable::failedStartIsUnavailable()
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

void TestDesktopUnavailable::serverErrorIsUnavailable()
{
    fake()->failing = true;
    DesktopAlerts alerts;
    QSignalSpy unavailable(&alerts, &DesktopAlerts::unavailable);
    alerts.alert(alertOf(9, AlertKind::Warning, QStringLiteral("(307) Benediction: recast in 1 minute")));
    QCOMPARE(unavailable.count(), 0);
    QTRY_COMPARE(unavailable.count(), 1);
    alerts.alert(alertOf(9, AlertKind::End, QStringLiteral("(307) Benediction: recast now")));
    QTest::qWait(200);
    QCOMPARE(unavailable.count(), 1);
}

QTEST_MAIN(TestDesktopUnavailable)
#include "test_desktop_unavailable.moc"
