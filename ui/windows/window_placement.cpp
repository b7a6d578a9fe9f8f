/*
 * Fits a window at a fixed client size and repeats the fit while its frame margins change. Events
 * seen by the filter only arm a timer; the timer's check calls apply(), whose own move and resize
 * pass through the filter again. This ends once refitsForFrame() returns false for the margins
 * kept in fittedFor_.
 */
#include "ui/windows/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora::ui {

WindowPlacement::WindowPlacement(QWidget* window, QSize size, Fixed fixed)
    : QObject(window), window_(window), size_(size), fixed_(fixed)
{
    window_->installEventFilter(this);
}

QMargins WindowPlacement::frameMargins() const
{
    const QWindow* handle = window_->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void WindowPlacement::apply()
{
    fittedFor_ = frameMargins();
    const QScreen* screen = window_->screen();
    const platform::WindowFit fit =
        platform::fitWindow(size_, fixed_, fittedFor_, screen != nullptr ? screen->geometry() : QRect());
    window_->setFixedSize(fit.client);
    if (screen != nullptr) {
        window_->move(fit.frame);
    }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && !refitPending_
        && (event->type() == QEvent::Show || event->type() == QEvent::Move
            || event->type() == QEvent::Resize)) {
        refitPending_ = true;
        QTimer::singleShot(0, this, &WindowPlacement::refitIfFramed);
    }
    return false;
}

void WindowPlacement::refitIfFramed()
{
    // Cleared before apply(), so that the events it causes can arm another check.
    refitPending_ = false;
    if (platform::refitsForFrame(fittedFor_, frameMargins())) {
        apply();
    }
}

}  // namespace velmora::ui
