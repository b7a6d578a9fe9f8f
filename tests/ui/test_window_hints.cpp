// Which window hints a platform gets: the X11 ones only on xcb, and only where Qt
// was built with it; nothing everywhere else, offscreen included.

#include <QGuiApplication>
#include <QTest>

#include "ui/platform/no_window_hints.h"
#include "ui/platform/window_hints.h"
#if QT_CONFIG(xcb)
#include "ui/platform/x11_window_hints.h"
#endif

using velmora::ui::platform::NoWindowHints;
using velmora::ui::platform::windowHints;
using velmora::ui::platform::windowHintsFor;

class TestWindowHints : public QObject {
    Q_OBJECT

private slots:
    void hintsForPlatform_data();
    void hintsForPlatform();
    void hintsOfThisApplication();
};

void TestWindowHints::hintsForPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("x11");

    QTest::newRow("xcb -> X11") << "xcb" << bool(QT_CONFIG(xcb));
    for (const char* other : {"offscreen", "wayland", "windows", "cocoa", "vnc", ""}) {
        QTest::newRow((QByteArray(other) + " -> none").constData()) << QString::fromLatin1(other) << false;
    }
}

void TestWindowHints::hintsForPlatform()
{
    QFETCH(QString, platform);
    QFETCH(bool, x11);

    const auto hints = windowHintsFor(platform);
    QVERIFY(hints);
#if QT_CONFIG(xcb)
    QCOMPARE(dynamic_cast<const velmora::ui::platform::X11WindowHints*>(hints.get()) != nullptr, x11);
#endif
    QCOMPARE(dynamic_cast<const NoWindowHints*>(hints.get()) != nullptr, !x11);
}

// ctest runs this on the offscreen platform, where there is no X server to ask.
void TestWindowHints::hintsOfThisApplication()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(dynamic_cast<const NoWindowHints*>(windowHints().get()) != nullptr);
}

QTEST_MAIN(TestWindowHints)
#include "test_window_hints.moc"
