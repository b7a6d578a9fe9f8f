// One face for everything the windows show: the Spells menus, a result's context
// menu, a tooltip and the failure message use the windows' own font, not the
// platform's default face at its own size.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "tests/ui/window_lookup.h"
#include "ui/numbers/window_font.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::ui::frmSpell;

namespace {

// The face and pixel size a widget really draws with.
QString drawnFont(const QWidget* widget)
{
    // QFontInfo describes the font the system matched, while widget.font() only holds the request,
    // so a substituted face shows up here.
    const QFontInfo info(widget->font());
    return QStringLiteral("%1 %2 px").arg(info.family()).arg(info.pixelSize());
}

// Resolved through QFontInfo and formatted just as in drawnFont, so the two strings compare
// directly even where the requested face is replaced by another.
QString windowFace()
{
    const QFontInfo info(velmora::ui::windowFont());
    return QStringLiteral("%1 %2 px").arg(info.family()).arg(info.pixelSize());
}

}  // namespace

class TestWindowFonts : public QObject {
    Q_OBJECT

private slots:
    void menusUseTheWindowFont();
    void contextMenuAndTooltipUseTheWindowFont();
    void failureMessageUsesTheWindowFont();
};

void TestWindowFonts::menusUseTheWindowFont()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(drawnFont(window.centralWidget()), windowFace());
    QCOMPARE(drawnFont(window.menuBar()), windowFace());
    // The search is recursive, so menus nested inside other menus are checked too.
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    QVERIFY(menus.size() >= 11);  // Spells and its ten submenus
    for (const QMenu* menu : menus) {
        QVERIFY2(drawnFont(menu) == windowFace(), qPrintable(menu->objectName() + u' ' + drawnFont(menu)));
    }
}

void TestWindowFonts::contextMenuAndTooltipUseTheWindowFont()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* mana = child<QLabel>(&window, "lblMana");
    QString menuFont;
    // Must be queued before the event is sent: menuFont is read straight after sendEvent, so the
    // timer has to fire in the event loop the open menu runs inside that call. Closing the menu
    // lets the call return. With no menu open, menuFont stays empty and the comparison fails.
    QTimer::singleShot(0, mana, [&menuFont] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuFont = drawnFont(menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), mana->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(mana, &event);
    QCOMPARE(menuFont, windowFace());

    // The tooltip font is application-wide, so no tooltip has to be shown to read it.
    const QFontInfo tooltip(QToolTip::font());
    QCOMPARE(QStringLiteral("%1 %2 px").arg(tooltip.family()).arg(tooltip.pixelSize()), windowFace());
}

void TestWindowFonts::failureMessageUsesTheWindowFont()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // "abc" is not a number, so triggering the spell ends in the failure message instead of a
    // result.
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("abc"));
    child<QAction>(&window, "mnuBene")->trigger();
    auto* box = child<QMessageBox>(&window, "msgFailure");
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(drawnFont(box), windowFace());
    // Labels without text, such as one holding only an icon, draw no letters and are skipped.
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            QVERIFY2(drawnFont(label) == windowFace(), qPrintable(label->text()));
        }
    }
    QCOMPARE(drawnFont(box->button(QMessageBox::Ok)), windowFace());
    box->done(QMessageBox::Ok);
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestWindowFonts)
#include "test_window_fonts.moc"
