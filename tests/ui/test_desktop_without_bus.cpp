// A desktop without a session bus, or a build without D-Bus: timer alerts fall back
// to the window at once.

#include <QSignalSpy>
#include <QTest>

#include "timer_alert_of.h"
#include "ui/timers/desktop_alerts.h"

#ifdef VELMORA_DESKTOP_NOTIFICATIONS
#include <QDBusConnection>
#endif

using velmora::test::alertOf;
using velmora::ui::AlertKind;
using velmora::ui::DesktopAlerts;

// No session bus at all (or a build without D-Bus): the window is told at the
// first alert, before alert returns, and once only.
class TestDesktopWithoutBus : public QObject {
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

QTEST_MAIN(TestDesktopWithoutBus)
#include "test_desktop_without_bus.moc"
