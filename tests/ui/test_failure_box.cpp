// The failure message as the user meets it: text typed into a field is quoted as
// typed and never drawn as markup, whatever it holds; the box stays a sane size
// with its button on the screen; its warning sign is sharp at the screen's ratio;
// its OK button looks like the About window's and sits on the same margins.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "tests/ui/window_lookup.h"
#include "ui/windows/failure_box.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;

namespace {

// A style that gives dialog buttons icons, as some desktops' themes do under X.
class ButtonIconStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The failure box after `circle` is typed into the circle level, key by key, and
// (307) Benediction is chosen; null when none opened.
QMessageBox* failWith(frmSpell& window, const QString& circle)
{
    auto* field = child<QLineEdit>(&window, "txtCircle");
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : circle) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    if (field->text() != circle) {
        qWarning() << "the field holds" << field->text();
        return nullptr;
    }
    child<QAction>(&window, "mnuBene")->trigger();
    auto* box = child<QMessageBox>(&window, "msgFailure");
    return box != nullptr && QTest::qWaitForWindowExposed(box) ? box : nullptr;
}

// From the button's right and bottom edges to its window's.
QMargins buttonMargins(const QWidget* button)
{
    const QWidget* window = button->window();
    const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
    return {0, 0, window->width() - place.right() - 1, window->height() - place.bottom() - 1};
}

}  // namespace

class TestFailureBox : public QObject {
    Q_OBJECT

private slots:
    void typedMarkupIsText_data();
    void typedMarkupIsText();
    void warningSignSharpAtTheScreensRatio();
    void okButtonsAlike();
};

void TestFailureBox::typedMarkupIsText_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("message");

    const QString bom(QChar(0xFEFF));
    // clang-format off
    QTest::newRow("<b>20</b> -> quoted as typed, not bold")
        << "<b>20</b>" << "The circle level \"<b>20</b>\" is not a number.";
    // A picture this size, drawn, would make the box 1024 x 32767 pixels.
    QTest::newRow("<img width=99999 height=99999> -> quoted as typed")
        << "<img width=99999 height=99999>" << "The circle level \"<img width=99999 height=99999>\" is not a number.";
    QTest::newRow("<a href=x>20</a> -> no link")
        << "<a href=x>20</a>" << "The circle level \"<a href=x>20</a>\" is not a number.";
    QTest::newRow("&lt;20 -> the entity as typed")
        << "&lt;20" << "The circle level \"&lt;20\" is not a number.";
    // A leading byte order mark stays in the quote, named by its code.
    QTest::newRow("U+FEFF 20 -> quoted <U+FEFF>20")
        << bom + "20"
        << "The circle level \"<U+FEFF>20\" is not a number: character 1 is the invisible character U+FEFF.";
    // clang-format on
}

void TestFailureBox::typedMarkupIsText()
{
    QFETCH(QString, circle);
    QFETCH(QString, message);

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    QMessageBox* box = failWith(window, circle);
    QVERIFY(box);
    QCOMPARE(box->text(), message);

    // A sane size, the button on the screen.
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->width() <= 600 && box->height() <= 300,
             qPrintable(QStringLiteral("%1 x %2").arg(box->width()).arg(box->height())));
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    const QRect button(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    QVERIFY2(screen.contains(button), qPrintable(QStringLiteral("button at %1,%2, screen %3 x %4")
                                                     .arg(button.x())
                                                     .arg(button.y())
                                                     .arg(screen.width())
                                                     .arg(screen.height())));
    // Both of its texts are drawn as text, whatever they hold.
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto* label = child<QLabel>(box, name);
        QVERIFY2(label, name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(child<QLabel>(box, "qt_msgbox_label")->text(), message);

    ok->click();
    QTRY_VERIFY(!box->isVisible());
}

// The sign is a rendering made for the screen's ratio, the very pixels the SVG
// gives at that size, never a smaller picture scaled up.
void TestFailureBox::warningSignSharpAtTheScreensRatio()
{
    // Qt's SVG image plugin draws it; without the plugin the box falls back to the
    // style's bitmap, which is what this test is here to keep out.
    QImageReader svg(QStringLiteral(":/velmora/warning.svg"));
    QVERIFY2(svg.canRead(), qPrintable(svg.errorString()));
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMessageBox* box = failWith(window, QStringLiteral("abc"));
    QVERIFY(box);
    QCOMPARE(box->icon(), QMessageBox::Warning);

    const qreal ratio = box->devicePixelRatioF();
    const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    auto* icon = child<QLabel>(box, "qt_msgboxex_icon_label");
    QVERIFY(icon);
    const QPixmap shown = icon->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), (QSizeF(size, size) * ratio).toSize());
    const QImage expected = velmora::ui::warningPicture(size, ratio).toImage();
    QCOMPARE(shown.toImage().convertToFormat(expected.format()), expected);
    // The picture is the SVG's: amber inside, transparent in the corners.
    QCOMPARE(qAlpha(expected.pixel(0, 0)), 0);
    const QColor middle = expected.pixelColor(int(expected.width() * 0.3), int(expected.height() * 0.85));
    QVERIFY2(middle.red() > 200 && middle.green() > 120 && middle.blue() < 80, qPrintable(middle.name()));
}

// Under a style that gives dialog buttons icons, neither OK button has one; both
// are the same size and stand as far from their window's right edge as from its
// bottom edge, the same in both windows.
void TestFailureBox::okButtonsAlike()
{
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconStyle);
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMessageBox* box = failWith(window, QStringLiteral("abc"));
    QVERIFY(box);
    QAbstractButton* failureOk = box->button(QMessageBox::Ok);
    const QMargins failureMargins = buttonMargins(failureOk);
    const QSize failureSize = failureOk->size();
    const bool failureIcon = !failureOk->icon().isNull();
    failureOk->click();
    QTRY_VERIFY(!box->isVisible());

    frmAbout about(&window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* aboutOk = child<QPushButton>(&about, "cmdOK");
    const QMargins aboutMargins = buttonMargins(aboutOk);
    QCOMPARE(failureIcon, false);
    QCOMPARE(aboutOk->icon().isNull(), true);
    QCOMPARE(failureSize, aboutOk->size());
    QCOMPARE(aboutMargins.right(), aboutMargins.bottom());
    QCOMPARE(failureMargins, aboutMargins);
    about.close();
    QApplication::setStyle(previous);
}

QTEST_MAIN(TestFailureBox)
#include "test_failure_box.moc"
