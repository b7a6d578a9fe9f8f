#include <QApplication>

#include "ui/frm_spell.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmora::ui::frmSpell window;
    window.show();
    return QApplication::exec();
}
