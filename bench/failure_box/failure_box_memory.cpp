// Memory kept per failure message (not run by ctest): the main window is shown,
// a choice that cannot be computed is made again and again, each message box is
// answered, and the heap in use is read (glibc's mallinfo2) after a warm-up and
// after every further round. A window system's costs show only on a real one:
// run it under X (QT_QPA_PLATFORM=xcb), for instance inside xvfb-run.
//
// Usage: velmora_bench_failure_box [ROUNDS]   (default 2000)

#include <cstdlib>
#include <iostream>
#include <malloc.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/windows/frm_spell.h"

namespace {

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// One failing choice, its message answered, and whatever it left for later deleted.
bool failOnce(velmora::ui::frmSpell& window, QAction* choice)
{
    choice->trigger();
    QApplication::processEvents();
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
    if (box == nullptr || !box->isVisible()) {
        return false;
    }
    box->button(QMessageBox::Ok)->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    velmora::ui::frmSpell window;
    window.show();
    window.findChild<QLineEdit*>(QStringLiteral("txtCircle"))->setText(QStringLiteral("abc"));
    auto* choice = window.findChild<QAction*>(QStringLiteral("mnuBene"));

    constexpr int kWarmUp = 50;
    for (int i = 0; i < kWarmUp; ++i) {
        if (!failOnce(window, choice)) {
            std::cerr << "no failure message appeared\n";
            return 1;
        }
    }
    const std::size_t before = heapInUse();
    for (int i = 0; i < rounds; ++i) {
        failOnce(window, choice);
    }
    const std::size_t after = heapInUse();
    const double perFailure = (static_cast<double>(after) - static_cast<double>(before)) / rounds;
    std::cout << "platform " << QGuiApplication::platformName().toStdString() << ": " << rounds
              << " failures, heap in use " << before << " -> " << after << " bytes, " << perFailure
              << " bytes per failure\n";
    return 0;
}
