#include "ui/speech/speech_events.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "ui/speech/menu_speech.h"

namespace velmora::ui {
namespace {

// The widget of a window whose focus event went out last, kept on the window.
constexpr const char* kFocusSent = "velmoraFocusSent";
// Set on a widget while a Hush holds its events back.
constexpr const char* kHushed = "velmoraHushed";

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
    if (isSpinBoxText(widget) && isTextEvent(event.type())) {
        return false;
    }
    switch (event.type()) {
    case QAccessible::Focus:
        widget->window()->setProperty(kFocusSent, QVariant::fromValue(QPointer<QObject>(widget)));
        return true;
    case QAccessible::TextSelectionChanged:
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            return field->hasFocus() && focusSentIn(field->window()) == field;
        }
        return true;
    case QAccessible::ObjectHide: return widget->isWindow() || widget->window()->isVisible();
    case QAccessible::StateChanged: {
        // A context menu opening tells that its window became active, which it was
        // already; Orca would read the window's title over the menu's first item.
        const auto* change = dynamic_cast<const QAccessibleStateChangeEvent*>(&event);
        return !(widget->isWindow() && QApplication::activePopupWidget() != nullptr && change != nullptr
                 && change->changedStates().active);
    }
    default: return true;
    }
}

Hush::Hush(QWidget* widget) : widget_(widget)
{
    widget->setProperty(kHushed, true);
}

Hush::~Hush()
{
    if (widget_ != nullptr) {
        widget_->setProperty(kHushed, QVariant());
    }
}

}  // namespace velmora::ui
