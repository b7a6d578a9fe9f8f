/*
 * Writes the task bar state straight to the window's X11 property over the connection Qt already
 * holds, and leaves activation to Qt.
 */
#include "ui/platform/x11_window_hints.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace velmora::ui::platform {
namespace {

// xcb allocates its replies with malloc.
struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc)
};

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
    // Null when the application runs on a platform other than X11; the window is then left as it
    // is.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) {
        return;
    }
    // winId() creates the native window if there is none yet, so there is an id to set the
    // property on before the first show.
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Appending keeps states already in the property, where replacing would drop them; the data is
    // one 32-bit atom.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    // xcb only queues a request, so the flush sends it now.
    xcb_flush(connection);
}

void X11WindowHints::takeKeyboard(QWidget* window) const
{
    window->activateWindow();
}

}  // namespace velmora::ui::platform
