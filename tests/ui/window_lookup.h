#pragma once
// Finding a window's controls by the names the program gives them, and reading
// them as assistive technology does.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStringList>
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

// Every text the main window holds: both entries, the description and the four
// results, in a fixed order.
inline QStringList fieldTexts(const QWidget& mainWindow)
{
    QStringList texts;
    for (const char* name : {"txtCircle", "txtCasts"}) {
        texts << child<QLineEdit>(&mainWindow, name)->text();
    }
    for (const char* name : {"lblSpellName", "lblMana", "lblLength", "lbl4Hours", "lblTotal"}) {
        texts << child<QLabel>(&mainWindow, name)->text();
    }
    return texts;
}

}  // namespace velmora::test
