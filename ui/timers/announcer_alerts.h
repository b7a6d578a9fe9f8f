#pragma once
// The alerts spoken inside Velmora: each sentence through the announcer of the
// window the user is in, so that a screen reader reads it wherever in Velmora the
// focus is.

#include <functional>

#include "ui/timers/timer_alerts.h"

namespace velmora::ui {

class Announcer;

class AnnouncerAlerts : public TimerAlerts {
public:
    // `announcer` gives the announcer to speak through at the moment of an alert.
    explicit AnnouncerAlerts(std::function<Announcer*()> announcer);

    void alert(const TimerAlert& alert) override;

private:
    std::function<Announcer*()> announcer_;
};

}  // namespace velmora::ui
