// The parts of DesktopAlerts that do not depend on D-Bus, built with either variant:
// the system's bell and the one-time news that no notification server serves.
#include <QApplication>

#include "ui/timers/desktop_alerts.h"

namespace velmora::ui {

void DesktopAlerts::ringBell()
{
    QApplication::beep();
    emit beeped();
}

void DesktopAlerts::becomeUnavailable()
{
    if (unavailable_) {
        return;
    }
    unavailable_ = true;
    emit unavailable();
}

}  // namespace velmora::ui
