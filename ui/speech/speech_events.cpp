#include "ui/speech/speech_events.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "ui/speech/menu_speech.h"

namespace velmora::ui {
namespace {

// The widget of a window whose focus event went out last, kept on the window.
constexpr const char* kFocusSent = "velmoraFocusSent";
// Set on a widget while a Hush holds its events back.
constexpr const char* kHushed = "velmoraHushed";
// Set on a child whose "not showing" stayed back as its window hid: the screen
// reader still knows it as showing. Cleared when its "not showing" goes out.
constexpr const char* kKeptShowing = "velmoraKeptShowing";
// Set on a window once the screen reader has been told it is showing.
constexpr const char* kWindowShown = "velmoraWindowShown";
// Set on a view while its own focus stays back for its row's (holdViewFocus):
// kHolding, then kHeld once a focus event of its own has stayed back.
constexpr const char* kViewFocus = "velmoraViewFocus";
constexpr int kHolding = 1;
constexpr int kHeld = 2;

QObject* focusSentIn(const QWidget* window)
{
    return window->property(kFocusSent).value<QPointer<QObject>>().data();
}

void forward(QAccessibleEvent* event);

// A spin box, or the line edit inside one.
bool isSpinBoxText(const QWidget* widget)
{
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr
           || (widget->parentWidget() != nullptr
               && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) != nullptr);
}

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: return true;
    default: return false;
    }
}

// A list that chooses one row at a time chooses the row that has the focus, and
// the focus event names it; the selection events before it only keep the screen
// reader busy with the row left and the row reached before it reads the latter.
bool isFollowedSelection(const QWidget* widget, QAccessible::Event type)
{
    const auto* list = qobject_cast<const QListView*>(widget);
    return list != nullptr && list->selectionMode() == QAbstractItemView::SingleSelection
           && (type == QAccessible::SelectionAdd || type == QAccessible::SelectionRemove);
}

// Roles the screen reader reads out as they show: their "showing" always goes out.
bool isReadWhenShown(QAccessibleInterface* iface)
{
    if (iface == nullptr) {
        return true;
    }
    switch (iface->role()) {
    case QAccessible::Notification:
    case QAccessible::ToolTip:
    case QAccessible::AlertMessage: return true;
    default: return false;
    }
}

// A child's "showing" while its window is being shown (the window is visible to Qt
// and not yet to the platform) is news only to a screen reader that may know the
// child as hidden. It does not when the child's "not showing" stayed back as the
// window last hid, nor when the window was never shown (the screen reader has read
// nothing of it); it may for a child that was hidden while the window showed.
bool showingNeedsTelling(QWidget* widget, const QAccessibleEvent& event)
{
    if (widget->isWindow()) {
        widget->setProperty(kWindowShown, true);
        return true;
    }
    QWidget* window = widget->window();
    const QWindow* handle = window->windowHandle();
    const bool windowBeingShown = window->isVisible() && handle != nullptr && !handle->isVisible();
    if (!windowBeingShown || isReadWhenShown(event.accessibleInterface())) {
        return true;
    }
    const bool knownShowing = widget->property(kKeptShowing).toBool();
    const bool neverRead = !window->property(kWindowShown).toBool();
    return !knownShowing && !neverRead;
}

// A child's "not showing" goes out only while its window is shown; as the window
// hides, the child is remembered as still showing to the screen reader.
bool hidingNeedsTelling(QWidget* widget)
{
    if (widget->isWindow()) {
        return true;
    }
    if (!widget->window()->isVisible()) {
        widget->setProperty(kKeptShowing, true);
        return false;
    }
    widget->setProperty(kKeptShowing, QVariant());
    return true;
}

void filterUpdate(QAccessibleEvent* event)
{
    if (reachesScreenReader(*event)) {
        forward(event);
    }
}

// With a handler installed Qt hands every event to it instead of to the platform;
// without one it hands them to the platform. So this event is handed over with the
// handler out of the way for a moment.
void forward(QAccessibleEvent* event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

}  // namespace

void installSpeechEvents()
{
    QAccessible::installUpdateHandler(filterUpdate);
    installMenuSpeech();
}

bool reachesScreenReader(const QAccessibleEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(event.object());
    if (widget == nullptr) {
        return true;
    }
    if (widget->property(kHushed).toBool()) {
        return false;
    }
    // A window that was never shown is not in the tree the screen reader walks:
    // the events of its building would only make it ask after unknown objects.
    if (widget->window()->windowHandle() == nullptr) {
        return false;
    }
    if (isFollowedSelection(widget, event.type())) {
        return false;
    }
    if (isSpinBoxText(widget) && isTextEvent(event.type())) {
        return false;
    }
    switch (event.type()) {
    case QAccessible::Focus:
        if (event.child() < 0 && widget->property(kViewFocus).toInt() != 0) {
            widget->setProperty(kViewFocus, kHeld);
            return false;
        }
        widget->window()->setProperty(kFocusSent, QVariant::fromValue(QPointer<QObject>(widget)));
        return true;
    case QAccessible::TextSelectionChanged:
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            return field->hasFocus() && focusSentIn(field->window()) == field;
        }
        return true;
    case QAccessible::ObjectShow: return showingNeedsTelling(widget, event);
    case QAccessible::ObjectHide: return hidingNeedsTelling(widget);
    case QAccessible::StateChanged: {
        // The bridge to the screen reader tells a window's activation from the
        // window's own activation events, as it happens. This event comes as well,
        // for the window losing the activation and for the one gaining it, each
        // sent before the change: the bridge reads each window's state as it comes
        // and tells the old window active again and the new one inactive, which
        // the screen reader works through before it reads the new window (and, as
        // a context menu opens, reads the window's title over the menu's first item).
        const auto* change = dynamic_cast<const QAccessibleStateChangeEvent*>(&event);
        return !(widget->isWindow() && change != nullptr && change->changedStates().active
                 && !change->changedStates().checked);
    }
    default: return true;
    }
}

void holdViewFocus(QWidget* view)
{
    view->setProperty(kViewFocus, kHolding);
}

bool releaseViewFocus(QWidget* view)
{
    const bool held = view->property(kViewFocus).toInt() == kHeld;
    view->setProperty(kViewFocus, QVariant());
    return held;
}

Hush::Hush(QWidget* widget) : widget_(widget), outermost_(!widget->property(kHushed).toBool())
{
    widget->setProperty(kHushed, true);
}

// A hush inside another (a change the program makes while the user's action is
// hushed) leaves the widget hushed until the outer one ends.
Hush::~Hush()
{
    if (widget_ != nullptr && outermost_) {
        widget_->setProperty(kHushed, QVariant());
    }
}

}  // namespace velmora::ui
