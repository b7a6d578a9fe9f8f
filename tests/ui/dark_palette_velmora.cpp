// Velmora as it runs, under a dark palette set for the whole application: what a
// user of a dark desktop theme sees. For screenshots (scripts/screenshots.sh
// --palette dark); not installed.

#include <QApplication>

#include "tests/ui/dark_palette.h"
#include "ui/frm_spell.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setPalette(velmora::test::darkPalette());
    velmora::ui::frmSpell window;
    window.show();
    return QApplication::exec();
}
