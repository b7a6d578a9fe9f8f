// What a Timers window costs while it counts down (not run by ctest): ten timers
// of an hour or more run, the window is shown with its times left repainted each
// second, and the process's CPU time is read over the given wall time after a
// warm-up. Prints the share of one core; the goal is under 1 %. A window system's
// costs show only on a real one: run it under X (QT_QPA_PLATFORM=xcb), for
// instance inside xvfb-run. With "hidden" the window stays closed, for comparison.
//
// Usage: velmora_bench_timers_window [SECONDS [hidden]]   (default 60)

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "ui/speech/announcer.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/timer_keeper.h"

namespace {

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double wallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const bool hidden = argc > 2 && std::strcmp(argv[2], "hidden") == 0;

    QWidget host;
    auto* announcer = new velmora::ui::Announcer(&host);
    const QString state = QDir::temp().filePath(QStringLiteral("velmora-bench-window.json"));
    auto* keeper = new velmora::ui::TimerKeeper(&host, announcer, state);
    for (int i = 0; i < 10; ++i) {
        velmora::ui::TrackRequest request;
        request.spellIndex = 11;
        request.label = QStringLiteral("Target %1").arg(i + 1);
        request.allCasts = 3600 + 37 * i;  // ends out of step, so that seconds change at different times
        request.recast = false;
        (void)keeper->track(request);
    }
    if (!hidden) {
        keeper->showTimersWindow();
    }

    double cpuStart = 0;
    double wallStart = 0;
    // A few seconds for the window to settle before the measured time.
    QTimer::singleShot(3000, &app, [&] {
        cpuStart = cpuSeconds();
        wallStart = wallSeconds();
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    });
    QApplication::exec();
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = wallSeconds() - wallStart;
    QFile::remove(state);
    std::cout << std::fixed << std::setprecision(3) << "ten timers, window " << (hidden ? "closed" : "shown")
              << ", platform " << qPrintable(QGuiApplication::platformName()) << ": " << cpu << " s CPU in "
              << std::setprecision(1) << wall << " s, " << std::setprecision(3) << 100.0 * cpu / wall
              << " % of one core\n";
    return 0;
}
