// Which of a window's "showing" events reach the screen reader as the window shows
// again: the window's own always; a child's only where the screen reader was last
// told it is not showing, or could have read it hidden, and always for what the
// screen reader reads out as it shows (a notification). Each child asks, in its own
// show and hide, about the event Qt sends for it at that moment, so that the
// widgets and their windows stand as they do when Qt sends it.
//
// And a list's own focus, held back while its row's focus is to be told instead.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QWidget>

#include "ui/speech/speech_events.h"

using velmora::ui::holdViewFocus;
using velmora::ui::reachesScreenReader;
using velmora::ui::releaseViewFocus;

namespace {

// Records whether the screen reader was told of its showing and hiding.
template <class Widget>
class Probe : public Widget {
public:
    using Widget::Widget;

    bool toldShown = false;
    bool toldHidden = false;

protected:
    void showEvent(QShowEvent* event) override
    {
        Widget::showEvent(event);
        toldShown = reachesScreenReader(QAccessibleEvent(this, QAccessible::ObjectShow));
    }
    void hideEvent(QHideEvent* event) override
    {
        Widget::hideEvent(event);
        toldHidden = reachesScreenReader(QAccessibleEvent(this, QAccessible::ObjectHide));
    }
};

using Label = Probe<QLabel>;

// A widget the screen reader knows as a notification, as the announcer's is.
class NotificationBox : public Probe<QWidget> {
    Q_OBJECT

public:
    using Probe<QWidget>::Probe;
};

QAccessibleInterface* notificationRole(const QString& className, QObject* object)
{
    if (className == QLatin1String("NotificationBox") && object->isWidgetType()) {
        return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

// Shows the window as Qt does for the screen reader: its children, then itself.
bool showWindow(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    return reachesScreenReader(QAccessibleEvent(&window, QAccessible::ObjectShow));
}

bool hideWindow(QWidget& window)
{
    window.hide();
    return reachesScreenReader(QAccessibleEvent(&window, QAccessible::ObjectHide));
}

}  // namespace

class TestSpeechEvents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void childrenShownWithTheirWindowAreToldOnlyWhereNeeded();
    void viewsOwnFocusStaysBackWhileHeld();
};

void TestSpeechEvents::initTestCase()
{
    QAccessible::installFactory(notificationRole);
}

void TestSpeechEvents::cleanupTestCase()
{
    QAccessible::removeFactory(notificationRole);
}

void TestSpeechEvents::childrenShownWithTheirWindowAreToldOnlyWhereNeeded()
{
    QWidget window;
    auto* stays = new Label(QStringLiteral("Shown all along"), &window);
    auto* hiddenWhileShown = new Label(QStringLiteral("Hidden while the window shows"), &window);
    auto* shownWhileHidden = new Label(QStringLiteral("Shown while the window is hidden"), &window);
    shownWhileHidden->hide();
    auto* notification = new NotificationBox(&window);
    QCOMPARE(QAccessible::queryAccessibleInterface(notification)->role(), QAccessible::Notification);

    // The first showing: the screen reader has never known the window's children.
    QVERIFY(showWindow(window));
    QVERIFY(!stays->toldShown);
    QVERIFY(!hiddenWhileShown->toldShown);
    QVERIFY(notification->toldShown);

    // A child shown or hidden while its window shows is told, whatever came before.
    hiddenWhileShown->hide();
    QVERIFY(hiddenWhileShown->toldHidden);
    hiddenWhileShown->show();
    QVERIFY(hiddenWhileShown->toldShown);
    hiddenWhileShown->hide();

    // The window hiding tells its own hiding alone.
    stays->toldHidden = true;
    QVERIFY(hideWindow(window));
    QVERIFY(!stays->toldHidden);
    hiddenWhileShown->show();
    shownWhileHidden->show();
    for (auto* label : {stays, hiddenWhileShown, shownWhileHidden}) {
        label->toldShown = false;
    }
    notification->toldShown = false;

    QVERIFY(showWindow(window));
    // Still showing to the screen reader: its hiding stayed back as the window hid.
    QVERIFY(!stays->toldShown);
    // Last told as hidden, or hidden while the screen reader could read the window.
    QVERIFY(hiddenWhileShown->toldShown);
    QVERIFY(shownWhileHidden->toldShown);
    QVERIFY(notification->toldShown);

    // Shown while its window shows, a child is told again.
    stays->hide();
    QVERIFY(stays->toldHidden);
    stays->show();
    QVERIFY(stays->toldShown);

    // Told hidden while the window showed, then shown while it was hidden: told.
    stays->hide();
    QVERIFY(hideWindow(window));
    stays->show();
    stays->toldShown = false;
    QVERIFY(showWindow(window));
    QVERIFY(stays->toldShown);
}

void TestSpeechEvents::viewsOwnFocusStaysBackWhileHeld()
{
    QWidget window;
    QStringListModel rows(QStringList{QStringLiteral("one"), QStringLiteral("two")});
    auto* list = new QListView(&window);
    list->setModel(&rows);
    QVERIFY(showWindow(window));
    const QAccessibleEvent own(list, QAccessible::Focus);
    QAccessibleEvent row(list, QAccessible::Focus);
    row.setChild(1);

    QVERIFY(reachesScreenReader(own));
    holdViewFocus(list);
    QVERIFY(reachesScreenReader(row));
    QVERIFY(!reachesScreenReader(own));
    // The caller learns that one stayed back, to tell it where no row's focus follows.
    QVERIFY(releaseViewFocus(list));
    QVERIFY(reachesScreenReader(own));
    QVERIFY(reachesScreenReader(row));

    holdViewFocus(list);
    QVERIFY(!releaseViewFocus(list));
    QVERIFY(reachesScreenReader(own));
}

QTEST_MAIN(TestSpeechEvents)
#include "test_speech_events.moc"
