#pragma once
// Keeps a window out of the task bar on X11. Qt has no call for it and never sets
// _NET_WM_STATE_SKIP_TASKBAR; a transient dialog is left out by most task bars,
// but only the state is certain.

class QWidget;

namespace velmora::ui {

// Adds _NET_WM_STATE_SKIP_TASKBAR to the window's state. Must run before the
// window is first shown: Qt merges the states it finds into those it sets when it
// maps the window, and after mapping the window manager owns the property. Does
// nothing on other platforms.
void skipTaskbar(QWidget* window);

}  // namespace velmora::ui
