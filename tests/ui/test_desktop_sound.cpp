// The sound of a timer's desktop notification: the server's own where it plays
// sounds, the bell where it does not, each alert's own choice, and an alert that
// waits for the server's capabilities left out when its timer moves on.

#include <cstddef>

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "notification_server.h"
#include "timer_alert_of.h"
#include "ui/timers/desktop_alerts.h"

using velmora::test::alertOf;
using velmora::test::Notification;
using velmora::test::NotificationServerTest;
using velmora::ui::AlertKind;
using velmora::ui::DesktopAlerts;
using velmora::ui::TimerAlert;

class TestDesktopSound : public NotificationServerTest {
    Q_OBJECT

private slots:
    void soundWhenTheTimerAsks_data();
    void soundWhenTheTimerAsks();
    void soundIsEachAlertsOwn();
    void withdrawnWhileAskingIsNotShown();
};

void TestDesktopSound::soundWhenTheTimerAsks_data()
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

void TestDesktopSound::soundWhenTheTimerAsks()
{
    QFETCH(bool, sound);
    QFETCH(bool, serverPlaysSound);
    QFETCH(bool, named);
    QFETCH(bool, bell);

    if (serverPlaysSound) {
        fake()->capabilities << QStringLiteral("sound");
    }
    DesktopAlerts alerts;
    QSignalSpy beeped(&alerts, &DesktopAlerts::beeped);
    // The first alert with sound waits for the server's capabilities.
    alerts.alert(alertOf(5, AlertKind::End, QStringLiteral("(1619) Faith Shield: all casts ended"), sound));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    QCOMPARE(fake()->notified.front().hints.value(QStringLiteral("sound-name")).toString(),
             named ? QStringLiteral("alarm-clock-elapsed") : QString());
    QCOMPARE(beeped.count(), bell ? 1 : 0);
}

// Two timers, one tracked with sound and one without, alerting one after the other
// through the same DesktopAlerts.
void TestDesktopSound::soundIsEachAlertsOwn()
{
    fake()->capabilities << QStringLiteral("sound");
    DesktopAlerts alerts;
    const QList<TimerAlert> given{
        alertOf(1, AlertKind::Warning, QStringLiteral("(307) Benediction for Ann: recast in 1 minute"), true),
        alertOf(2, AlertKind::Warning, QStringLiteral("(307) Benediction for Bo: recast in 1 minute")),
        alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")),
        alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now"), true)};
    // One at a time, each a notification of its own.
    for (const TimerAlert& alert : given) {
        const std::size_t before = fake()->notified.size();
        alerts.alert(alert);
        QTRY_COMPARE(fake()->notified.size(), before + 1);
        QTest::qWait(50);
    }
    for (const Notification& shown : fake()->notified) {
        const bool ann = shown.summary.contains(QLatin1String("Ann"));
        QCOMPARE(shown.hints.value(QStringLiteral("sound-name")).toString(),
                 ann ? QStringLiteral("alarm-clock-elapsed") : QString());
    }

    // Where the server plays no sound, alerts due at once ring the bell once, for
    // Ann's among them.
    fake()->notified.clear();
    fake()->capabilities = QStringList{QStringLiteral("body")};
    DesktopAlerts silentServer;
    QSignalSpy beeped(&silentServer, &DesktopAlerts::beeped);
    silentServer.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")));
    silentServer.alert(
        alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now"), true));
    silentServer.alert(alertOf(3, AlertKind::End, QStringLiteral("(307) Benediction for Cy: recast now")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    QCOMPARE(beeped.count(), 1);
    QVERIFY(!fake()->notified.front().hints.contains(QStringLiteral("sound-name")));
    // Without sound, nothing rings.
    silentServer.alert(
        alertOf(3, AlertKind::End, QStringLiteral("(307) Benediction for Cy: all casts ended")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{2});
    QCOMPARE(beeped.count(), 1);
}

// An alert with sound waits for the server's capabilities; a withdrawal or a newer
// alert of its timer in the meantime leaves it out.
void TestDesktopSound::withdrawnWhileAskingIsNotShown()
{
    fake()->capabilities << QStringLiteral("sound");
    DesktopAlerts alerts;
    alerts.alert(alertOf(1, AlertKind::Warning,
                         QStringLiteral("(307) Benediction for Ann: recast in 1 minute"), true));
    alerts.withdraw(1);
    alerts.alert(
        alertOf(2, AlertKind::Warning, QStringLiteral("(307) Benediction for Bo: recast in 1 minute"), true));
    alerts.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now"), true));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    QTest::qWait(200);
    QCOMPARE(fake()->notified.size(), std::size_t{1});
    QCOMPARE(fake()->notified.front().summary, QStringLiteral("(307) Benediction for Bo: recast now"));
    QCOMPARE(fake()->notified.front().hints.value(QStringLiteral("sound-name")).toString(),
             QStringLiteral("alarm-clock-elapsed"));
}

QTEST_MAIN(TestDesktopSound)
#include "test_desktop_sound.moc"
