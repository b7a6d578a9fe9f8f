/*
 * Passes a timer alert's sentence to the announcer its callback returns at that moment.
 */
#include "ui/timers/announcer_alerts.h"

#include <utility>

#include "ui/speech/announcer.h"

namespace velmora::ui {

AnnouncerAlerts::AnnouncerAlerts(std::function<Announcer*()> announcer) : announcer_(std::move(announcer)) {}

void AnnouncerAlerts::alert(const TimerAlert& alert)
{
    // With no announcer the alert goes unsaid; nothing keeps it for later.
    if (Announcer* announcer = announcer_()) {
        announcer->now(alert.sentence);
    }
}

}  // namespace velmora::ui
