#include "ui/language/qt_texts.h"

#include <array>

#include <QtGlobal>

namespace velmora::ui {
namespace {

// QT_TRANSLATE_NOOP marks a text for lupdate and yields it unchanged, without its
// context, so the first column names the context again.
// clang-format off
constexpr std::array<QtText, 26> kQtTexts{{
    //: Qt's own text: the entry fields' context menu. Use the words of Qt's
    //: translation for your language, so Velmora reads like every other Qt program.
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
    //: Qt's own text: the entry fields' context menu.
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
    //: Qt's own text: the entry fields' context menu.
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
    //: Qt's own text: the entry fields' context menu.
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
    //: Qt's own text: the entry fields' context menu.
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
    //: Qt's own text: the entry fields' context menu.
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    //: Qt's own text: the entry fields' context menu.
    {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
    //: Qt's own text: the context menu of a selectable text, such as a message's.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
    //: Qt's own text: the context menu of a selectable text, such as a message's.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")},
    //: Qt's own text: the context menu of a selectable text, such as a message's.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
    //: Qt's own text: the name of the Control key in shortcuts (Ctrl+C).
    {"QShortcut", QT_TRANSLATE_NOOP("QShortcut", "Ctrl")},
    //: Qt's own text: the name of the Shift key in shortcuts.
    {"QShortcut", QT_TRANSLATE_NOOP("QShortcut", "Shift")},
    //: Qt's own text: the name of the Alt key in shortcuts.
    {"QShortcut", QT_TRANSLATE_NOOP("QShortcut", "Alt")},
    //: Qt's own text: the name of the Meta key in shortcuts.
    {"QShortcut", QT_TRANSLATE_NOOP("QShortcut", "Meta")},
    //: Qt's own text: what joins the keys of a shortcut (Ctrl+C).
    {"QShortcut", QT_TRANSLATE_NOOP("QShortcut", "+")},
    //: Qt's own text: the button of a message box.
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    //: Qt's own text: the button that closes a dialog without its change.
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    //: Qt's own text: the name of an accessible action, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Press")},
    //: Qt's own text: what an accessible action does, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Triggers the action")},
    //: Qt's own text: the name of an accessible action, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "SetFocus")},
    //: Qt's own text: what an accessible action does, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Sets the focus")},
    //: Qt's own text: the name of an accessible action, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "ShowMenu")},
    //: Qt's own text: what an accessible action does, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Shows the menu")},
    //: Qt's own text: the name of an accessible action, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Toggle")},
    //: Qt's own text: what an accessible action does, as a screen reader offers it.
    {"QAccessibleActionInterface", QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Toggles the state")},
    //: Qt's own text: LTR for a language written left to right, RTL for one
    //: written right to left; it turns the whole window around.
    //: (Qt asks with a disambiguation; a translation without one answers it too.)
    {"QGuiApplication", QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION")},
}};
// clang-format on

}  // namespace

std::span<const QtText> qtTexts() noexcept
{
    return kQtTexts;
}

}  // namespace velmora::ui
