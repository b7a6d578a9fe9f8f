// The About window: what it shows and where, and its round trip from the main
// window, closed every way a user can close it.

#include <array>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/window_lookup.h"
#include "ui/frm_about.h"
#include "ui/frm_spell.h"

using velmora::test::child;
using velmora::test::fieldTexts;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;

namespace {

enum class Closing { OkClicked, Enter, Escape, CloseControl };

// Where a window centred on its screen by its outer size has its frame's corner.
QPoint centredCorner(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    return screen.topLeft()
           + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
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
        {"cmdOK",      {208, 111, 84,  23}},
    }};
    // clang-format on
    for (const Place& place : places) {
        QCOMPARE(about.findChild<QWidget*>(QLatin1String(place.name))->geometry(), place.pixels);
    }
    auto* description = child<QLabel>(&about, "lblDescription");
    QCOMPARE(description->pos(), QPoint(6, 67));
    QCOMPARE(description->size(), description->sizeHint());
    QVERIFY(description->width() <= 199);
    QCOMPARE(child<QLabel>(&about, "picIcon")->pixmap().size(), QSize(58, 60));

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

QTEST_MAIN(TestFrmAbout)
#include "test_frm_about.moc"
