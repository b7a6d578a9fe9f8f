/*
 * Watches the application's events to make keyboard use of menus audible to a screen reader. A
 * keyboard context-menu request sets a flag, and the next menu to show takes it and gets its first
 * usable item chosen. Shift+F10 in a line edit is turned into such a request, so it follows the
 * same path. When a submenu hides, a focus event for its item in the parent menu is sent from the
 * event loop.
 */
#include "ui/speech/menu_speech.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace velmora::ui {
namespace {

class MenuSpeech : public QObject {
public:
    // installMenuSpeech() looks for this name to tell whether a filter is already in place.
    explicit MenuSpeech(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("menuSpeech")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return openFromShiftF10(watched, dynamic_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            if (const auto* request = dynamic_cast<QContextMenuEvent*>(event);
                request != nullptr && request->reason() == QContextMenuEvent::Keyboard) {
                fromKeyboard_ = true;
                // Over once this event has been handled, whether or not a menu opened.
                QTimer::singleShot(0, this, [this] { fromKeyboard_ = false; });
            }
            break;
        case QEvent::Show:
            if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && fromKeyboard_) {
                // The flag serves one menu only, so a submenu opened from it later is left alone.
                fromKeyboard_ = false;
                chooseFirst(menu);
            }
            break;
        case QEvent::Hide:
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                tellParentItem(menu);
            }
            break;
        default: break;
        }
        // Apart from a handled Shift+F10, events go on to their receivers.
        return false;
    }

private:
    static bool openFromShiftF10(QObject* watched, const QKeyEvent* key)
    {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field == nullptr || key == nullptr || key->key() != Qt::Key_F10
            || key->modifiers() != Qt::ShiftModifier) {
            return false;
        }
        const QPoint at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
        // The request passes through this same filter before it reaches the field, which sets
        // fromKeyboard_ in time for the menu's Show.
        QCoreApplication::sendEvent(field, &request);
        return true;
    }

    static void chooseFirst(QMenu* menu)
    {
        // A menu that already has a chosen item keeps it.
        if (menu->activeAction() != nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
                menu->setActiveAction(action);
                return;
            }
        }
    }

    // The submenu's item in the menu it opened from, once it has closed, if that
    // menu is still open and still has it chosen.
    static void tellParentItem(QMenu* submenu)
    {
        const QPointer<QMenu> parent = qobject_cast<QMenu*>(submenu->parentWidget());
        const QPointer<QAction> item = submenu->menuAction();
        if (parent == nullptr) {
            return;
        }
        // The Hide event arrives while the submenu is still closing, so the checks wait for the
        // event loop. Having the parent as context drops the call if it is destroyed first, and
        // the item's QPointer covers the item.
        QTimer::singleShot(0, parent, [parent, item] {
            if (parent == nullptr || item == nullptr || !parent->isVisible() || parent->activeAction() != item
                || item->menu() == nullptr || item->menu()->isVisible()) {
                return;
            }
            QAccessibleEvent focus(parent.data(), QAccessible::Focus);
            // A menu's accessible children are its actions in order, so the item's index names the
            // child that has the focus.
            focus.setChild(static_cast<int>(parent->actions().indexOf(item.data())));
            QAccessible::updateAccessibility(&focus);
        });
    }

    bool fromKeyboard_ = false;
};

}  // namespace

void installMenuSpeech()
{
    if (qApp == nullptr
        || qApp->findChild<QObject*>(QStringLiteral("menuSpeech"), Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    // The application owns the filter as its child, which is also where the search above finds it.
    qApp->installEventFilter(new MenuSpeech(qApp));
}

}  // namespace velmora::ui
