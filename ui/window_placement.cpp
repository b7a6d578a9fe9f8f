#include "ui/window_placement.h"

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
    // Before the native window exists there is no frame to ask for, so the margins count as 0.
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void WindowPlacement::apply()
{
    applied_ = frameMargins();
    const QSize client = fixed_ == Fixed::OuterSize ? size_.shrunkBy(applied_) : size_;
    const QSize outer = client.grownBy(applied_);
    window_->setFixedSize(client);

    // The whole screen, as the window's own coordinates are, not the part that
    // panels leave free.
    const QScreen* screen = window_->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    // move() places a top-level window's frame.
    window_->move(area.x() + (area.width() - outer.width()) / 2,
                  area.y() + (area.height() - outer.height()) / 2);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // One pending check serves a whole burst of events.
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
    refitPending_ = false;
    const QMargins margins = frameMargins();
    // Hiding a window unframes it, and when it is shown again its margins read 0
    // until the window manager has framed it anew. That reading is not a window
    // without a frame: a window once framed keeps the size it was given for it.
    if (margins.isNull() && !applied_.isNull()) {
        return;
    }
    if (margins != applied_) {
        apply();
    }
}

}  // namespace velmora::ui
