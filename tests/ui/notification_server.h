#pragma once
// A notification server of the test's own on a private session bus (dbus-run-session
// with tests/ui/dbus_session.conf.in): the server owns org.freedesktop.Notifications
// on a second connection, so every call travels through the bus daemon as it does to
// a real server, and the test reads what arrived. The bus starts services from a
// folder that a case fills to have the bus try, and fail, to start a server; the
// tests that share that folder take turns.

#include <utility>
#include <vector>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace velmora::test {

inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
inline const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// One Notify call, as the server took it.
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
[[nodiscard]] QString startableService();
// Has the bus read its configuration again, and with it the folder of services.
[[nodiscard]] bool reloadBusConfig();

// A test class whose cases each find the server serving, and after a case nothing
// the bus could start.
class NotificationServerTest : public QObject {
    Q_OBJECT

protected:
    [[nodiscard]] FakeServer* fake() const { return fake_; }
    // The server's own connection to the bus.
    [[nodiscard]] const QDBusConnection& server() const { return server_; }
    void serve();
    void stopServing();

private slots:
    // Qt Test runs these for the derived class's cases too.
    void initTestCase();
    void init();
    void cleanup();

private:  // NOLINT(readability-redundant-access-specifiers): not a slot, which moc would run as a case
    QDBusConnection server_ = QDBusConnection(QString());
    FakeServer* fake_ = nullptr;
};

}  // namespace velmora::test
