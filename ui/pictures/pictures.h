#pragma once
// ui/pictures/: what the windows draw: the icons and the About picture from the
// program's resources, loaded when first needed, and the etched line.
//
// The program's pictures (the window icon and the About picture) live in a Qt
// resource compiled into the velmora_ui static library. Each is there at its
// designed size and rendered again at twice and three times that size for screens
// with more device pixels per pixel ("about.png", "about@2x.png", "about@3x.png").

#include <QList>
#include <QPixmap>
#include <QString>

namespace velmora::ui {

// Registers the resource. Nothing refers to a static library's resource by name,
// so without this call the linker leaves it out. Safe to call more than once.
void registerPictures();

// The largest rendering of `path` there is, 1 to 3.
inline constexpr int kLargestPictureScale = 3;

// The rendering of the picture at `path` made for `ratio` device pixels per pixel
// (the next whole scale up, at most the largest), marked with its scale so that it
// keeps the designed size in device-independent pixels.
[[nodiscard]] QPixmap pictureFor(const QString& path, qreal ratio);

// The paths of every rendering of the picture at `path`, the designed size first.
[[nodiscard]] QList<QString> picturePaths(const QString& path);

}  // namespace velmora::ui
