#pragma once
// The texts of Qt's own that Velmora's windows show: the entry fields' context
// menu and its shortcut names, the message box's button and its selectable text's
// menu, the names of the accessible actions a screen reader offers, and the layout
// direction a translation sets.
//
// They are listed here so that lupdate puts them into Velmora's own translation
// files beside the program's texts. Qt's complete translation, when the Qt
// installation has one for the language, is looked up first; where there is none
// (a machine without Qt's translations, another system) Velmora's own translation
// answers for these few, so Qt's parts of the windows never stay English.

#include <span>

namespace velmora::ui {

struct QtText {
    const char* context;  // Qt's class that asks for the text
    const char* source;
};

[[nodiscard]] std::span<const QtText> qtTexts() noexcept;

}  // namespace velmora::ui
