#include "ui/timers/desktop_alerts.h"

#include <iterator>
#include <utility>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "velmora/version.h"

namespace velmora::ui {

namespace {

const QLatin1String kService("org.freedesktop.Notifications");
const QLatin1String kPath("/org/freedesktop/Notifications");
const QLatin1String kInterface("org.freedesktop.Notifications");

// Long enough for the bus to start a server that is installed but not running.
constexpr int kCallTimeoutMs = 10000;

// The urgency levels of the notification protocol. An end is critical: servers
// keep a critical notification on screen until the user closes it, and an end that
// passes unseen is a missed recast. A warning is normal and goes by itself.
constexpr uchar kNormal = 1;
constexpr uchar kCritical = 2;
// How long a notification stays is the server's choice, which for a critical one is
// until it is closed. Asking for "never" instead is worse: notification-daemon then
// holds every later notification back until that one is closed.
constexpr int kServerDefault = -1;

QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// The bus knows at once that nobody serves notifications when nobody owns the name
// and no installed service could be started for it.
bool nobodyServes(const QDBusConnection& bus)
{
    const QDBusConnectionInterface* busDaemon = bus.interface();
    if (busDaemon == nullptr) {
        return true;
    }
    const QDBusReply<bool> owned = busDaemon->isServiceRegistered(kService);
    if (owned.isValid() && owned.value()) {
        return false;
    }
    const QDBusReply<QStringList> startable = busDaemon->activatableServiceNames();
    return !(startable.isValid() && startable.value().contains(kService));
}

}  // namespace

DesktopAlerts::DesktopAlerts(QObject* parent) : QObject(parent)
{
    // Which notifications are still on screen: the server says when one goes.
    QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"),
                                          this, SLOT(notificationClosed(uint, uint)));
}

void DesktopAlerts::notificationClosed(uint id, uint /*reason*/)
{
    for (auto shown = shown_.begin(); shown != shown_.end();) {
        shown = shown.value() == id ? shown_.erase(shown) : std::next(shown);
    }
}

void DesktopAlerts::alert(const TimerAlert& alert)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const bool served = bus.isConnected() && !nobodyServes(bus);
    if (!served) {
        if (alert.sound) {
            ringBell();
        }
        becomeUnavailable();
        return;
    }

    const quint64 timerId = alert.timerId;
    const quint64 generation = ++generation_[timerId];

    if (alert.sound && !capabilitiesKnown_) {
        awaitingCapabilities_.append({alert, generation});
        askCapabilities();
        return;
    }
    notify(alert, generation);
}

void DesktopAlerts::notify(const TimerAlert& alert, quint64 generation)
{
    const bool serverSound = alert.sound && serverPlaysSound_;
    if (alert.sound && !serverSound) {
        ringBell();
    }
    const quint64 timerId = alert.timerId;
    const bool end = alert.kind == AlertKind::End;
    // A notification of Velmora's still on screen takes this alert in its place, and
    // the others go. A server that shows one notification at a time (notification-
    // daemon does) holds a new one back until the one before has had its time on
    // screen, closed or not, so that an end would be seen and heard seconds late;
    // a notification replaced in place is shown at once, but not read again by a
    // screen reader, so Velmora says it itself.
    quint32 replaces = 0;
    if (shown_.contains(timerId)) {
        replaces = shown_.value(timerId);
    } else if (!shown_.isEmpty()) {
        replaces = std::as_const(shown_).constBegin().value();
    }
    for (auto shown = shown_.begin(); shown != shown_.end();) {
        if (shown.value() != replaces) {
            closeNotification(shown.value());
        }
        shown = shown_.erase(shown);
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(end ? kCritical : kNormal));
    hints.insert(QStringLiteral("desktop-entry"), QLatin1String(program::kDesktopId));
    if (serverSound) {
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    }
    QDBusMessage notify = call(QStringLiteral("Notify"));
    notify << QLatin1String(program::kTitle) << replaces << QLatin1String(program::kDesktopId)
           << alert.sentence << QString() << QStringList() << hints << kServerDefault;

    QDBusConnection bus = QDBusConnection::sessionBus();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, timerId, generation](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<quint32> reply = *finished;
                if (reply.isError()) {
                    becomeUnavailable();
                    return;
                }
                // A newer alert or a withdrawal of the same timer came in the meantime:
                // this notification is out of date already. One of another timer's
                // newer alert stays: both were due at once, and both are to be heard.
                if (generation_.value(timerId) != generation) {
                    closeNotification(reply.value());
                    return;
                }
                shown_.insert(timerId, reply.value());
            });
    if (replaces != 0) {
        emit replacedInPlace(alert);
    }
}

void DesktopAlerts::withdraw(quint64 timerId)
{
    ++generation_[timerId];
    if (const auto shown = shown_.constFind(timerId); shown != shown_.cend()) {
        closeNotification(shown.value());
        shown_.erase(shown);
    }
}

// Whether the server plays the sounds that notifications name, asked once. The
// alerts that wait for the answer then go out, but for those withdrawn or replaced
// in the meantime; a server that cannot answer plays no sound, and its failure
// shows at the notification.
void DesktopAlerts::askCapabilities()
{
    if (capabilitiesAsked_) {
        return;
    }
    capabilitiesAsked_ = true;
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call(QStringLiteral("GetCapabilities")), kCallTimeoutMs),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QStringList> reply = *finished;
        serverPlaysSound_ = reply.isValid() && reply.value().contains(QLatin1String("sound"));
        capabilitiesKnown_ = true;
        const auto waiting = std::exchange(awaitingCapabilities_, {});
        for (const auto& [alert, generation] : waiting) {
            if (generation_.value(alert.timerId) == generation) {
                notify(alert, generation);
            }
        }
    });
}

void DesktopAlerts::closeNotification(quint32 id)
{
    // The server answers an error for a notification the user has closed already,
    // which is no failure of the server: the answer is not awaited.
    QDBusMessage close = call(QStringLiteral("CloseNotification"));
    close << id;
    QDBusConnection::sessionBus().asyncCall(close, kCallTimeoutMs);
}

}  // namespace velmora::ui
