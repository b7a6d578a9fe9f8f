#include "ui/platform/x11_window_hints.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora::ui::platform {
namespace {

// xcb allocates its replies with malloc.
struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc)
};

// Long after a window manager that is running answers a request to map, and short
// enough that a user who waits for the window hardly notices.
constexpr int kExposedWithinMs = 700;
// How often it is mapped again: a window manager still starting after that many
// tries is not one that will map it.
constexpr int kMapTries = 8;

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Maps `window` again unless it is exposed, hidden or gone, and checks once more
// later, `triesLeft` times. Qt counts the window as shown and would not ask again.
void mapWhileUnexposed(const QPointer<QWidget>& window, int triesLeft)
{
    if (window == nullptr || !window->isVisible() || triesLeft <= 0) {
        return;
    }
    const QWindow* handle = window->windowHandle();
    xcb_connection_t* connection = x11Connection();
    if (handle == nullptr || handle->isExposed() || connection == nullptr) {
        return;
    }
    xcb_map_window(connection, static_cast<xcb_window_t>(window->winId()));
    xcb_flush(connection);
    QTimer::singleShot(kExposedWithinMs, window,
                       [window, triesLeft] { mapWhileUnexposed(window, triesLeft - 1); });
}

// Blocks until the server answers, one round trip per name; a failed request yields a null reply
// and so XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void X11WindowHints::skipTaskbar(QWidget* window) const
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

void X11WindowHints::takeKeyboard(QWidget* window) const
{
    window->activateWindow();
}

void X11WindowHints::showUntilExposed(QWidget* window) const
{
    const QPointer<QWidget> shown(window);
    QTimer::singleShot(kExposedWithinMs, window, [shown] { mapWhileUnexposed(shown, kMapTries); });
}

}  // namespace velmora::ui::platform
