// How late a timer's alert comes on a busy machine (not run by ctest).
//
// Twenty timers of 1 to 5 seconds run through the real keeper and its clocks,
// each restarted at its end, for the given time. Meanwhile as many threads as the
// machine has cores spin at the same priority as the program, and the event loop
// itself is kept busy: every 300 ms a piece of work holds it for 0 to 250 ms.
// Each end's lateness is the keeper's clock at the alert minus the deadline. Prints
// the count, the median, the 99th percentile and the largest; the goal is a 99th
// percentile under one second.
//
// Usage: velmora_bench_timer_lateness [SECONDS [THREADS]]   (default 60, the cores)

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "ui/speech/announcer.h"
#include "ui/timers/timer_keeper.h"

using namespace std::chrono_literals;
using velmora::ui::AlertKind;
using velmora::ui::TimerAlert;
using velmora::ui::TimerKeeper;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const int threads = argc > 2 ? std::atoi(argv[2]) : static_cast<int>(std::thread::hardware_concurrency());

    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
    spinners.reserve(static_cast<std::size_t>(std::max(threads, 0)));
    for (int i = 0; i < threads; ++i) {
        spinners.emplace_back([&stop] {
            volatile unsigned long long sink = 0;
            while (!stop.load(std::memory_order_relaxed)) {
                sink = sink + 1;
            }
        });
    }

    QWidget host;
    auto* announcer = new velmora::ui::Announcer(&host);
    // A state file of its own, removed at the end.
    const QString state = QDir::temp().filePath(QStringLiteral("velmora-bench-timers.json"));
    auto* keeper = new TimerKeeper(&host, announcer, state);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> period(1, 5);
    for (int i = 0; i < 20; ++i) {
        velmora::ui::TrackRequest request;
        request.spellIndex = 11;
        request.allCasts = period(random);
        request.recast = false;
        request.allWarnMinutes = 0;
        (void)keeper->track(request);
    }

    std::vector<double> lateMs;
    QObject::connect(keeper, &TimerKeeper::alerted, keeper, [&](const TimerAlert& alert) {
        const velmora::ui::Timer* timer = keeper->timers().find(alert.timerId);
        if (alert.kind != AlertKind::End || timer == nullptr) {
            return;
        }
        lateMs.push_back(std::chrono::duration<double, std::milli>(keeper->now() - timer->due()).count());
        const auto id = alert.timerId;
        QTimer::singleShot(0, keeper, [keeper, id] { keeper->restart(id); });
    });

    // The event loop busy now and then, as a window with work to do would be.
    std::uniform_int_distribution<int> work(0, 250);
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, &busy, [&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(work(random));
        while (std::chrono::steady_clock::now() < until) {
        }
    });
    busy.start(300);

    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    stop = true;
    for (std::thread& spinner : spinners) {
        spinner.join();
    }
    QFile::remove(state);

    if (lateMs.empty()) {
        std::cerr << "no alert came\n";
        return 1;
    }
    std::sort(lateMs.begin(), lateMs.end());
    const auto at = [&lateMs](double share) {
        return lateMs[std::min(lateMs.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(lateMs.size())))];
    };
    std::cout << std::fixed << std::setprecision(1) << "threads spinning: " << threads
              << ", seconds: " << seconds << "\nends: " << lateMs.size() << ", late by: median " << at(0.5)
              << " ms, 99th percentile " << at(0.99) << " ms, largest " << lateMs.back() << " ms\n";
    return at(0.99) < 1000.0 ? 0 : 2;
}
