#pragma once
// Where a fixed-size top-level window goes and what size its client area gets,
// decided from plain values: its designed size, its screen and the frame margins
// the window manager gives it. Nothing here touches a window; WindowPlacement
// reads the window and applies the decisions.
//
// The frame is known only once the window manager has framed the window, after
// show() and often after the first expose: until then the margins read 0. A window
// is therefore fitted at once with the margins known then, and fitted again when a
// later reading brings different margins; refitsForFrame() decides when.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora::ui::platform {

// Which of a window's two sizes is the designed one.
enum class FixedSize {
    OuterSize,   // frame and title bar included: the client area is what the frame leaves
    ClientSize,  // the client area: the frame is added around it
};

struct WindowFit {
    QSize client;  // the client area's fixed size
    QPoint frame;  // the frame's top-left corner, which move() on a top-level window places
};

// The window of designed size `size` with frame margins `frame`, centred on
// `screen` (the whole screen, as a top-level window's own coordinates are, not the
// part that panels leave free) by its outer size. A half pixel left over goes to
// the right and bottom.
[[nodiscard]] WindowFit fitWindow(QSize size, FixedSize fixed, QMargins frame, QRect screen);

// Whether a window fitted for the margins `fittedFor` is to be fitted again now that
// its margins read `now`. A window that has been framed once (fitted for margins
// other than 0) keeps its fit when its margins read 0: hiding a window unframes it,
// and when it is shown again its margins read 0 until the window manager has framed
// it anew. That reading is not a window without a frame.
[[nodiscard]] bool refitsForFrame(QMargins fittedFor, QMargins now);

}  // namespace velmora::ui::platform
