// The About window: what it shows and where, and its round trip from the main
// window, closed every way a user can close it.

#include <array>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include "tests/ui/dark_palette.h"
#include "tests/ui/row_mismatch.h"
#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::test::fieldTexts;
using velmora::test::rowMismatch;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;

namespace {

enum class Closing { OkClicked, Enter, Escape, CloseControl, Minimised };

// Where a window centred on its screen by its outer size has its frame's corner.
QPoint centredCorner(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    return screen.topLeft()
           + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

// A palette set for the whole application until the end of the scope.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : saved_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ApplicationPalette() { QApplication::setPalette(saved_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;
    ApplicationPalette(ApplicationPalette&&) = delete;
    ApplicationPalette& operator=(ApplicationPalette&&) = delete;

private:
    QPalette saved_;
};

// Every colour of a grabbed widget, in device pixels.
QSet<QRgb> coloursOf(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y) | 0xff000000U);
        }
    }
    return colours;
}

}  // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    void showsTitleVersionAndDescription();
    void layout();
    void dialogDecoration();
    void roundTrip_data();
    void roundTrip();
    void secondOpeningShowsTheSame();
    void pictureSharpAtEveryRatio();
    void followsThePalette_data();
    void followsThePalette();
};

void TestFrmAbout::showsTitleVersionAndDescription()
{
    frmSpell owner;
    frmAbout about(&owner);
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Velmora"));
    QCOMPARE(child<QLabel>(&about, "lblTitle")->text(), QStringLiteral("Velmora"));
    QCOMPARE(child<QLabel>(&about, "lblVersion")->text(), QStringLiteral("Version 3.5.1"));
    QCOMPARE(child<QLabel>(&about, "lblDescription")->text(),
             QStringLiteral("Helps to determine how long spells will last"));
    QCOMPARE(child<QPushButton>(&about, "cmdOK")->text(), QStringLiteral("OK"));
}

void TestFrmAbout::layout()
{
    frmSpell owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QCOMPARE(about.size(), QSize(295, 142));  // 4425 x 2130 twips
    QTRY_COMPARE(about.frameGeometry().topLeft(), centredCorner(about));

    struct Place {
        const char* name = nullptr;
        QRect pixels;
    };
    // clang-format off
    const std::array<Place, 5> places{{
        {"lblTitle",   {6,   8,   259, 32}},
        {"lblVersion", {6,   44,  259, 15}},
        {"picIcon",    {232, 0,   58,  60}},  // sized to its 58 x 60 picture
        {"Line1",      {0,   99,  295, 3}},   // grey at 1485 twips, white below it
        {"cmdOK",      {203, 111, 84,  23}},  // 8 from the right edge as from the bottom
    }};
    // clang-format on
    for (const Place& place : places) {
        const auto* control = about.findChild<QWidget*>(QLatin1String(place.name));
        QVERIFY2(control, place.name);
        QVERIFY2(control->geometry() == place.pixels,
                 rowMismatch(place.name, control->geometry(), place.pixels).constData());
    }
    auto* description = child<QLabel>(&about, "lblDescription");
    QCOMPARE(description->pos(), QPoint(6, 67));
    QCOMPARE(description->size(), description->sizeHint());
    QVERIFY(description->width() <= 199);
    // 58 x 60 device-independent pixels, whichever rendering the screen takes.
    QCOMPARE(child<QLabel>(&about, "picIcon")->pixmap().deviceIndependentSize(), QSizeF(58, 60));

    // The etched line: one grey pixel over two white ones, each row sampled in
    // its middle, in device pixels at any device pixel ratio.
    const QImage line = about.findChild<QWidget*>(QStringLiteral("Line1"))->grab().toImage();
    const qreal ratio = line.devicePixelRatio();
    const auto row = [&](int y) { return line.pixelColor(int(100 * ratio), int((y + 0.5) * ratio)); };
    QCOMPARE(row(0), QColor(128, 128, 128));
    QCOMPARE(row(1), QColor(Qt::white));
    QCOMPARE(row(2), QColor(Qt::white));
}

void TestFrmAbout::dialogDecoration()
{
    frmSpell owner;
    auto* about = new frmAbout(&owner);
    QCOMPARE(about->parentWidget(), &owner);
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!about->isModal());
    const Qt::WindowFlags flags = about->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    auto* ok = child<QPushButton>(about, "cmdOK");
    QVERIFY(ok->isDefault());
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(QApplication::focusWidget(), ok);
    delete about;
}

void TestFrmAbout::roundTrip_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("OK clicked") << Closing::OkClicked;
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("Esc") << Closing::Escape;
    QTest::newRow("close control") << Closing::CloseControl;
    // A window manager may offer minimise though About asks for no such button.
    QTest::newRow("minimised") << Closing::Minimised;
}

void TestFrmAbout::roundTrip()
{
    QFETCH(Closing, closing);

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("35"));
    const QStringList before = fieldTexts(window);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    child<QAction>(&window, "mnuAbout")->trigger();
    QPointer<frmAbout> about = window.findChild<frmAbout*>();
    QVERIFY(about);
    QVERIFY(!window.isVisible());  // hidden first, then the About window shown
    QVERIFY(about->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(about));

    switch (closing) {
    case Closing::OkClicked: QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton); break;
    case Closing::Enter: QTest::keyClick(about, Qt::Key_Return); break;
    case Closing::Escape: QTest::keyClick(about, Qt::Key_Escape); break;
    case Closing::CloseControl: about->close(); break;
    case Closing::Minimised: about->setWindowState(Qt::WindowMinimized); break;
    }

    // Destroyed, the main window back as it was, and the program still running.
    QTRY_VERIFY(!about);
    QVERIFY(window.isVisible());
    QCOMPARE(fieldTexts(window), before);
    QCOMPARE(lastClosed.count(), 0);
}

void TestFrmAbout::secondOpeningShowsTheSame()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* open = child<QAction>(&window, "mnuAbout");
    std::array<QStringList, 2> shown;
    std::array<QPoint, 2> corner;
    for (std::size_t opening = 0; opening < shown.size(); ++opening) {
        open->trigger();
        QPointer<frmAbout> about = window.findChild<frmAbout*>();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        shown[opening] << about->windowTitle();
        for (const char* name : {"lblTitle", "lblVersion", "lblDescription"}) {
            shown[opening] << child<QLabel>(about, name)->text();
        }
        QTRY_COMPARE(about->frameGeometry().topLeft(), centredCorner(*about));
        corner[opening] = about->frameGeometry().topLeft();
        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(!about);
        QVERIFY(window.isVisible());
    }
    QCOMPARE(shown[1], shown[0]);
    QCOMPARE(corner[1], corner[0]);
}

// The picture is the rendering made for the screen's device pixel ratio (the next
// whole one up, at most 3), never the 58 x 60 one blown up. ctest runs this at
// ratios 1, 1.5, 2 and 3.
void TestFrmAbout::pictureSharpAtEveryRatio()
{
    frmSpell owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const qreal ratio = about.devicePixelRatioF();
    const int scale = qMin(3, qCeil(ratio - 0.01));
    const QPixmap picture = child<QLabel>(&about, "picIcon")->pixmap();
    QCOMPARE(picture.devicePixelRatio(), qreal(scale));
    QCOMPARE(picture.size(), QSize(58, 60) * scale);
    QCOMPARE(child<QLabel>(&about, "picIcon")->size(), QSize(58, 60));

    // Painted at the screen's ratio, the picture's edge has every shade a rendering
    // at that size has: a scaled-up smaller one would repeat pixels in pairs.
    const QImage painted = child<QLabel>(&about, "picIcon")->grab().toImage();
    QCOMPARE(painted.size(), (QSizeF(58, 60) * ratio).toSize());
    if (scale > 1 && qFuzzyCompare(ratio, qreal(scale))) {
        const QImage rendering = picture.toImage().convertToFormat(painted.format());
        QCOMPARE(painted.pixel(painted.width() / 2, 3 * scale),
                 rendering.pixel(rendering.width() / 2, 3 * scale));
    }
}

void TestFrmAbout::followsThePalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("grey");
    QTest::addColumn<QColor>("light");

    // The default light palette draws what the window was designed with: black
    // text, a grey 128 line over a white one.
    QTest::newRow("light default: black, grey 128 over white")
        << false << QColor(Qt::black) << QColor(128, 128, 128) << QColor(Qt::white);
    // A dark theme: light text, and no line brighter than the theme's own shades.
    QTest::newRow("dark: light text, grey 152 over 74")
        << true << QColor(230, 230, 230) << QColor(152, 152, 152) << QColor(74, 74, 74);
}

// The title and description are drawn in the palette's text colour, never a fixed
// black, and the etched line in the palette's shades.
void TestFrmAbout::followsThePalette()
{
    QFETCH(bool, dark);
    QFETCH(QColor, text);
    QFETCH(QColor, grey);
    QFETCH(QColor, light);

    const ApplicationPalette palette(dark ? velmora::test::darkPalette() : QApplication::palette());
    frmSpell owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    const QColor window = about.palette().color(QPalette::Window);
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription"}) {
        const QSet<QRgb> colours = coloursOf(child<QLabel>(&about, name));
        // Anti-aliased edges lie between the background and the text, never beyond
        // the text: no black glyph on a dark background.
        int farthest = 0;  // from the background, towards the text
        for (QRgb colour : colours) {
            const int lightness = QColor(colour).lightness();
            QVERIFY2(lightness >= qMin(text.lightness(), window.lightness())
                         && lightness <= qMax(text.lightness(), window.lightness()),
                     qPrintable(QStringLiteral("%1 has %2").arg(QLatin1String(name), QColor(colour).name())));
            farthest = qMax(farthest, qAbs(lightness - window.lightness()));
        }
        // The small labels' thin stems are never fully covered; the bold title's are.
        QVERIFY2(3 * farthest >= 2 * qAbs(text.lightness() - window.lightness()), name);
    }
    QVERIFY(coloursOf(child<QLabel>(&about, "lblTitle")).contains(text.rgb()));

    const QImage line = about.findChild<QWidget*>(QStringLiteral("Line1"))->grab().toImage();
    const qreal ratio = line.devicePixelRatio();
    const auto row = [&](int y) { return line.pixelColor(int(100 * ratio), int((y + 0.5) * ratio)); };
    QCOMPARE(row(0), grey);
    QCOMPARE(row(1), light);
    QCOMPARE(row(2), light);
}

QTEST_MAIN(TestFrmAbout)
#include "test_frm_about.moc"
