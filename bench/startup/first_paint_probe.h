#pragma once
// Tells the benchmark driver when a window has first been painted: at the first
// paint event of the window, it waits for the event loop to finish that frame
// (painting and flushing it), prints the CLOCK_MONOTONIC time on stdout and ends
// the program. The driver started its clock just before it started the program.

#include <ctime>
#include <functional>
#include <iostream>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace velmora::bench {

inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class FirstPaintProbe : public QObject {
public:
    // `then` runs after the time is printed; by default the program quits.
    explicit FirstPaintProbe(QWidget* window, std::function<void()> then = &QCoreApplication::quit)
        : QObject(window), window_(window), then_(std::move(then))
    {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::cout << "first-paint-ns " << monotonicNanoseconds() << std::endl;
                then_();
            });
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
};

}  // namespace velmora::bench
