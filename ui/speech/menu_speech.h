#pragma once
// Menus as a screen reader hears them from the keyboard.
//
// - Closing a submenu (Esc or Left) leaves its parent menu open with the submenu's
//   item chosen, but Qt 6.4 tells the screen reader nothing: the chosen item did
//   not change, so no focus event goes out, and Orca says nothing and goes on
//   thinking the closed submenu's item has the focus ("where am I" reads it). The
//   parent item's focus is told once the submenu has closed.
// - A context menu opened from the keyboard (the Menu key) opens with no item
//   chosen, which a screen reader hears as nothing at all: its first item is
//   chosen, as a menu opened from a menu bar's key has it.
// - Shift+F10 in a line edit opens its context menu, as the Menu key does.
//
// installMenuSpeech() is idempotent; call it once the application exists.

namespace velmora::ui {

void installMenuSpeech();

}  // namespace velmora::ui
