#pragma once
// Work that may wait until a window has been seen: it runs on the event loop's turn
// after the window's first paint, so that it never delays the first picture.

#include <functional>

class QWidget;

namespace velmora::ui {

// Runs `work` once, after `window` has first been painted. Nothing runs if the
// window is destroyed, or never painted, first.
void runAfterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace velmora::ui
