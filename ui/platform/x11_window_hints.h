#pragma once
// The hints on X11, through xcb. Built only where Qt has its xcb platform.
//
// Qt has no call for the task bar and never sets _NET_WM_STATE_SKIP_TASKBAR; a
// transient dialog is left out by most task bars, but only the state is certain.
// Without a window manager nobody gives a shown window the keyboard, and Tab,
// Alt+S and the focus-in selection would not work; asking for it is harmless under
// a window manager.
//
// openbox 3.6 (Debian 12's) loses a request to map a window that reaches it while it
// is starting: a window mapped after it took the screen over but before it listens
// to its events stays unmapped, and the program's event loop runs with nothing on
// the screen. That is what a session's autostart does, starting the window manager
// and its programs at once. Mapping the window again once the window manager
// listens brings it up.

#include "ui/platform/window_hints.h"

namespace velmora::ui::platform {

class X11WindowHints final : public WindowHints {
public:
    // Adds _NET_WM_STATE_SKIP_TASKBAR to the window's state. Qt merges the states it
    // finds into those it sets when it maps the window; after mapping, the window
    // manager owns the property.
    void skipTaskbar(QWidget* window) const override;
    void takeKeyboard(QWidget* window) const override;
    // Checks, a while after the window was shown, that it is exposed, and maps it
    // again while it is not, a few times; then leaves it to the window manager.
    void showUntilExposed(QWidget* window) const override;
};

}  // namespace velmora::ui::platform
