#pragma once
// The font of both windows. The layout gives every caption a designed width; in
// DejaVu Sans Condensed at 10 pixels every caption fits inside it ("Casts / 4 Hours:"
// takes 72 of its 77 pixels), where DejaVu Sans, the platform's default, would push
// most captions past their width. Pixel sizes are device-independent, so the text
// keeps its proportions to the layout at any device pixel ratio.

#include <QFont>

namespace velmora::ui {

[[nodiscard]] QFont windowFont();

// The About window's title: the same family, large and bold.
[[nodiscard]] QFont titleFont();

}  // namespace velmora::ui
