// DesktopAlerts where the program is built without D-Bus (Windows, macOS, the web):
// there is no notification server to ask, so the window shows and speaks every
// alert itself. An alert with sound still rings the system's bell.

#include "ui/timers/desktop_alerts.h"

namespace velmora::ui {

DesktopAlerts::DesktopAlerts(QObject* parent) : QObject(parent) {}

void DesktopAlerts::alert(const TimerAlert& alert)
{
    if (alert.sound) {
        ringBell();
    }
    becomeUnavailable();
}

void DesktopAlerts::withdraw(quint64 timerId)
{
    Q_UNUSED(timerId);
}

void DesktopAlerts::notificationClosed(uint id, uint reason)
{
    Q_UNUSED(id);
    Q_UNUSED(reason);
}

}  // namespace velmora::ui
