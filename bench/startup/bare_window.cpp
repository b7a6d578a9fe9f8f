// The yardstick: a bare Qt main window of the same outer size with a menu bar,
// started and painted the same way as Velmora.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "bench/startup/first_paint_probe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Spells"));
    menu->addAction(QStringLiteral("Item"));
    window.menuBar()->addAction(QStringLiteral("&About"));
    window.setFixedSize(342, 240);
    velmora::bench::FirstPaintProbe probe(&window);
    window.show();
    return QApplication::exec();
}
