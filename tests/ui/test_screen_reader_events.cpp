// What of the main window's fields and windows goes to a screen reader and what
// stays back: the entry fields read whole, a selection only after the focus, a
// hiding window's children, and the events that would only keep the screen reader
// busy. (A window's children as it shows again: test_speech_events.)

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>

#include "state_folder_test.h"
#include "ui/speech/speech_events.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using velmora::test::child;
using velmora::test::StateFolderTest;
using velmora::ui::frmSpell;
using velmora::ui::Hush;
using velmora::ui::reachesScreenReader;

class TestScreenReaderEvents : public StateFolderTest {
    Q_OBJECT

private slots:
    void entryTextIsOneAttributeRun_data();
    void entryTextIsOneAttributeRun();
    void selectionIsSpokenOnlyAfterTheFocus();
    void childrenStayShownWhileTheirWindowHides();
    void eventsThatOnlyDelayTheNextWordsStayBack();
    void hushesNest();
};

void TestScreenReaderEvents::entryTextIsOneAttributeRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("0 -> one run 0-1") << "0";
    QTest::newRow("20 -> one run 0-2") << "20";
    QTest::newRow("1e308 -> one run 0-5") << "1e308";
}

// Orca speaks a field run by run: a run that ends where it starts cut 20 to "2".
void TestScreenReaderEvents::entryTextIsOneAttributeRun()
{
    QFETCH(QString, text);
    frmSpell window;
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    circle->setText(text);
    circle->selectAll();
    QAccessibleTextInterface* accessible = QAccessible::queryAccessibleInterface(circle)->textInterface();
    QVERIFY(accessible);
    QCOMPARE(accessible->characterCount(), text.size());
    QCOMPARE(accessible->text(0, accessible->characterCount()), text);
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(accessible->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
    }
    int start = -1;
    int end = -1;
    accessible->selection(0, &start, &end);
    QCOMPARE(accessible->selectionCount(), 1);
    QCOMPARE(end - start, text.size());
    int lineStart = -1;
    int lineEnd = -1;
    QCOMPARE(accessible->textAtOffset(text.size() - 1, QAccessible::LineBoundary, &lineStart, &lineEnd),
             text);
    QCOMPARE(QAccessible::queryAccessibleInterface(circle)->role(), QAccessible::EditableText);
    QVERIFY(QAccessible::queryAccessibleInterface(circle)->state().editable);
    QCOMPARE(QAccessible::queryAccessibleInterface(circle)->text(QAccessible::Name),
             QStringLiteral("Circle Level"));
    // Setting the text as a screen reader does.
    QAccessible::queryAccessibleInterface(circle)->editableTextInterface()->replaceText(
        0, static_cast<int>(text.size()), QStringLiteral("35"));
    QCOMPARE(circle->text(), QStringLiteral("35"));
}

// A field's selection goes to the screen reader only once the field's focus has:
// Tab selects while the focus moves, and Orca would speak the selection, then the
// focus with the selection again.
void TestScreenReaderEvents::selectionIsSpokenOnlyAfterTheFocus()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    QTRY_VERIFY(circle->hasFocus());
    const QAccessibleTextSelectionEvent castsSelection(casts, 0, 1);
    const QAccessibleTextSelectionEvent circleSelection(circle, 0, 1);

    // Before any focus event: the field that has the focus is not yet announced.
    QVERIFY(!reachesScreenReader(circleSelection));
    QAccessibleEvent circleFocus(circle, QAccessible::Focus);
    QVERIFY(reachesScreenReader(circleFocus));
    QVERIFY(reachesScreenReader(circleSelection));
    // Another field's selection, while it has no focus (the field left behind
    // dropping its selection): never.
    QVERIFY(!reachesScreenReader(castsSelection));

    casts->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(casts->hasFocus());
    // Focused, its focus event not yet sent: no.
    const QAccessibleEvent circleFocusAgain(circle, QAccessible::Focus);
    QVERIFY(reachesScreenReader(circleFocusAgain));
    QVERIFY(!reachesScreenReader(castsSelection));
    QAccessibleEvent castsFocus(casts, QAccessible::Focus);
    QVERIFY(reachesScreenReader(castsFocus));
    QVERIFY(reachesScreenReader(castsSelection));
    QVERIFY(!reachesScreenReader(circleSelection));
    // Everything else passes.
    const QAccessibleEvent castsName(casts, QAccessible::NameChanged);
    QVERIFY(reachesScreenReader(castsName));
}

// A child's "not showing" goes out only while its window is shown (a widget hidden
// on its own); the window hiding sends its own event alone.
void TestScreenReaderEvents::childrenStayShownWhileTheirWindowHides()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* caption = child<QLabel>(&window, "Label5");
    const QAccessibleEvent captionHidden(caption, QAccessible::ObjectHide);
    const QAccessibleEvent windowHidden(&window, QAccessible::ObjectHide);
    QVERIFY(reachesScreenReader(captionHidden));
    window.hide();
    QVERIFY(!reachesScreenReader(captionHidden));
    QVERIFY(reachesScreenReader(windowHidden));
    const QAccessibleEvent captionShown(caption, QAccessible::ObjectShow);
    QVERIFY(reachesScreenReader(captionShown));
}

// What only keeps the screen reader busy before it reads what a key brought stays
// back: the events of a window being built before its first showing, a window's
// activation told again before it happens, and the selection events of a list
// whose one chosen row is the focused one. What it needs passes.
void TestScreenReaderEvents::eventsThatOnlyDelayTheNextWordsStayBack()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* single = new QListView(&window);
    auto* several = new QListView(&window);
    QStringListModel rows(QStringList{QStringLiteral("one"), QStringLiteral("two")});
    single->setModel(&rows);
    several->setModel(&rows);
    several->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QAccessibleEvent named(field, QAccessible::NameChanged);
    const QAccessibleEvent windowNamed(&window, QAccessible::NameChanged);

    // Built, never shown: nothing of it goes out.
    QVERIFY(!reachesScreenReader(named));
    QVERIFY(!reachesScreenReader(windowNamed));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(reachesScreenReader(named));
    QVERIFY(reachesScreenReader(windowNamed));
    // Hidden again, it stays in the screen reader's tree: its changes go out.
    window.hide();
    QVERIFY(reachesScreenReader(named));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessible::State active;
    active.active = true;
    const QAccessibleStateChangeEvent windowActive(&window, active);
    QVERIFY(!reachesScreenReader(windowActive));
    QAccessible::State checked;
    checked.checked = true;
    const QAccessibleStateChangeEvent windowChecked(&window, checked);
    QVERIFY(reachesScreenReader(windowChecked));
    const QAccessibleStateChangeEvent fieldActive(field, active);
    QVERIFY(reachesScreenReader(fieldActive));

    for (const QAccessible::Event type : {QAccessible::SelectionAdd, QAccessible::SelectionRemove}) {
        QAccessibleEvent singleSelection(single, type);
        singleSelection.setChild(1);
        QVERIFY(!reachesScreenReader(singleSelection));
        QAccessibleEvent severalSelection(several, type);
        severalSelection.setChild(1);
        QVERIFY(reachesScreenReader(severalSelection));
    }
    QAccessibleEvent rowFocus(single, QAccessible::Focus);
    rowFocus.setChild(1);
    QVERIFY(reachesScreenReader(rowFocus));
}

// A hush inside another (the Timers list's row chosen again while the user's
// action on it is hushed) holds the widget's events until the outer one ends.
void TestScreenReaderEvents::hushesNest()
{
    QWidget window;
    auto* list = new QListView(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QAccessibleEvent focus(list, QAccessible::Focus);
    QVERIFY(reachesScreenReader(focus));
    {
        const Hush outer(list);
        {
            const Hush inner(list);
            QVERIFY(!reachesScreenReader(focus));
        }
        QVERIFY(!reachesScreenReader(focus));
    }
    QVERIFY(reachesScreenReader(focus));
}

QTEST_MAIN(TestScreenReaderEvents)
#include "test_screen_reader_events.moc"
