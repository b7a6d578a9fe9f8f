// The smallest X client that shows openbox losing a request to map: one window,
// mapped once, MAP-DELAY milliseconds after the program starts (no toolkit, so
// nothing of Qt's is involved), and never asked again. Started at the same moment
// as openbox, a delay that lands the request while openbox is starting leaves the
// window unmapped for good. Used by map_race.sh.
//
// Usage: velmora_bench_map_race_client TITLE [MAP-DELAY-MS]

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <xcb/xcb.h>

namespace {

struct FreeEvent {
    void operator()(void* event) const noexcept { std::free(event); }  // NOLINT(cppcoreguidelines-no-malloc)
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        return 2;
    }
    const std::string title = argv[1];  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const int delayMs =
        argc > 2 ? std::atoi(argv[2]) : 0;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::array<std::uint32_t, 2> values{screen->white_pixel,
                                              XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(title.size()), title.data());
    xcb_flush(connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    xcb_map_window(connection, window);
    xcb_flush(connection);
    // Runs until killed, answering nothing, as a program whose window is up would.
    while (std::unique_ptr<xcb_generic_event_t, FreeEvent>(xcb_wait_for_event(connection)) != nullptr) {
    }
    xcb_disconnect(connection);
    return 0;
}
