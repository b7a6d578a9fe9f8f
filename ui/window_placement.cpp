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
    if (frameMargins() != applied_) {
        apply();
    }
}

}  // namespace velmora::ui
