// The main window's results selected and copied with the mouse, without the labels
// looking or taking the focus differently: a drag selects, the context menu's Copy
// takes the whole value also when it is shown shortened, and a drag fills the X
// primary selection.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "tests/ui/result_fit_checks.h"
#include "tests/ui/test_result_fit.h"
#include "tests/ui/window_lookup.h"
#include "ui/numbers/result_label.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::test::kResults;
using velmora::test::Result;
using velmora::ui::frmSpell;
using velmora::ui::ResultLabel;

namespace {

// The mouse comes onto the middle of `widget`: the Enter that Qt sends a widget
// when the pointer crosses into it (QTest::mouseMove moves the cursor, which the
// offscreen platform places wrongly when the screen is scaled).
void pointAt(QWidget* widget)
{
    const QPointF local = widget->rect().center();
    QEnterEvent enter(local, widget->window()->mapFromGlobal(widget->mapToGlobal(local)),
                      widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &enter);
}

}  // namespace

// Selectable by mouse once the pointer is on it: the same pixels as plain text, no
// focus taken, and a drag selects.
void TestResultFit::selectableByMouseLookingTheSame()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("1000"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();

    for (const Result& result : kResults) {
        auto* label = child<ResultLabel>(&window, result.name);
        pointAt(label);
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        const QImage selectable = label->grab().toImage();
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        QCOMPARE(label->grab().toImage(), selectable);
        label->setValue(label->text());  // selectable again, as the window makes it
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    auto* mana = child<ResultLabel>(&window, "lblMana");
    QVERIFY(mana->text().size() >= 3);
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    QTRY_VERIFY(circle->hasFocus());
    const int middle = mana->height() / 2;
    QTest::mousePress(mana, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(mana, QPoint(mana->width() - 1, middle));
    QTest::mouseRelease(mana, Qt::LeftButton, {}, QPoint(mana->width() - 1, middle));
    QCOMPARE(mana->selectedText(), mana->text());
    QVERIFY(circle->hasFocus());
}

// The context menu's Copy puts the whole value on the clipboard, also when it is
// shown shortened, and the selection when there is one.
void TestResultFit::contextMenuCopiesTheWholeValue()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("1e15"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    auto* length = child<ResultLabel>(&window, "lblLength");
    QCOMPARE(length->text(), QStringLiteral("333333333333346"));
    QVERIFY(length->shownText() != length->text());

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    const auto copyThroughMenu = [&](ResultLabel* label) {
        bool found = false;
        QTimer::singleShot(0, label, [&found] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr && !menu->actions().isEmpty()) {
                found = menu->actions().front()->text() == ResultLabel::tr("&Copy");
                menu->actions().front()->trigger();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        return found;
    };
    QVERIFY(copyThroughMenu(length));
    QCOMPARE(clipboard->text(), QStringLiteral("333333333333346"));

    auto* total = child<ResultLabel>(&window, "lblTotal");
    QCOMPARE(total->shownText(), total->text());
    // A selection is made with the mouse, so the pointer is on the label first.
    pointAt(total);
    total->setSelection(0, 1);
    QVERIFY(copyThroughMenu(total));
    QCOMPARE(clipboard->text(), total->text().left(1));
}

// A value dragged over with the mouse goes into the X primary selection, also when
// the press is the first the label gets from the mouse. Offscreen there is no
// primary selection; ctest runs this on an X display too.
void TestResultFit::dragFillsThePrimarySelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("1000"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    clipboard->setText(QStringLiteral("selected elsewhere"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("selected elsewhere"));

    auto* mana = child<ResultLabel>(&window, "lblMana");
    QVERIFY(mana->text().size() >= 3);
    const int middle = mana->height() / 2;
    QTest::mousePress(mana, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(mana, QPoint(mana->width() - 1, middle));
    QTest::mouseRelease(mana, Qt::LeftButton, {}, QPoint(mana->width() - 1, middle));
    QCOMPARE(mana->selectedText(), mana->text());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), mana->text());
}
