// Timer alerts as desktop notifications, against a server of the test's own
// (notification_server.h): the sentence as the summary, alerts due at once as one
// notification, the next alert replacing the one on screen, and a withdrawn
// timer's notification closed.

#include <cstddef>

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include "notification_server.h"
#include "timer_alert_of.h"
#include "ui/timers/desktop_alerts.h"

using velmora::test::alertOf;
using velmora::test::kPath;
using velmora::test::kService;
using velmora::test::Notification;
using velmora::test::NotificationServerTest;
using velmora::ui::AlertKind;
using velmora::ui::DesktopAlerts;
using velmora::ui::TimerAlert;

class TestDesktopNotifications : public NotificationServerTest {
    Q_OBJECT

private slots:
    void notifiesTheSentence_data();
    void notifiesTheSentence();
    void alertsDueAtOnceAreOneNotification_data();
    void alertsDueAtOnceAreOneNotification();
    void nextAlertReplacesTheNotificationOnScreen();
    void alertsWhileNotifyingReplaceItOnceAnswered();
    void alertAfterTheTimeOnScreenIsANewNotification();
    void withdrawClosesTheTimersNotification_data();
    void withdrawClosesTheTimersNotification();
};

void TestDesktopNotifications::notifiesTheSentence_data()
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

void TestDesktopNotifications::notifiesTheSentence()
{
    QFETCH(AlertKind, kind);
    QFETCH(QString, sentence);
    QFETCH(uchar, urgency);

    DesktopAlerts alerts;
    QSignalSpy unavailable(&alerts, &DesktopAlerts::unavailable);
    alerts.alert(alertOf(7, kind, sentence));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});

    const Notification& shown = fake()->notified.front();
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
    // A time of Velmora's own, so that it knows when the server has taken the
    // notification away; asked for "never", notification-daemon shows nothing more.
    QCOMPARE(shown.timeout, 5000);
    QVERIFY2(!shown.hints.contains(QStringLiteral("sound-name")), "the sound is off by default");
    QCOMPARE(unavailable.count(), 0);
}

void TestDesktopNotifications::alertsDueAtOnceAreOneNotification_data()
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

void TestDesktopNotifications::alertsDueAtOnceAreOneNotification()
{
    QFETCH(QList<TimerAlert>, given);
    QFETCH(QString, summary);
    QFETCH(uchar, urgency);

    DesktopAlerts alerts;
    QSignalSpy replaced(&alerts, &DesktopAlerts::replacedInPlace);
    for (const TimerAlert& alert : given) {
        alerts.alert(alert);
    }
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    QTest::qWait(100);
    QCOMPARE(fake()->notified.size(), std::size_t{1});
    QCOMPARE(fake()->notified.front().summary, summary);
    QCOMPARE(fake()->notified.front().replaces, quint32{0});
    QCOMPARE(fake()->notified.front().hints.value(QStringLiteral("urgency")).value<uchar>(), urgency);
    // A new notification, which the screen reader reads: Velmora says nothing.
    QCOMPARE(replaced.count(), 0);
}

void TestDesktopNotifications::nextAlertReplacesTheNotificationOnScreen()
{
    DesktopAlerts alerts;
    alerts.alert(
        alertOf(1, AlertKind::Warning, QStringLiteral("(307) Benediction for Ann: recast in 1 minute")));
    alerts.alert(
        alertOf(2, AlertKind::Warning, QStringLiteral("(307) Benediction for Bo: recast in 1 minute")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    // The answer, with the id to replace, may still be on its way back.
    QTest::qWait(100);

    // Ann's end while both warnings are on screen: it takes their place, shown at
    // once (notification-daemon would hold a new one back until the warnings' time
    // on screen is over), and Velmora is asked to say it, as a screen reader does
    // not read a replaced notification.
    QSignalSpy replaced(&alerts, &DesktopAlerts::replacedInPlace);
    alerts.alert(alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{2});
    QCOMPARE(fake()->notified.back().summary, QStringLiteral("(307) Benediction for Ann: recast now"));
    QCOMPARE(fake()->notified.back().replaces, quint32{101});
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(replaced.at(0).at(0).value<TimerAlert>().sentence,
             QStringLiteral("(307) Benediction for Ann: recast now"));
    QTest::qWait(100);
    QVERIFY(fake()->closed.empty());

    // Once the server says it has gone, the next alert is a new notification, which
    // the screen reader reads: Velmora says nothing of its own.
    QDBusMessage gone = QDBusMessage::createSignal(kPath, kService, QStringLiteral("NotificationClosed"));
    gone << quint32{101} << quint32{1};
    QVERIFY(server().send(gone));
    QTest::qWait(100);
    alerts.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{3});
    QCOMPARE(fake()->notified.back().replaces, quint32{0});
    QCOMPARE(replaced.count(), 1);
}

// Alerts that come while a notification is on its way wait for its id, and then
// replace it together, said by Velmora; they are not a second notification, which
// notification-daemon would hold back.
void TestDesktopNotifications::alertsWhileNotifyingReplaceItOnceAnswered()
{
    fake()->holding = true;
    DesktopAlerts alerts;
    QSignalSpy replaced(&alerts, &DesktopAlerts::replacedInPlace);
    alerts.alert(alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    alerts.alert(alertOf(2, AlertKind::End, QStringLiteral("(307) Benediction for Bo: recast now")));
    alerts.alert(
        alertOf(3, AlertKind::Warning, QStringLiteral("(307) Benediction for Cy: recast in 1 minute")));
    QTest::qWait(200);
    QCOMPARE(fake()->notified.size(), std::size_t{1});

    fake()->answerHeld(server());
    QTRY_COMPARE(fake()->notified.size(), std::size_t{2});
    QCOMPARE(fake()->notified.back().replaces, quint32{101});
    QCOMPARE(
        fake()->notified.back().summary,
        QStringLiteral("(307) Benediction for Bo: recast now. (307) Benediction for Cy: recast in 1 minute"));
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(replaced.at(0).at(0).value<TimerAlert>().sentence, fake()->notified.back().summary);
    QTest::qWait(100);
    QCOMPARE(fake()->notified.size(), std::size_t{2});
    QVERIFY(fake()->closed.empty());
}

// notification-daemon takes a notification away when its time is up and says nothing
// on the bus; replacing it then shows a new one, which the screen reader reads. So
// once its time is nearly up the next alert is a new notification, and Velmora says
// nothing of its own: one voice.
void TestDesktopNotifications::alertAfterTheTimeOnScreenIsANewNotification()
{
    DesktopAlerts alerts;
    QSignalSpy replaced(&alerts, &DesktopAlerts::replacedInPlace);
    alerts.alert(
        alertOf(1, AlertKind::Warning, QStringLiteral("(307) Benediction for Ann: recast in 1 minute")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    QTest::qWait(4900);
    alerts.alert(alertOf(1, AlertKind::End, QStringLiteral("(307) Benediction for Ann: recast now")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{2});
    QCOMPARE(fake()->notified.back().replaces, quint32{0});
    QCOMPARE(replaced.count(), 0);
}

void TestDesktopNotifications::withdrawClosesTheTimersNotification_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("withdrawn once shown -> closed") << true;
    // The server's answer, with the id to close, comes after the withdrawals.
    QTest::newRow("withdrawn before the server answered -> closed on the answer") << false;
}

void TestDesktopNotifications::withdrawClosesTheTimersNotification()
{
    QFETCH(bool, answered);

    DesktopAlerts alerts;
    // Due at once: one notification for both timers.
    alerts.alert(alertOf(3, AlertKind::End, QStringLiteral("(1619) Faith Shield: recast now")));
    alerts.alert(alertOf(4, AlertKind::End, QStringLiteral("(1619) Faith Shield for Bo: recast now")));
    QTRY_COMPARE(fake()->notified.size(), std::size_t{1});
    if (answered) {
        // The answer may still be on its way back.
        QTest::qWait(200);
    }
    // It stays while it shows a timer not withdrawn.
    alerts.withdraw(3);
    alerts.withdraw(99);  // a timer that never alerted: nothing to close
    QTest::qWait(200);
    QVERIFY(fake()->closed.empty());
    alerts.withdraw(4);
    QTRY_COMPARE(fake()->closed.size(), std::size_t{1});
    QCOMPARE(fake()->closed.front(), quint32{101});
    // Nothing else is closed, and withdrawing again closes nothing more.
    alerts.withdraw(3);
    alerts.withdraw(4);
    QTest::qWait(200);
    QCOMPARE(fake()->closed.size(), std::size_t{1});
}

QTEST_MAIN(TestDesktopNotifications)
#include "test_desktop_notifications.moc"
