/*
 * Activates the layout before measuring, and falls back to the size hint when no height depends on
 * the width.
 */
#include "ui/windows/wrapped_height.h"

#include <QLayout>

namespace velmora::ui {

void growToWrappedLines(QWidget& window)
{
    window.layout()->activate();
    const int wrapped = window.heightForWidth(window.width());
    window.resize(window.width(), wrapped > 0 ? wrapped : window.sizeHint().height());
}

}  // namespace velmora::ui
