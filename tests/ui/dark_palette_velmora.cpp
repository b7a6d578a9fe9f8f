// Velmora as it runs, under a dark palette set for the whole application: what a
// user of a dark desktop theme sees. For screenshots (scripts/screenshots.sh
// --palette dark); not installed.

#include <QApplication>
#include <QLocale>

#include "tests/ui/dark_palette.h"
#include "ui/language/language.h"
#include "ui/windows/frm_spell.h"
#include "velmora/version.h"

// As ui/main.cpp, with the palette set before the window is made.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QLatin1String(velmora::program::kDesktopId));
    QApplication::setPalette(velmora::test::darkPalette());
    const velmora::ui::UiLanguage language(QLocale::system());
    velmora::ui::frmSpell window;
    window.show();
    return QApplication::exec();
}
