#include <QApplication>

#include "ui/frm_spell.h"
#include "velmora/version.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QLatin1String(velmora::program::kDesktopId));
    velmora::ui::frmSpell window;
    window.show();
    return QApplication::exec();
}
