#pragma once
// Finding a window's controls by the names the program gives them, and reading
// them as assistive technology does.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

namespace velmora::test {

template <class T>
T* child(const QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// What a screen reader reads first.
inline QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace velmora::test
