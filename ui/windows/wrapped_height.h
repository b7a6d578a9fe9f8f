#pragma once
// A small window that has just shown a message of several lines (a refused label or
// name) grows to them: its layout alone keeps it at the height it had, with the
// field and the buttons, and would cut the message's last lines.

#include <QWidget>

namespace velmora::ui {

// At its width, as tall as its lines wrapped at that width need.
void growToWrappedLines(QWidget& window);

}  // namespace velmora::ui
