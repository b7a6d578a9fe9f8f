#pragma once
// ui/platform/: what differs per windowing system, behind one small interface: where
// a window goes and what size it gets, the task bar and keyboard hints.
//
// What a window asks of the windowing system beyond what Qt asks for it: to stay
// out of the task bar, and to take the keyboard when it is shown. Each windowing
// system that needs such a word has an implementation of WindowHints next to this
// file (x11_window_hints for X11); every other one gets NoWindowHints, whose
// system keeps dialogs out of the task bar and activates a shown window itself.
//
// The build compiles an implementation only where Qt itself was built for that
// windowing system; at run time windowHints() picks it only when the application
// runs on it (an X11 build also runs on Wayland, offscreen or VNC).

#include <memory>

#include <QStringView>

class QWidget;

namespace velmora::ui::platform {

class WindowHints {
public:
    WindowHints() = default;
    WindowHints(const WindowHints&) = delete;
    WindowHints& operator=(const WindowHints&) = delete;
    WindowHints(WindowHints&&) = delete;
    WindowHints& operator=(WindowHints&&) = delete;
    virtual ~WindowHints() = default;

    // Keeps `window` out of the task bar. Must run before the window is first shown.
    virtual void skipTaskbar(QWidget* window) const = 0;

    // Gives a window that is being shown the keyboard where the windowing system
    // may not (X11 with no window manager: nobody else gives it the focus).
    virtual void takeKeyboard(QWidget* window) const = 0;

    // Maps `window`, which has just been shown, again while the windowing system has
    // not exposed it a while later: a request to map it may have been lost (X11,
    // with a window manager that was starting at the same moment).
    virtual void showUntilExposed(QWidget* window) const = 0;
};

// The hints for the Qt platform named `platformName` (QGuiApplication::platformName()).
[[nodiscard]] std::unique_ptr<WindowHints> windowHintsFor(QStringView platformName);

// The hints for the platform this application runs on.
[[nodiscard]] std::unique_ptr<WindowHints> windowHints();

}  // namespace velmora::ui::platform
