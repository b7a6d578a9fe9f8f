#pragma once
// Which of Qt's accessibility events reach the screen reader.
//
// Two kinds of event Qt 6.4 sends make Orca 43 say or show something wrong, and
// this program drops them before they leave:
//
// - A line edit's selection change that comes before its focus. Tab selects the
//   whole text of the field it moves into while the field takes the focus, and the
//   field it leaves drops its selection; Orca hears both before the focus event
//   and speaks them ("Text unselected.", "20", "selected"), then the focus event
//   speaks the field with its selection ("Circle Level: text.", "20 selected.")
//   once more. A field's selection changes are sent only once its focus has been
//   sent, and never while another widget has the focus.
// - A child's "not showing" while its window hides. Orca asks for the state of
//   every child that reports it, gets "not visible, not showing" while the window
//   is hidden, and keeps that: the window shown again sends "showing" alone, never
//   "visible", so flat review thought every caption was hidden after About had
//   hidden the main window once. The window's own event still goes out.
//
// - Any event of a widget that is hushed for a moment (see Hush), and any event of
//   a window that was never shown (being built ahead of its use).
//
// Four kinds only keep Orca busy before it reads what a key brought, and go too:
//
// - The children's "showing" as their window is shown: Orca fetches each one's
//   name and works it through before it reads the window, and it knows them as
//   showing already (their "not showing" stayed back as the window hid), or never
//   knew them (the window was never shown). A child last told as not showing, and
//   a notification, a tooltip or an alert, which Orca reads as they show, are told.
// - A window's activation told again: Qt's bridge tells it from the windows' own
//   activation events, and a state-change event sent before the change has
//   landed tells the old window active again and the new one inactive.
// - The selection events of a list that chooses one row at a time: the chosen row
//   is the focused one, which the focus event names.
//
// installSpeechEvents() is idempotent; call it before the first window is shown.
// It installs the menus' speech (menu_speech.h) too.

#include <QPointer>

class QAccessibleEvent;
class QWidget;

namespace velmora::ui {

void installSpeechEvents();

// Whether `event` goes to the screen reader. Remembers in the event's window which
// field's focus went out last, so that it is a function of the event and the
// widgets alone.
[[nodiscard]] bool reachesScreenReader(const QAccessibleEvent& event);

// From holdViewFocus until releaseViewFocus, a focus event of `view` itself (not of
// one of its rows) stays back: for a list that gets the focus with its row chosen,
// whose row's focus the program tells next. Orca would work through the list's
// focus, only to drop it for the row's, before it reads the row. releaseViewFocus
// says whether one stayed back, so that the caller can tell it after all when the
// row's focus cannot be told.
void holdViewFocus(QWidget* view);
bool releaseViewFocus(QWidget* view);

// While it lives, no event of `widget` reaches the screen reader: for a change that
// one sentence of the program's own tells better (a list whose chosen row was just
// cancelled would otherwise be read as it changes, and again in that sentence).
// Hushes nest: the widget speaks again when the outermost one ends.
class Hush {
public:
    explicit Hush(QWidget* widget);
    ~Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    Hush(Hush&&) = delete;
    Hush& operator=(Hush&&) = delete;

private:
    QPointer<QWidget> widget_;
    bool outermost_;
};

}  // namespace velmora::ui
