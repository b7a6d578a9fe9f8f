/*
 * Maps the Qt platform name to a WindowHints object the caller owns; a name other than "xcb" gets
 * NoWindowHints.
 */
#include "ui/platform/window_hints.h"

#include <QGuiApplication>

#include "ui/platform/no_window_hints.h"
#if QT_CONFIG(xcb)
#include "ui/platform/x11_window_hints.h"
#endif

namespace velmora::ui::platform {

std::unique_ptr<WindowHints> windowHintsFor(QStringView platformName)
{
#if QT_CONFIG(xcb)
    if (platformName == QLatin1String("xcb")) {
        return std::make_unique<X11WindowHints>();
    }
#else
    static_cast<void>(platformName);
#endif
    return std::make_unique<NoWindowHints>();
}

std::unique_ptr<WindowHints> windowHints()
{
    // The platform is settled when the application object is constructed, so call this after that.
    return windowHintsFor(QGuiApplication::platformName());
}

}  // namespace velmora::ui::platform
