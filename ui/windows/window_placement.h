#pragma once
// Sizes a top-level window and centres it on its screen by its outer size, frame
// and title bar included, as platform::fitWindow() decides.
//
// The placement is applied at once with the frame margins known then, and again
// whenever a later show, move or resize brings margins for which
// platform::refitsForFrame() says so (checked from a zero-time timer, when the
// window system's events have settled). Without a window manager the margins
// stay 0 and the client area is the whole outer size.

#include <QMargins>
#include <QObject>
#include <QSize>

#include "ui/platform/window_fit.h"

class QWidget;

namespace velmora::ui {

class WindowPlacement : public QObject {
    Q_OBJECT

public:
    using Fixed = platform::FixedSize;

    // Watches `window`, and is owned by it.
    WindowPlacement(QWidget* window, QSize size, Fixed fixed);

    // Sizes the client area and centres the window with the margins known now.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QMargins frameMargins() const;
    void refitIfFramed();

    QWidget* window_;
    QSize size_;
    Fixed fixed_;
    QMargins fittedFor_;
    bool refitPending_ = false;
};

}  // namespace velmora::ui
