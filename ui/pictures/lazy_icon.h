#pragma once
// An icon that reads its picture only when something first asks for it.
//
// The first picture a Qt program decodes makes Qt look through its image format
// plugins, which costs about as much at start-up as building the whole main
// window. A window icon is wanted only where the window system shows one (X11
// asks for it when the window is created, the offscreen platform never does), so
// the icon waits until then.

#include <QIcon>
#include <QString>

namespace velmora::ui {

// An icon of the picture at `path` (a resource path such as ":/velmora/velmora-32.png").
[[nodiscard]] QIcon lazyIcon(const QString& path);

}  // namespace velmora::ui
