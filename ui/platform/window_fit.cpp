/*
 * Plain arithmetic that sizes and centres a window, and decides when a new reading of its margins
 * calls for doing so again.
 */
#include "ui/platform/window_fit.h"

namespace velmora::ui::platform {

WindowFit fitWindow(QSize size, FixedSize fixed, QMargins frame, QRect screen)
{
    const QSize client = fixed == FixedSize::OuterSize ? size.shrunkBy(frame) : size;
    const QSize outer = client.grownBy(frame);
    // An outer width of 801 on a 1920 wide screen leaves 1119: 559 go to the left, 560 to the
    // right.
    return {client,
            screen.topLeft()
                + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2)};
}

bool refitsForFrame(QMargins fittedFor, QMargins now)
{
    const bool framedOnce = !fittedFor.isNull();
    if (framedOnce && now.isNull()) {
        return false;
    }
    return now != fittedFor;
}

}  // namespace velmora::ui::platform
