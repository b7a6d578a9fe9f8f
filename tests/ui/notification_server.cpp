#include "notification_server.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QTest>

namespace velmora::test {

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

void NotificationServerTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    server_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-server"));
    QVERIFY(server_.isConnected());
    // What a failed run may have left behind.
    QFile::remove(startableService());
    QVERIFY(reloadBusConfig());
}

void NotificationServerTest::init()
{
    fake_ = new FakeServer;
    QVERIFY(server_.registerObject(kPath, fake_, QDBusConnection::ExportAllSlots));
    serve();
}

void NotificationServerTest::cleanup()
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

void NotificationServerTest::serve()
{
    QVERIFY(server_.registerService(kService));
}

void NotificationServerTest::stopServing()
{
    server_.unregisterService(kService);
    // The client's connection learns of the change through the bus, in order.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
}

}  // namespace velmora::test
