#pragma once
// The OK button of the program's two small windows, About and the failure message,
// which look alike: the same size, no icon, and the same distance from the window's
// right and bottom edges.

#include <QSize>

#include "ui/numbers/twips.h"

namespace velmora::ui {

// 1260 x 345 twips, the About window's designed button.
inline constexpr QSize kOkButtonSize = twips::size(1260, 345);

// From the button to the window's right edge and to its bottom edge: the About
// window's designed bottom margin, 120 twips.
inline constexpr int kOkButtonMargin = twips::toPixels(120);

}  // namespace velmora::ui
