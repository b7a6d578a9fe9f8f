// Work put off until a window's first paint: not before it, once after it, never
// for a window gone before it was painted.

#include <QApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "ui/windows/after_first_paint.h"

using velmora::ui::runAfterFirstPaint;

namespace {

// Counts paint events, so a callback can record how many had begun when it ran.
class CountedWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QWidget::paintEvent(event);
    }
};

}  // namespace

class TestAfterFirstPaint : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterThePaint();
    void nothingForAWindowGoneUnpainted();
};

void TestAfterFirstPaint::runsOnceAfterThePaint()
{
    CountedWindow window;
    int runs = 0;
    // -1 means the callback has not run, as distinct from having run with 0 paints.
    int paintsSeen = -1;
    runAfterFirstPaint(&window, [&] {
        ++runs;
        paintsSeen = window.paints;
    });
    // Events are handled and time passes while the window is still hidden, so work tied to the
    // event loop or a short timer instead of a paint would show up here.
    QApplication::processEvents();
    QTest::qWait(50);
    QCOMPARE(runs, 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsSeen >= 1);

    // Painting again and showing again must not run the work a second time.
    window.repaint();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QCOMPARE(runs, 1);
}

void TestAfterFirstPaint::nothingForAWindowGoneUnpainted()
{
    int runs = 0;
    {
        auto* window = new CountedWindow;
        runAfterFirstPaint(window, [&runs] { ++runs; });
        window->show();
        // No event loop turn comes between show() and the delete, so the pending work has to go
        // with the window.
        delete window;
    }
    QTest::qWait(50);
    QCOMPARE(runs, 0);
}

QTEST_MAIN(TestAfterFirstPaint)
#include "test_after_first_paint.moc"
