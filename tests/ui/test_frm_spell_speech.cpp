// What the main window hands a screen reader: the result sentence after a choice,
// carried by the field that gets the focus back; the repeat and copy keys; and the
// field's own description given back when the focus leaves it.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/window_lookup.h"
#include "ui/announcer.h"
#include "ui/frm_spell.h"

using velmora::test::child;
using velmora::ui::Announcer;
using velmora::ui::frmSpell;

namespace {

const QString kBenediction =
    QStringLiteral("(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all");

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Alt+S, 3 and down to (307), as a keyboard user chooses it.
void chooseBenediction(QWidget& window)
{
    QTRY_VERIFY(window.isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_3);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The offscreen platform does not hand the activation back after a popup, as a
    // window system does.
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

}  // namespace

class TestFrmSpellSpeech : public QObject {
    Q_OBJECT

private slots:
    void choiceIsCarriedByTheFocusedField();
    void sameChoiceTwiceIsAnnouncedTwice();
    void descriptionLeavesWithTheFocus();
    void repeatKeySpeaksTheLastSentence();
    void copyKeyCopiesThePlainSentence();
    void keysBeforeAnyChoice();
};

void TestFrmSpellSpeech::choiceIsCarriedByTheFocusedField()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    circle->setText(QStringLiteral("20"));
    casts->setText(QStringLiteral("3"));
    casts->setFocus(Qt::TabFocusReason);
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), kBenediction);
    QTRY_VERIFY(casts->hasFocus());
    QCOMPARE(description(casts), kBenediction);
    QCOMPARE(description(circle), QString());
}

// The same sentence again must still change the description, or nothing is sent.
void TestFrmSpellSpeech::sameChoiceTwiceIsAnnouncedTwice()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    casts->setText(QStringLiteral("3"));
    casts->setFocus(Qt::TabFocusReason);
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 1);
    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(announced.at(1).at(0).toString(), kBenediction);
    QCOMPARE(description(casts), kBenediction);
}

void TestFrmSpellSpeech::descriptionLeavesWithTheFocus()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    QTRY_VERIFY(circle->hasFocus());
    child<QAction>(&window, "mnuBene")->trigger();
    QTRY_VERIFY(!description(circle).isEmpty());

    QTest::keyClick(circle, Qt::Key_Tab);
    QTRY_VERIFY(child<QLineEdit>(&window, "txtCasts")->hasFocus());
    QCOMPARE(description(circle), QString());
    QCOMPARE(description(child<QLineEdit>(&window, "txtCasts")), QString());
}

void TestFrmSpellSpeech::repeatKeySpeaksTheLastSentence()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    QTRY_COMPARE(announced.count(), 1);

    // Twice: the second is the same sentence and must be spoken as well (the
    // desktop test hears it from Orca; the offscreen platform sends no events).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(announced.count(), 3);
    QWidget* notification = window.findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(notification);
    QCOMPARE(announced.at(1).at(0).toString(), kBenediction);
    QCOMPARE(announced.at(2).at(0).toString(), kBenediction);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notification);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), kBenediction);
    // Nothing a sighted user sees, and gone again until the next announcement.
    QCOMPARE(notification->size(), QSize(0, 0));
    QTRY_VERIFY(!notification->isVisible());
    // The repeat key changes nothing in the entries.
    QCOMPARE(child<QLineEdit>(&window, "txtCircle")->text(), QStringLiteral("20"));
}

void TestFrmSpellSpeech::copyKeyCopiesThePlainSentence()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), kBenediction);
    QTRY_VERIFY(!announced.isEmpty());
    QCOMPARE(announced.last().at(0).toString(), QStringLiteral("Copied: ") + kBenediction);
    // Ctrl+C stays the line edit's own copy of its selection.
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    circle->setFocus();
    circle->selectAll();
    QTest::keyClick(circle, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("20"));
}

void TestFrmSpellSpeech::keysBeforeAnyChoice()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("No spell has been chosen yet."));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

QTEST_MAIN(TestFrmSpellSpeech)
#include "test_frm_spell_speech.moc"
