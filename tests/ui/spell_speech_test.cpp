/*
 * Drives the main window through its named widgets and reads back what assistive technology would
 * be given. No state is kept here between calls.
 */
#include "spell_speech_test.h"

#include <QAccessible>
#include <QLineEdit>

#include "ui/windows/frm_about.h"
#include "window_lookup.h"

namespace velmora::test {

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QLineEdit* castsFocusedAt20And3(QWidget& window)
{
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    casts->setText(QStringLiteral("3"));
    // Focus comes last, so both entries are already in place when Casts gains it.
    casts->setFocus(Qt::TabFocusReason);
    return casts;
}

ui::frmAbout* openAbout(const QWidget& window)
{
    return window.findChild<ui::frmAbout*>();
}

}  // namespace velmora::test
