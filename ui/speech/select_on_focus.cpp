#include "ui/speech/select_on_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace velmora::ui {
namespace {

bool movedByUser(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
           && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

SelectOnFocus::SelectOnFocus(QLineEdit* field) : QObject(field), field_(field)
{
    field_->installEventFilter(this);
}

bool SelectOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = dynamic_cast<QFocusEvent*>(event)->reason();
        if (movedByUser(reason)) {
            enteredByMouse_ = reason == Qt::MouseFocusReason;
            field_->selectAll();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (enteredByMouse_) {
            enteredByMouse_ = false;
            if (!field_->hasSelectedText()) {
                // The line edit's own release handler, which runs after this
                // filter, copies whatever is selected then into the X primary
                // selection. Selecting all only after it keeps the click from
                // replacing what the user last selected elsewhere, so a middle
                // click still pastes that.
                QMetaObject::invokeMethod(field_, &QLineEdit::selectAll, Qt::QueuedConnection);
            }
        }
        break;
    case QEvent::FocusOut:
        enteredByMouse_ = false;
        if (movedByUser(dynamic_cast<QFocusEvent*>(event)->reason())) {
            emit left();
        }
        break;
    default: break;
    }
    return false;
}

}  // namespace velmora::ui
