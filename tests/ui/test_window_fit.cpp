// Where a window goes and what size it gets, for a screen and the frame margins a
// window manager gives it, and when a frame that arrives late refits it: the
// decisions of ui/platform, as plain values.

#include <QMargins>
#include <QTest>

#include "ui/platform/window_fit.h"

using velmora::ui::platform::fitWindow;
using velmora::ui::platform::FixedSize;
using velmora::ui::platform::refitsForFrame;

namespace {

// QMargins(left, top, right, bottom), as the window managers here measure.
const QMargins kNoFrame;
const QMargins kOpenbox(1, 20, 1, 1);
const QMargins kXfwm4(5, 29, 5, 5);
const QMargins kOffscreen(2, 2, 2, 2);  // the offscreen platform's, known at once

const QSize kMainWindow(342, 240);  // 5130 x 3600 twips, outer size
const QSize kAbout(295, 142);       // 4425 x 2130 twips, client size
const QRect kOddScreen(0, 0, 1153, 865);

}  // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

private slots:
    void fitsAndCentres_data();
    void fitsAndCentres();
    void refitsOnlyForANewFrame_data();
    void refitsOnlyForANewFrame();
};

void TestWindowFit::fitsAndCentres_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<FixedSize>("fixed");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("corner");

    constexpr FixedSize outer = FixedSize::OuterSize;
    constexpr FixedSize client = FixedSize::ClientSize;
    // clang-format off
    // The half pixel of (1153 - 342) / 2 and (865 - 240) / 2 goes right and down.
    QTest::newRow("main, openbox -> 340 x 219 at 405, 312")
        << kMainWindow << outer  << kOpenbox   << kOddScreen << QSize(340, 219) << QPoint(405, 312);
    QTest::newRow("main, no window manager -> 342 x 240 at 405, 312")
        << kMainWindow << outer  << kNoFrame   << kOddScreen << QSize(342, 240) << QPoint(405, 312);
    QTest::newRow("main, xfwm4 -> 332 x 206 at 405, 312")
        << kMainWindow << outer  << kXfwm4     << kOddScreen << QSize(332, 206) << QPoint(405, 312);
    QTest::newRow("main, offscreen 800 x 600 -> 338 x 236 at 229, 180")
        << kMainWindow << outer  << kOffscreen << QRect(0, 0, 800, 600) << QSize(338, 236) << QPoint(229, 180);
    // A second screen: the corner is in the whole desktop's coordinates.
    QTest::newRow("main, screen at 1920, 0 -> at 2389, 392")
        << kMainWindow << outer  << kOpenbox   << QRect(1920, 0, 1280, 1024) << QSize(340, 219) << QPoint(2389, 392);
    QTest::newRow("main, screen left of the first at -1280, 0 -> at -811, 392")
        << kMainWindow << outer  << kOpenbox   << QRect(-1280, 0, 1280, 1024) << QSize(340, 219) << QPoint(-811, 392);
    // About keeps its client area; the frame grows it to 297 x 163.
    QTest::newRow("about, openbox -> 295 x 142 at 428, 351")
        << kAbout      << client << kOpenbox   << kOddScreen << QSize(295, 142) << QPoint(428, 351);
    QTest::newRow("about, no window manager -> 295 x 142 at 429, 361")
        << kAbout      << client << kNoFrame   << kOddScreen << QSize(295, 142) << QPoint(429, 361);
    QTest::newRow("about, xfwm4 -> 295 x 142 at 424, 344")
        << kAbout      << client << kXfwm4     << kOddScreen << QSize(295, 142) << QPoint(424, 344);
    // clang-format on
}

void TestWindowFit::fitsAndCentres()
{
    QFETCH(QSize, size);
    QFETCH(FixedSize, fixed);
    QFETCH(QMargins, frame);
    QFETCH(QRect, screen);
    QFETCH(QSize, client);
    QFETCH(QPoint, corner);

    const auto fit = fitWindow(size, fixed, frame, screen);
    QCOMPARE(fit.client, client);
    QCOMPARE(fit.frame, corner);
}

void TestWindowFit::refitsOnlyForANewFrame_data()
{
    QTest::addColumn<QMargins>("fittedFor");
    QTest::addColumn<QMargins>("now");
    QTest::addColumn<bool>("refits");

    // clang-format off
    QTest::newRow("no window manager: 0 stays 0 -> keep")          << kNoFrame   << kNoFrame   << false;
    QTest::newRow("the first frame arrives: 0 -> openbox -> refit") << kNoFrame   << kOpenbox   << true;
    QTest::newRow("framed, the same margins again -> keep")        << kOpenbox   << kOpenbox   << false;
    QTest::newRow("offscreen, known at once -> keep")              << kOffscreen << kOffscreen << false;
    // Shown again after being hidden (About): the margins read 0 until the window
    // manager has framed the window anew. Refitting then would size the client area
    // to the whole outer size, 344 x 261 once framed.
    QTest::newRow("framed once, reads 0 while framed again -> keep") << kOpenbox << kNoFrame   << false;
    QTest::newRow("another frame: openbox -> xfwm4 -> refit")      << kOpenbox   << kXfwm4     << true;
    // clang-format on
}

void TestWindowFit::refitsOnlyForANewFrame()
{
    QFETCH(QMargins, fittedFor);
    QFETCH(QMargins, now);
    QFETCH(bool, refits);

    QCOMPARE(refitsForFrame(fittedFor, now), refits);
}

QTEST_APPLESS_MAIN(TestWindowFit)
#include "test_window_fit.moc"
