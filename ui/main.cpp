#include <QApplication>
#include <QLocale>

#include "ui/language/language.h"
#include "ui/windows/frm_spell.h"
#include "ui/windows/qt_command_line.h"
#include "velmora/version.h"

int main(int argc, char* argv[])
{
    // Qt sees the program's name only: Velmora takes no command line.
    velmora::ui::QtCommandLine commandLine(argc, argv);
    QApplication app(commandLine.argc(), commandLine.argv());
    QGuiApplication::setDesktopFileName(QLatin1String(velmora::program::kDesktopId));
    // Before any window exists, which takes its texts when it is made.
    const velmora::ui::UiLanguage language(QLocale::system());
    velmora::ui::frmSpell window;
    window.show();
    return QApplication::exec();
}
