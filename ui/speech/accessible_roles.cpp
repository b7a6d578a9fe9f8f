/*
 * Gives separator roles through an accessibility factory that returns null for objects it does not
 * handle, leaving them to Qt's other factories. The etched line gets a stock widget interface with
 * another role; a menu bar gap gets a MenuBarGapAccessible, which follows its action and bar
 * through guarded pointers and takes its place on screen from the bar.
 */
#include "ui/speech/accessible_roles.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "ui/pictures/etched_line.h"

namespace velmora::ui {
namespace {

QMenuBar* menuBarOf(const QAction* action)
{
    for (QObject* owner : action->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
            return bar;
        }
    }
    return nullptr;
}

QAccessibleInterface* separatorRoles(const QString& className, QObject* object)
{
    if (className == QLatin1String("velmora::ui::EtchedLine")) {
        return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Separator);
    }
    if (className == QLatin1String("QAction")) {
        auto* action = qobject_cast<QAction*>(object);
        QMenuBar* bar = menuBarOf(action);
        // All four conditions must hold: a disabled "File" entry has text, so it falls through to
        // null and keeps Qt's own handling.
        if (bar != nullptr && action->text().isEmpty() && !action->isEnabled() && action->menu() == nullptr) {
            return new MenuBarGapAccessible(action, bar);
        }
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles()
{
    QAccessible::removeFactory(separatorRoles);
    QAccessible::installFactory(separatorRoles);
}

MenuBarGapAccessible::MenuBarGapAccessible(QAction* action, QMenuBar* bar) : action_(action), bar_(bar) {}

// Either object can be destroyed while this interface lives on; its QPointer then reads null.
bool MenuBarGapAccessible::isValid() const
{
    return action_ != nullptr && bar_ != nullptr;
}

QObject* MenuBarGapAccessible::object() const
{
    return action_;
}

QWindow* MenuBarGapAccessible::window() const
{
    return bar_ != nullptr ? bar_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuBarGapAccessible::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QAccessibleInterface* MenuBarGapAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(bar_);
}

QAccessibleInterface* MenuBarGapAccessible::child(int /*index*/) const
{
    return nullptr;
}

int MenuBarGapAccessible::childCount() const
{
    return 0;
}

int MenuBarGapAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QString MenuBarGapAccessible::text(QAccessible::Text /*t*/) const
{
    return {};
}

void MenuBarGapAccessible::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect MenuBarGapAccessible::rect() const
{
    if (!isValid()) {
        return {};
    }
    // actionGeometry() is relative to the bar, but accessibility wants screen coordinates: a gap
    // at (120, 0) in a bar at (300, 200) is reported at (420, 200).
    const QRect place = bar_->actionGeometry(action_);
    return {bar_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role MenuBarGapAccessible::role() const
{
    return QAccessible::Separator;
}

QAccessible::State MenuBarGapAccessible::state() const
{
    QAccessible::State state;
    state.disabled = true;
    // isValid() comes first so that short-circuiting keeps a destroyed bar or action from being
    // dereferenced.
    state.invisible = !isValid() || !bar_->isVisible() || !action_->isVisible();
    return state;
}

}  // namespace velmora::ui
