// The main window's entry fields: what the focus does to their selection, what a
// choice that cannot be computed shows, and the decimal separator they are read with.

#include <array>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/ui/test_frm_spell.h"
#include "tests/ui/window_lookup.h"
#include "ui/platform/window_hints.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::test::fieldTexts;
using velmora::ui::frmSpell;

namespace {

struct ShownWindow {
    frmSpell window;
    QLineEdit* circle = child<QLineEdit>(&window, "txtCircle");
    QLineEdit* casts = child<QLineEdit>(&window, "txtCasts");

    // Shown as Velmora shows its window; exposed before it can become active.
    bool show()
    {
        window.show();
        velmora::ui::platform::windowHints()->showUntilExposed(&window);
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
    }
};

}  // namespace

void TestFrmSpell::tabAndBacktabSelectAll()
{
    ShownWindow w;
    QVERIFY(w.show());
    w.circle->setText(QStringLiteral("20"));
    w.casts->setText(QStringLiteral("3"));
    w.circle->setFocus();

    QTest::keyClick(w.circle, Qt::Key_Tab);
    QVERIFY(w.casts->hasFocus());
    QCOMPARE(w.casts->selectedText(), QStringLiteral("3"));

    QTest::keyClick(w.casts, Qt::Key_Backtab);
    QVERIFY(w.circle->hasFocus());
    QCOMPARE(w.circle->selectedText(), QStringLiteral("20"));

    // Two fields, and the labels take no focus: Tab goes round the two.
    QTest::keyClick(w.circle, Qt::Key_Tab);
    QTest::keyClick(w.casts, Qt::Key_Tab);
    QVERIFY(w.circle->hasFocus());
}

// A click's press comes after the focus-in and would put the cursor where it landed.
void TestFrmSpell::mouseClickSelectsAll()
{
    ShownWindow w;
    QVERIFY(w.show());
    w.circle->setText(QStringLiteral("123456"));
    w.casts->setText(QStringLiteral("654321"));
    QTRY_VERIFY(w.circle->hasFocus());

    QTest::mouseClick(w.casts, Qt::LeftButton, {}, QPoint(w.casts->width() / 3, w.casts->height() / 2));
    QVERIFY(w.casts->hasFocus());
    QTRY_COMPARE(w.casts->selectedText(), QStringLiteral("654321"));

    QTest::mouseClick(w.circle, Qt::LeftButton, {}, QPoint(w.circle->width() / 3, w.circle->height() / 2));
    QVERIFY(w.circle->hasFocus());
    QTRY_COMPARE(w.circle->selectedText(), QStringLiteral("123456"));

    // A click inside a field that already has the focus is an ordinary click.
    QTest::mouseClick(w.circle, Qt::LeftButton, {}, QPoint(w.circle->width() / 3, w.circle->height() / 2));
    QTRY_VERIFY(!w.circle->hasSelectedText());
}

// Selecting all on a click is the program's doing, not a selection the user made:
// the X primary selection keeps what the user last selected elsewhere, so a middle
// click pastes that. A selection the user drags out is theirs and goes there.
// Offscreen there is no primary selection; ctest runs this on an X display too.
void TestFrmSpell::mouseClickKeepsPrimarySelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    ShownWindow w;
    QVERIFY(w.show());
    w.circle->setText(QStringLiteral("123456"));
    w.casts->setText(QStringLiteral("654321"));
    QTRY_VERIFY(w.circle->hasFocus());
    clipboard->setText(QStringLiteral("selected elsewhere"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("selected elsewhere"));

    QTest::mouseClick(w.casts, Qt::LeftButton, {}, QPoint(w.casts->width() / 3, w.casts->height() / 2));
    QTRY_COMPARE(w.casts->selectedText(), QStringLiteral("654321"));
    QTest::qWait(50);
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("selected elsewhere"));

    // A middle click pastes what was selected elsewhere, not the field's own text.
    QTest::mouseClick(w.casts, Qt::MiddleButton, {}, QPoint(w.casts->width() / 3, w.casts->height() / 2));
    QTRY_VERIFY(w.casts->text().contains(QStringLiteral("selected elsewhere")));
    QVERIFY(!w.casts->text().contains(QStringLiteral("654321654321")));

    // A selection the user drags out is theirs, and goes into the primary selection.
    const int middle = w.casts->height() / 2;
    QTest::mousePress(w.casts, Qt::LeftButton, {}, QPoint(2, middle));
    QTest::mouseMove(w.casts, QPoint(w.casts->width() / 4, middle));
    QTest::mouseRelease(w.casts, Qt::LeftButton, {}, QPoint(w.casts->width() / 4, middle));
    QVERIFY(w.casts->hasSelectedText());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), w.casts->selectedText());
}

void TestFrmSpell::castsLosingFocusSelectsCircle_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("selectsCircle");

    QTest::newRow("Tab: selects") << Qt::TabFocusReason << true;
    QTest::newRow("Backtab: selects") << Qt::BacktabFocusReason << true;
    QTest::newRow("mouse elsewhere: selects") << Qt::MouseFocusReason << true;
    QTest::newRow("other: selects") << Qt::OtherFocusReason << true;
    // The focus leaves for a menu or another window: the user has not moved on.
    QTest::newRow("menu popup: keeps") << Qt::PopupFocusReason << false;
    QTest::newRow("menu bar: keeps") << Qt::MenuBarFocusReason << false;
    QTest::newRow("window deactivated: keeps") << Qt::ActiveWindowFocusReason << false;
}

void TestFrmSpell::castsLosingFocusSelectsCircle()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, selectsCircle);

    ShownWindow w;
    QVERIFY(w.show());
    w.circle->setText(QStringLiteral("20"));
    QTest::keyClick(w.circle, Qt::Key_Tab);
    QVERIFY(w.casts->hasFocus());
    w.circle->deselect();

    QFocusEvent focusOut(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(w.casts, &focusOut);
    QCOMPARE(w.circle->selectedText(), selectsCircle ? QStringLiteral("20") : QString());
}

// The same rule through the real menu bar, and the focus moved away for real.
void TestFrmSpell::openingTheMenuKeepsCircleSelection()
{
    ShownWindow w;
    QVERIFY(w.show());
    w.circle->setText(QStringLiteral("20"));
    QTest::keyClick(w.circle, Qt::Key_Tab);
    w.circle->deselect();

    QTest::keyClick(w.casts, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(!w.circle->hasSelectedText());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The menu bar keeps the keyboard until a second Esc gives it back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(w.casts->hasFocus());
    QVERIFY(!w.circle->hasSelectedText());

    // Leaving for no other field still selects all of the circle level.
    w.casts->clearFocus();
    QCOMPARE(w.circle->selectedText(), QStringLiteral("20"));
}

void TestFrmSpell::failureKeepsEveryField_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fieldToFix");

    // clang-format off
    QTest::newRow("circle abc")   << "abc"   << "3"     << "mnuBene"
        << "The circle level \"abc\" is not a number." << "txtCircle";
    QTest::newRow("circle empty") << ""      << "3"     << "mnuBene"
        << "The Circle Level field is empty." << "txtCircle";
    QTest::newRow("casts three")  << "20"    << "three" << "mnuBene"
        << "The number of casts \"three\" is not a number." << "txtCasts";
    QTest::newRow("casts blank")  << "20"    << "  "    << "mnuBene"
        << "The Casts field holds only spaces." << "txtCasts";
    // ((8 - 13) * 60 + 300) / 60 = 0: there is no 240 / 0.
    QTest::newRow("(613) at circle 8") << "8" << "3"    << "mnuSelfControl"
        << "(613) Self Control has no casts per 4 hours at circle level 8: its length per cast is 0 minutes."
        << "txtCircle";
    QTest::newRow("circle 1e400") << "1e400" << "3"     << "mnuBene"
        << "The circle level \"1e400\" is too large to compute with." << "txtCircle";
    QTest::newRow("casts 1e308")  << "20"    << "1e308" << "mnuBene"
        << "The total time for \"1e308\" casts is too large to compute." << "txtCasts";
    // clang-format on
}

void TestFrmSpell::failureKeepsEveryField()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(QString, item);
    QFETCH(QString, message);
    QFETCH(QString, fieldToFix);

    ShownWindow w;
    QVERIFY(w.show());
    // Results of an earlier choice, which the failing one must leave alone.
    w.circle->setText(QStringLiteral("20"));
    w.casts->setText(QStringLiteral("3"));
    child<QAction>(&w.window, "mnuBene")->trigger();
    w.circle->setText(circle);
    w.casts->setText(casts);
    const QStringList before = fieldTexts(w.window);

    w.window.findChild<QAction*>(item)->trigger();
    auto* box = child<QMessageBox>(&w.window, "msgFailure");
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->text(), message);
    QVERIFY(box->informativeText().endsWith(QStringLiteral("then choose the spell again.")));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(fieldTexts(w.window), before);

    box->button(QMessageBox::Ok)->click();
    auto* field = w.window.findChild<QLineEdit*>(fieldToFix);
    QTRY_VERIFY(!box->isVisible());
    QTRY_COMPARE(w.window.focusWidget(), field);
    QCOMPARE(field->selectedText(), field->text());
    QCOMPARE(fieldTexts(w.window), before);

    // The program goes on: a good choice after it computes.
    w.circle->setText(QStringLiteral("20"));
    w.casts->setText(QStringLiteral("3"));
    child<QAction>(&w.window, "mnuPray")->trigger();
    QCOMPARE(child<QLabel>(&w.window, "lblSpellName")->text(), QStringLiteral("(313) Prayer"));
}

// Every failure reuses one message box, with its texts and its field to fix
// renewed; a new box per failure would keep memory under X each time.
void TestFrmSpell::failuresShareOneBox()
{
    ShownWindow w;
    QVERIFY(w.show());
    struct Failure {
        const char* circle;
        const char* casts;
        const char* message;
        QLineEdit* field;
    };
    const std::array<Failure, 3> failures{{
        {"abc", "3", "The circle level \"abc\" is not a number.", w.circle},
        {"20", "three", "The number of casts \"three\" is not a number.", w.casts},
        {"xyz", "3", "The circle level \"xyz\" is not a number.", w.circle},
    }};
    QMessageBox* first = nullptr;
    for (const Failure& failure : failures) {
        w.circle->setText(QLatin1String(failure.circle));
        w.casts->setText(QLatin1String(failure.casts));
        child<QAction>(&w.window, "mnuBene")->trigger();
        const QList<QMessageBox*> boxes = w.window.findChildren<QMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        QMessageBox* box = boxes.front();
        if (first == nullptr) {
            first = box;
        }
        QCOMPARE(box, first);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->text(), QLatin1String(failure.message));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!box->isVisible());
        QTRY_COMPARE(w.window.focusWidget(), failure.field);
        QCOMPARE(failure.field->selectedText(), failure.field->text());
    }
}

void TestFrmSpell::localeDecimalSeparator_data()
{
    QTest::addColumn<bool>("localeMark");
    QTest::newRow("the locale's decimal mark is read") << true;
    QTest::newRow("the other mark is not a number") << false;
}

// ctest runs this once more under LC_ALL=de_DE.UTF-8, where the mark is a comma.
void TestFrmSpell::localeDecimalSeparator()
{
    QFETCH(bool, localeMark);
    const QString mark = QLocale::system().decimalPoint();
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE"))) {
        QCOMPARE(mark, QStringLiteral(","));
    }
    const QString other = mark == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");

    ShownWindow w;
    QVERIFY(w.show());
    w.circle->setText(QStringLiteral("20") + (localeMark ? mark : other) + QStringLiteral("5"));
    w.casts->setText(QStringLiteral("3"));
    child<QAction>(&w.window, "mnuBene")->trigger();
    auto* box = child<QMessageBox>(&w.window, "msgFailure");
    if (!localeMark) {
        QVERIFY(box);
        QVERIFY(box->text().endsWith(QStringLiteral("is not a number.")));
        QVERIFY(box->informativeText().contains(QStringLiteral("such as 20") + mark + QStringLiteral("5")));
        box->button(QMessageBox::Ok)->click();
        return;
    }
    QVERIFY(!box);
    // 20.5 / 3.5 + 7 = 12.86; ((20.5 - 7) * 20 + 900) / 60 = 19.5; 240 / 19.5 = 12.3.
    QCOMPARE(child<QLabel>(&w.window, "lblMana")->text(), QStringLiteral("12"));
    QCOMPARE(child<QLabel>(&w.window, "lblLength")->text(), QStringLiteral("19"));
    QCOMPARE(child<QLabel>(&w.window, "lbl4Hours")->text(), QStringLiteral("12"));
    // (140) Wall Of Force lasts 1.5 minutes, written with the same mark, and its
    // total, a fixed text, is the same number shown the same way.
    child<QAction>(&w.window, "mnuWOF")->trigger();
    QCOMPARE(child<QLabel>(&w.window, "lblLength")->text(), QStringLiteral("1") + mark + QStringLiteral("5"));
    QCOMPARE(child<QLabel>(&w.window, "lblTotal")->text(), QStringLiteral("1") + mark + QStringLiteral("5"));
}
