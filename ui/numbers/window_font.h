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

// Menus and tooltips are windows of their own and take the application's font, not
// the main window's: without this they would show the platform's default face, 12
// pixels high, beside a window in 10. For the whole application, so it holds for
// every menu and tooltip made later as well. The window font is the application's
// font too: every window sets it anyway, and a QLineEdit lays out its empty text in
// the application's font while it is made, before it takes its window's, which
// would load the platform's default face for nothing (a tenth of the start-up).
void useWindowFontInPopups();

}  // namespace velmora::ui
