#pragma once
// The hints on X11, through xcb. Built only where Qt has its xcb platform.
//
// Qt has no call for the task bar and never sets _NET_WM_STATE_SKIP_TASKBAR; a
// transient dialog is left out by most task bars, but only the state is certain.
// Without a window manager nobody gives a shown window the keyboard, and Tab,
// Alt+S and the focus-in selection would not work; asking for it is harmless under
// a window manager.

#include "ui/platform/window_hints.h"

namespace velmora::ui::platform {

class X11WindowHints final : public WindowHints {
public:
    // Adds _NET_WM_STATE_SKIP_TASKBAR to the window's state. Qt merges the states it
    // finds into those it sets when it maps the window; after mapping, the window
    // manager owns the property.
    void skipTaskbar(QWidget* window) const override;
    void takeKeyboard(QWidget* window) const override;
};

}  // namespace velmora::ui::platform
