#pragma once
// Sizes a top-level window and centres it on its screen by its outer size, frame
// and title bar included.
//
// The frame is known only once the window manager has framed the window, after
// show() and often after the first expose: until then frameMargins() are 0. So
// the placement is applied at once with the margins known then, and again
// whenever a later move or resize brings different margins (checked from a
// zero-time timer, when the window system's events have settled). Without a
// window manager the margins stay 0 and the client area is the whole outer size.

#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

namespace velmora::ui {

class WindowPlacement : public QObject {
    Q_OBJECT

public:
    enum class Fixed {
        OuterSize,   // the client area is what the frame leaves of the size
        ClientSize,  // the frame is added around the size
    };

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
    QMargins applied_;
    bool refitPending_ = false;
};

}  // namespace velmora::ui
