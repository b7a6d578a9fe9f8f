#pragma once
// A timer's warnings and ends as desktop notifications, so that they reach the user
// whichever program has the focus: the desktop's notification server shows them,
// and a screen reader speaks them and keeps them in its notification history.
//
// On Linux and the BSDs a notification is a call of org.freedesktop.Notifications
// on the session D-Bus. Its summary is the alert's whole sentence and its body is
// empty, so that a screen reader, which reads summary and body one after the
// other, says the sentence once. Velmora has at most one notification on screen,
// the newest alert's. An alert while none is on screen is a new notification,
// which the screen reader reads; one while another is on screen replaces it in
// place, at once (a server that shows one at a time would hold a new one back
// for seconds), and `replacedInPlace` asks Velmora to say it, as a screen reader
// does not read a replaced notification again. Cancelling, restarting or
// dismissing a timer closes its notification.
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
// The sound is each timer's choice, carried by each alert. An alert with sound asks
// for the sound theme's "alarm-clock-elapsed" from a server that plays sounds, and
// otherwise rings the system's bell (also where no server runs). Whether the server
// plays sounds is asked at the first alert with sound; that alert, and any other
// with sound before the answer, waits for it, so that it neither rings the bell over
// the server's sound nor stays silent.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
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
    // The alert took the place of an earlier notification still on screen, which a
    // screen reader does not read again: Velmora is to say it itself.
    void replacedInPlace(const velmora::ui::TimerAlert& alert);

    // To moc a section of its own; to the compiler the same as the one below.
private slots:  // NOLINT(readability-redundant-access-specifiers)
    void notificationClosed(uint id, uint reason);

private:  // NOLINT(readability-redundant-access-specifiers)
    void becomeUnavailable();
    void ringBell();
    void closeNotification(quint32 id);
    void notify(const TimerAlert& alert, quint64 generation);
    void askCapabilities();

    // The server's id of each timer's notification on screen.
    QHash<quint64, quint32> shown_;
    // Counts each timer's alerts and withdrawals, so that the answer to a call
    // made before a newer one knows it is out of date.
    QHash<quint64, quint64> generation_;
    // Alerts with sound waiting for the server to say whether it plays sounds, each
    // with its timer's generation when it came.
    QList<QPair<TimerAlert, quint64>> awaitingCapabilities_;
    bool capabilitiesAsked_ = false;
    bool capabilitiesKnown_ = false;
    bool serverPlaysSound_ = false;
    bool unavailable_ = false;
};

}  // namespace velmora::ui
