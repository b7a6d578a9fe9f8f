/*
 * Clears a window's minimised state before showing, raising and activating it.
 */
#include "ui/windows/first_instance.h"

#include <QWidget>

namespace velmora::ui {

void FirstInstance::bringForward(QWidget* window)
{
    // Other state bits stay, so a maximised window comes back maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace velmora::ui
