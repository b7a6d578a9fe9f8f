// Velmora's main window, made and shown exactly as ui/main.cpp does, timed to its
// first paint. With --choices N it then also times N spell choices, from
// QAction::trigger() to the changed result labels painted, and prints them.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "bench/startup/first_paint_probe.h"
#include "ui/language/language.h"
#include "ui/platform/window_hints.h"
#include "ui/timers/timer_store.h"
#include "ui/windows/first_instance.h"
#include "ui/windows/frm_spell.h"
#include "velmora/version.h"

namespace {

// Counts the paint events of the labels it watches.
class PaintCounter : public QObject {
public:
    // The widget must exist, since installEventFilter() is called through the pointer; a name that
    // findChild() does not match would give null here.
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    [[nodiscard]] int paints() const noexcept { return paints_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Paint events reach the filter before the label handles them, so the count rises just
        // ahead of the actual drawing.
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        // False passes the event on to the label; true would swallow it and the label would never
        // draw.
        return false;
    }

private:
    int paints_ = 0;
};

// Each round sets the circle, lets that settle, then triggers the action and turns the event loop
// by hand until the labels have painted. It needs a count of at least 1, because the figures at
// the end index into the samples; main() calls it only then.
void timeChoices(velmora::ui::frmSpell& window, int count)
{
    auto* circle = window.findChild<QLineEdit*>(QStringLiteral("txtCircle"));
    auto* casts = window.findChild<QLineEdit*>(QStringLiteral("txtCasts"));
    auto* bene = window.findChild<QAction*>(QStringLiteral("mnuBene"));
    PaintCounter counter;
    // Circle 20 and 40 with 3 casts change all four results of (307) every time.
    const std::array<const char*, 4> results{"lblMana", "lblLength", "lbl4Hours", "lblTotal"};
    for (const char* name : results) {
        counter.watch(window.findChild<QLabel*>(QLatin1String(name)));
    }
    casts->setText(QStringLiteral("3"));

    std::vector<double> micros;
    for (int i = 0; i < count; ++i) {
        circle->setText(i % 2 == 0 ? QStringLiteral("20") : QStringLiteral("40"));
        // Paints still pending from the new circle text are handled here, before the baseline is
        // taken, so that they count neither as paints nor as time of this choice.
        QCoreApplication::processEvents();
        const int paintsBefore = counter.paints();
        const long long start = velmora::bench::monotonicNanoseconds();
        bene->trigger();
        // The count is a total over the watched labels: with 8 paints before the trigger, the loop
        // ends at 12. It polls without sleeping, so no wake-up delay enters the time.
        while (counter.paints() < paintsBefore + static_cast<int>(results.size())) {
            QCoreApplication::processEvents();
        }
        micros.push_back(static_cast<double>(velmora::bench::monotonicNanoseconds() - start) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    // The indexes round down and stay in range for one sample or more: 20 samples give index 10
    // for the median and 18 for p90, a single one gives 0 for both.
    std::cout << std::fixed << std::setprecision(1) << "choice-us median " << micros[micros.size() / 2]
              << " p90 " << micros[micros.size() * 9 / 10] << " max " << micros.back() << std::endl;
}

}  // namespace

int main(int argc, char* argv[])
{
    int choices = 0;
    // Stopping one short of argc keeps argv[i + 1] a real argument. A value that is no number
    // becomes 0, which times no choices.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--choices") == 0) {
            choices = std::atoi(argv[i + 1]);
        }
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QLatin1String(velmora::program::kDesktopId));
    const velmora::ui::FirstInstance instance(velmora::ui::TimerStore::defaultPath());
    if (instance.handedOver()) {
        return 1;
    }
    const velmora::ui::UiLanguage language(QLocale::system());
    velmora::ui::frmSpell window;
    QObject::connect(&instance, &velmora::ui::FirstInstance::startedAgain, &window,
                     [&window] { velmora::ui::FirstInstance::bringForward(&window); });
    velmora::bench::FirstPaintProbe probe(&window, [&window, choices] {
        if (choices > 0) {
            timeChoices(window, choices);
        }
        QCoreApplication::quit();
    });
    // The probe is built before the window is shown, so that it is in place when the first paint
    // comes.
    window.show();
    velmora::ui::platform::windowHints()->showUntilExposed(&window);
    return QApplication::exec();
}
