#include "ui/timers/desktop_alerts.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include "ui/speech/joined_sentences.h"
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
// How long a notification stays on screen, asked of the server. notification-daemon
// takes one away when its time is up, any urgency, without saying so on the bus, so
// Velmora must know the time itself: an alert that replaced a notification already
// gone would be shown as a new one, which the screen reader reads, on top of
// Velmora's own voice. Asking for "never" is worse: notification-daemon then shows
// nothing more, even once that one is closed.
constexpr int kOnScreenMs = 5000;
// Velmora counts a notification gone this much before its time is up, counted from
// the server's answer, which comes after the server put it up. An alert in between
// is a new notification, held back at most this long by a server that shows one at
// a time.
constexpr int kGoneEarlyMs = 200;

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
    forget([id](quint32 shown) { return shown == id; });
}

// Takes the notifications for which `gone` holds off the screen as Velmora sees it.
template <typename Gone>
void DesktopAlerts::forget(Gone gone)
{
    for (auto shown = shown_.begin(); shown != shown_.end();) {
        shown = gone(shown.value()) ? shown_.erase(shown) : std::next(shown);
    }
    for (auto until = onScreenUntil_.begin(); until != onScreenUntil_.end();) {
        until = gone(until.key()) ? onScreenUntil_.erase(until) : std::next(until);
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

    waiting_.append({alert, ++generation_[alert.timerId]});
    // Once this turn of the event loop is over, with every alert it gives.
    if (!sendQueued_) {
        sendQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            sendQueued_ = false;
            sendWaiting();
        });
    }
}

// What holds alerts back: a notification on its way, whose id the next one is to
// replace, and the question whether the server plays sounds. Either answer sends
// them. An alert whose timer has had a newer alert or a withdrawal since is left
// out.
void DesktopAlerts::sendWaiting()
{
    waiting_.removeIf(
        [this](const Given& given) { return generation_.value(given.alert.timerId) != given.generation; });
    if (waiting_.isEmpty() || notifying_) {
        return;
    }
    const bool sound =
        std::any_of(waiting_.cbegin(), waiting_.cend(), [](const Given& given) { return given.alert.sound; });
    if (sound && !capabilitiesKnown_) {
        askCapabilities();
        return;
    }
    notify(std::exchange(waiting_, {}));
}

void DesktopAlerts::notify(const QList<Given>& alerts)
{
    TimerAlert together;
    bool end = false;
    bool sound = false;
    for (const Given& given : alerts) {
        together.sentence = joinedSentences(together.sentence, given.alert.sentence);
        end = end || given.alert.kind == AlertKind::End;
        sound = sound || given.alert.sound;
    }
    together.timerId = alerts.front().alert.timerId;
    together.kind = end ? AlertKind::End : AlertKind::Warning;
    together.title = alerts.front().alert.title;
    together.sound = sound;

    const bool serverSound = sound && serverPlaysSound_;
    if (sound && !serverSound) {
        ringBell();
    }
    // A notification of Velmora's still on screen takes these alerts in its place,
    // and the others go. A server that shows one notification at a time (notification-
    // daemon does) holds a new one back until the one before has had its time on
    // screen, closed or not, so that an end would be seen and heard seconds late;
    // a notification replaced in place is shown at once, but not read again by a
    // screen reader, so Velmora says it itself. One whose time on screen is over is
    // gone, though the server did not say so.
    forget([this](quint32 id) { return onScreenUntil_.value(id).hasExpired(); });
    quint32 replaces = 0;
    for (const Given& given : alerts) {
        if (shown_.contains(given.alert.timerId)) {
            replaces = shown_.value(given.alert.timerId);
            break;
        }
    }
    if (replaces == 0 && !shown_.isEmpty()) {
        replaces = std::as_const(shown_).constBegin().value();
    }
    QList<quint32> closed;
    for (const quint32 id : std::as_const(shown_)) {
        if (id != replaces && !closed.contains(id)) {
            closeNotification(id);
            closed.append(id);
        }
    }
    shown_.clear();
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(end ? kCritical : kNormal));
    hints.insert(QStringLiteral("desktop-entry"), QLatin1String(program::kDesktopId));
    if (serverSound) {
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    }
    QDBusMessage notify = call(QStringLiteral("Notify"));
    notify << QLatin1String(program::kTitle) << replaces << QLatin1String(program::kDesktopId)
           << together.sentence << QString() << QStringList() << hints << kOnScreenMs;

    QDBusConnection bus = QDBusConnection::sessionBus();
    notifying_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, alerts](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                notifying_ = false;
                const QDBusPendingReply<quint32> reply = *finished;
                if (reply.isError()) {
                    becomeUnavailable();
                    sendWaiting();
                    return;
                }
                // The timers that had a newer alert or a withdrawal in the meantime
                // are off this notification already; it stays for the others, and
                // goes when none is left.
                // Its time on screen begins again with each replacement.
                onScreenUntil_.insert(reply.value(), QDeadlineTimer(kOnScreenMs - kGoneEarlyMs));
                bool current = false;
                for (const Given& given : alerts) {
                    if (generation_.value(given.alert.timerId) == given.generation) {
                        shown_.insert(given.alert.timerId, reply.value());
                        current = true;
                    }
                }
                if (!current) {
                    closeNotification(reply.value());
                }
                sendWaiting();
            });
    if (replaces != 0) {
        emit replacedInPlace(together);
    }
}

void DesktopAlerts::withdraw(quint64 timerId)
{
    ++generation_[timerId];
    const auto shown = shown_.constFind(timerId);
    if (shown == shown_.cend()) {
        return;
    }
    const quint32 id = shown.value();
    shown_.erase(shown);
    if (std::find(shown_.cbegin(), shown_.cend(), id) == shown_.cend()) {
        closeNotification(id);
    }
}

// Whether the server plays the sounds that notifications name, asked once. The
// alerts that wait for the answer then go out; a server that cannot answer plays
// no sound, and its failure shows at the notification.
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
        sendWaiting();
    });
}

void DesktopAlerts::closeNotification(quint32 id)
{
    // The server answers an error for a notification the user has closed already,
    // which is no failure of the server: the answer is not awaited.
    onScreenUntil_.remove(id);
    QDBusMessage close = call(QStringLiteral("CloseNotification"));
    close << id;
    QDBusConnection::sessionBus().asyncCall(close, kCallTimeoutMs);
}

}  // namespace velmora::ui
