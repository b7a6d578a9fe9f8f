#pragma once
// The program's pictures (the window icon and the About picture) live in a Qt
// resource compiled into the velmora_ui static library.

namespace velmora::ui {

// Registers the resource. Nothing refers to a static library's resource by name,
// so without this call the linker leaves it out. Safe to call more than once.
void registerPictures();

}  // namespace velmora::ui
