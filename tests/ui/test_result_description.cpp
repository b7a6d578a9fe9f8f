// The result sentence after a choice, carried by the description of the field that
// gets the focus back: at once when the field has it already, again for the same
// sentence, and gone from the field when the focus leaves it or the window hides.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "spell_speech_test.h"
#include "state_folder_test.h"
#include "ui/speech/announcer.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using velmora::test::castsFocusedAt20And3;
using velmora::test::child;
using velmora::test::description;
using velmora::test::kBenediction;
using velmora::test::openAbout;
using velmora::test::StateFolderTest;
using velmora::ui::Announcer;
using velmora::ui::frmSpell;

namespace {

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

class TestResultDescription : public StateFolderTest {
    Q_OBJECT

private slots:
    void choiceIsCarriedByTheFocusedField();
    void choiceDescribesTheFieldAtOnce();
    void sameChoiceTwiceIsAnnouncedTwice();
    void descriptionLeavesWithTheFocus();
    void descriptionLeavesWhenTheWindowHides();
};

void TestResultDescription::choiceIsCarriedByTheFocusedField()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = castsFocusedAt20And3(window);
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), kBenediction);
    QTRY_VERIFY(casts->hasFocus());
    QCOMPARE(description(casts), kBenediction);
    QCOMPARE(description(circle), QString());
}

// Orca asks about the field as soon as the focus is back in it, which can be before
// this program's event loop turns again: a choice made while the field already has
// the focus must leave the sentence there before it returns.
void TestResultDescription::choiceDescribesTheFieldAtOnce()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    QTRY_VERIFY(casts->hasFocus());

    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(description(casts), kBenediction);
}

// The same sentence again must still change the description, or nothing is sent.
void TestResultDescription::sameChoiceTwiceIsAnnouncedTwice()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);

    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 1);
    chooseBenediction(window);
    QTRY_COMPARE(announced.count(), 2);
    QCOMPARE(announced.at(1).at(0).toString(), kBenediction);
    QCOMPARE(description(casts), kBenediction);
}

void TestResultDescription::descriptionLeavesWithTheFocus()
{
    SKIP_WITH_ANNOUNCEMENTS();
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

// About hides the main window, and the focus goes to no widget at all: the field
// must get its own description back then too, or coming back from About (and every
// "where am I" after it) reads the old sentence.
void TestResultDescription::descriptionLeavesWhenTheWindowHides()
{
    SKIP_WITH_ANNOUNCEMENTS();
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = castsFocusedAt20And3(window);
    QTRY_VERIFY(casts->hasFocus());
    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(description(casts), kBenediction);

    QSignalSpy focusChanges(qApp, &QApplication::focusChanged);
    child<QAction>(&window, "mnuAbout")->trigger();
    QTRY_VERIFY(openAbout(window) != nullptr);
    QVERIFY(!window.isVisible());
    bool toNothing = false;
    for (const QList<QVariant>& change : focusChanges) {
        toNothing = toNothing
                    || (change.at(0).value<QWidget*>() == casts && change.at(1).value<QWidget*>() == nullptr);
    }
    QVERIFY2(toNothing, "the focus went from Casts to no widget");
    QCOMPARE(description(casts), QString());

    openAbout(window)->accept();
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_VERIFY(casts->hasFocus());
    QCOMPARE(description(casts), QString());
    // The repeat key still has it: the entries are those it came from.
    QSignalSpy announced(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(casts, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), kBenediction);
}

QTEST_MAIN(TestResultDescription)
#include "test_result_description.moc"
