#include <QApplication>
#include <QLocale>

#include "ui/language/language.h"
#include "ui/platform/window_hints.h"
#include "ui/timers/timer_store.h"
#include "ui/windows/first_instance.h"
#include "ui/windows/frm_spell.h"
#include "ui/windows/qt_command_line.h"
#include "velmora/version.h"

int main(int argc, char* argv[])
{
    // Qt sees the program's name only: Velmora takes no command line.
    velmora::ui::QtCommandLine commandLine(argc, argv);
    QApplication app(commandLine.argc(), commandLine.argv());
    QGuiApplication::setDesktopFileName(QLatin1String(velmora::program::kDesktopId));
    // A second start shows the first one's window rather than keep the same timers twice.
    const velmora::ui::FirstInstance instance(velmora::ui::TimerStore::defaultPath());
    if (instance.handedOver()) {
        return 0;
    }
    // Before any window exists, which takes its texts when it is made.
    const velmora::ui::UiLanguage language(QLocale::system());
    velmora::ui::frmSpell window;
    QObject::connect(&instance, &velmora::ui::FirstInstance::startedAgain, &window,
                     [&window] { velmora::ui::FirstInstance::bringForward(&window); });
    window.show();
    velmora::ui::platform::windowHints()->showUntilExposed(&window);
    return QApplication::exec();
}
