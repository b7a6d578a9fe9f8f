#pragma once
// A timer's warnings and ends as desktop notifications, so that they reach the user
// whichever program has the focus: the desktop's notification server shows them,
// and a screen reader speaks them and keeps them in its notification history.
//
// On Linux and the BSDs a notification is a call of org.freedesktop.Notifications
// on the session D-Bus. Its summary is the alert's whole sentence and its body is
// empty, so that a screen reader, which reads summary and body one after the
// other, says the sentence once. Velmora has at most one notification on screen,
// the newest alerts'. The alerts given in one turn of the event loop (two timers
// due at once, or all that came due while the machine slept) go out together, as
// one notification whose summary is their sentences in the order given: a server
// that shows one notification at a time (notification-daemon does) would hold a
// second one back for seconds. For the same reason alerts given while a
// notification is on its way wait for the server's answer, and then go as one.
// Alerts while none is on screen are a new notification, which the screen reader
// reads; alerts while another is on screen replace it in place, at once, and
// `replacedInPlace` asks Velmora to say them, as a screen reader does not read a
// replaced notification again. Each notification asks to stay 5 seconds, and
// Velmora counts it gone shortly before that time is up, as a server that takes it
// away then need not say so (notification-daemon does not): replacing it after
// that would show a new notification, read by the screen reader over Velmora's
// own voice. Cancelling, restarting or dismissing a timer takes
// it off its notification, which closes once no timer of it is left.
//
// Where no notification server runs (no session bus, nobody owns the name and the
// bus cannot start anybody for it, the start fails, or the server answers an error),
// `unavailable` is emitted once, so that the window shows and speaks the alerts
// itself. It comes at once, inside `alert`, when the bus already knows that nobody
// serves the name; otherwise when the failed call returns, after `alert`. Later
// alerts are still offered to the desktop, in case a server has started since.
// Builds without D-Bus (Windows, macOS, the web) have no server to ask, and say
// `unavailable` at the first alert.
//
// The sound is each timer's choice, carried by each alert. A notification with an
// alert with sound asks for the sound theme's "alarm-clock-elapsed" from a server
// that plays sounds, and otherwise rings the system's bell (also where no server
// runs). Whether the server plays sounds is asked at the first alert with sound;
// the alerts wait for the answer, so that they neither ring the bell over the
// server's sound nor stay silent.

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QtGlobal>

#include "ui/timers/timer_alerts.h"

namespace velmora::ui {

class DesktopAlerts : public QObject, public TimerAlerts {
    Q_OBJECT

public:
    explicit DesktopAlerts(QObject* parent = nullptr);

    void alert(const TimerAlert& alert) override;
    void withdraw(quint64 timerId) override;

signals:
    // No notification server: the window should show and speak the alerts itself.
    void unavailable();
    // The system's bell rang for an alert (for tests).
    void beeped();
    // The alerts took the place of an earlier notification still on screen, which a
    // screen reader does not read again: Velmora is to say them itself. `alert`
    // carries their sentences, joined in order.
    void replacedInPlace(const velmora::ui::TimerAlert& alert);

    // To moc a section of its own; to the compiler the same as the one below.
private slots:  // NOLINT(readability-redundant-access-specifiers)
    void notificationClosed(uint id, uint reason);

private:  // NOLINT(readability-redundant-access-specifiers)
    // An alert given, with its timer's generation when it came.
    struct Given {
        TimerAlert alert;
        quint64 generation = 0;
    };

    void becomeUnavailable();
    void ringBell();
    void closeNotification(quint32 id);
    // The waiting alerts, as one notification, once nothing holds them back.
    void sendWaiting();
    void notify(const QList<Given>& alerts);
    void askCapabilities();
    template <typename Gone>
    void forget(Gone gone);

    // The server's id of the notification on screen for each timer it shows.
    QHash<quint64, quint32> shown_;
    // When each notification on screen is to be counted gone: the server takes it
    // away when its time is up, and says nothing.
    QHash<quint32, QDeadlineTimer> onScreenUntil_;
    // Counts each timer's alerts and withdrawals, so that an alert or an answer
    // older than a newer one knows it is out of date.
    QHash<quint64, quint64> generation_;
    // The alerts given and not yet sent, in the order given.
    QList<Given> waiting_;
    bool sendQueued_ = false;
    // A notification is on its way, its id not yet known.
    bool notifying_ = false;
    bool capabilitiesAsked_ = false;
    bool capabilitiesKnown_ = false;
    bool serverPlaysSound_ = false;
    bool unavailable_ = false;
};

}  // namespace velmora::ui
