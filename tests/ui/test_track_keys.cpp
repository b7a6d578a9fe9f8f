// Tracking a cast from the main window: Ctrl+T after a result and what it gives,
// the keys before any choice, with other entries in the fields and with the list
// full, the entry fields' context menu, and Track a Cast and the Timers window
// built only once the main window is painted.

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "state_folder_test.h"
#include "test_keeper.h"
#include "ui/speech/announcer.h"
#include "ui/timers/frm_timers.h"
#include "ui/timers/frm_track.h"
#include "ui/timers/timer_keeper.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using velmora::test::benedictionForAnn;
using velmora::test::child;
using velmora::test::StateFolderTest;
using velmora::ui::Announcer;
using velmora::ui::frmSpell;
using velmora::ui::frmTimers;
using velmora::ui::frmTrack;
using velmora::ui::TimerKeeper;
using velmora::ui::TimerKind;

namespace {

// Whether a Track a Cast window is on screen: the one window is built hidden
// before its first use, so opening nothing leaves it hidden.
bool trackShown(const QWidget& window)
{
    const auto tracks = window.findChildren<frmTrack*>();
    return std::any_of(tracks.begin(), tracks.end(),
                       [](const frmTrack* track) { return track->isVisible(); });
}

}  // namespace

class TestTrackKeys : public StateFolderTest {
    Q_OBJECT

private slots:
    void trackKeyWithAFullList();
    void trackFromTheMainWindow_data();
    void trackFromTheMainWindow();
    void trackKeysBeforeAnyChoice();
    void trackKeyOnlyForTheEntriesInTheFields();
    void windowsBuiltOnceTheMainWindowIsPainted();
    void entryContextMenuTracks();
};

// Ctrl+T with the list full says why at once and opens nothing.
void TestTrackKeys::trackKeyWithAFullList()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* keeper = window.findChild<TimerKeeper*>();
    for (std::size_t i = 0; i < velmora::ui::kMostTimers / 2; ++i) {
        QCOMPARE(keeper->track(benedictionForAnn()).size(), 2);
    }
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(!spoken.isEmpty());
    QCOMPARE(
        spoken.back().front().toString(),
        QStringLiteral("No timer started: 500 timers are listed, the most Velmora keeps. Cancel or dismiss "
                       "some in the Timers window first."));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!trackShown(window));
    QCOMPARE(keeper->timers().timers().size(), velmora::ui::kMostTimers);
    QFile::remove(statePath());
}

void TestTrackKeys::trackFromTheMainWindow_data()
{
    QTest::addColumn<QString>("spell");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("timers");  // kind period ends warn label
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("(307) 20, 3 casts, Ann -> recast 1160 s x2 and all 3480 s, 1 min warnings")
        << "mnuBene" << "20" << "3" << "Ann"
        << QStringList{"recast 1160 x2 warn 60 Ann", "all 3480 x1 warn 60 Ann"}
        << "Tracking (307) Benediction for Ann: recast 1 of 2 in 19 minutes 20 seconds; "
           "(307) Benediction for Ann: all casts end in 58 minutes.";
    QTest::newRow("(1619) -8, 2 casts -> 3 s and 6 s, no warning")
        << "mnuFaithshield" << "-8" << "2" << ""
        << QStringList{"recast 3 x1 warn 60", "all 6 x1 warn 60"}
        << "Tracking (1619) Faith Shield: recast 1 of 1 in 3 seconds; (1619) Faith Shield: all casts end in 6 seconds.";
    QTest::newRow("(307) 20, 0 casts -> the one cast's end")
        << "mnuBene" << "20" << "0" << ""
        << QStringList{"recast 1160 x1 warn 60"}
        << "Tracking (307) Benediction: recast 1 of 1 in 19 minutes 20 seconds.";
    // clang-format on
}

void TestTrackKeys::trackFromTheMainWindow()
{
    QFETCH(QString, spell);
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(QString, label);
    QFETCH(QStringList, timers);
    QFETCH(QString, said);

    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);
    auto* item = child<QAction>(&window, spell.toLatin1().constData());
    QVERIFY(item != nullptr);
    item->trigger();
    auto* keeper = window.findChild<TimerKeeper*>();
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(qobject_cast<frmTrack*>(QApplication::activeModalWidget()) != nullptr);
    auto* track = qobject_cast<frmTrack*>(QApplication::activeModalWidget());
    QVERIFY(QTest::qWaitForWindowActive(track));
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(track, "txtLabel"));
    QCOMPARE(child<QCheckBox>(track, "chkAllCasts")->isEnabled(), casts != QLatin1String("0"));
    QTest::keyClicks(QApplication::focusWidget(), label);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    QStringList got;
    for (const auto& timer : keeper->timers().timers()) {
        QString line = QStringLiteral("%1 %2 x%3 warn %4")
                           .arg(timer.definition.kind == TimerKind::Recast ? "recast" : "all")
                           .arg(timer.definition.period)
                           .arg(timer.definition.ends)
                           .arg(timer.definition.warnBefore);
        if (!timer.definition.label.empty()) {
            line += QLatin1Char(' ') + QString::fromStdString(timer.definition.label);
        }
        got << line;
    }
    QCOMPARE(got, timers);
    QTRY_VERIFY(!spoken.isEmpty());
    QCOMPARE(spoken.last().at(0).toString(), said);
    QVERIFY(QFile::exists(statePath()));
}

void TestTrackKeys::trackKeysBeforeAnyChoice()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(spoken.count(), 2);
    QCOMPARE(spoken.at(0).at(0).toString(), QStringLiteral("No spell has been chosen yet."));
    QCOMPARE(spoken.at(1).at(0).toString(), QStringLiteral("No timer is running."));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Ctrl+Shift+T opens the Timers window with the focus in its list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    auto* timers = window.findChild<frmTimers*>();
    QVERIFY(timers != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(timers));
    QVERIFY(child<QLabel>(timers, "lblEmpty")->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), child<QListView>(timers, "lstTimers"));
}

// Ctrl+T tracks the last choice only while the fields hold its entries; otherwise
// it says why not, in the words of Ctrl+R, and opens nothing.
void TestTrackKeys::trackKeyOnlyForTheEntriesInTheFields()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    QSignalSpy spoken(window.findChild<Announcer*>(), &Announcer::announced);
    // Both keys in turn: what Ctrl+T said, then what Ctrl+R said.
    const auto trackThenRepeat = [&spoken]() -> QPair<QString, QString> {
        spoken.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        if (!QTest::qWaitFor([&spoken] { return spoken.count() >= 2; })) {
            return {};
        }
        return {spoken.at(0).at(0).toString(), spoken.at(1).at(0).toString()};
    };

    circle->setText(QStringLiteral("20"));
    casts->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    // An entry changed: no offer of the cast computed for the old entries.
    casts->setText(QStringLiteral("4"));
    const auto changed = trackThenRepeat();
    QVERIFY(changed.first.startsWith(QStringLiteral("The entries have changed since the last choice.")));
    QCOMPARE(changed.first, changed.second);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!trackShown(window));

    // A failure after a result: the failure, not the result before it.
    circle->setText(QStringLiteral("x"));
    child<QAction>(&window, "mnuBene")->trigger();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QApplication::activeModalWidget()->close();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    const auto failed = trackThenRepeat();
    QVERIFY2(failed.first.contains(QStringLiteral("\"x\"")), qPrintable(failed.first));
    QCOMPARE(failed.first, failed.second);
    QVERIFY(!trackShown(window));

    // The entries of the last result typed back do not bring it back: the last
    // choice is the failure.
    circle->setText(QStringLiteral("20"));
    casts->setText(QStringLiteral("3"));
    const auto back = trackThenRepeat();
    QVERIFY2(back.first.startsWith(QStringLiteral("The entries have changed")), qPrintable(back.first));
    QVERIFY(!trackShown(window));

    // A choice for these entries: Ctrl+T opens Track a Cast for it.
    child<QAction>(&window, "mnuBene")->trigger();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(qobject_cast<frmTrack*>(QApplication::activeModalWidget()) != nullptr);
    QApplication::activeModalWidget()->close();
}

// Track a Cast and the Timers window are built ahead of their keys, but only once
// the main window has been painted: the start waits for neither.
void TestTrackKeys::windowsBuiltOnceTheMainWindowIsPainted()
{
    frmSpell window;
    QApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(window.findChildren<frmTrack*>().isEmpty());
    QVERIFY(window.findChildren<frmTimers*>().isEmpty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.findChildren<frmTrack*>().size(), 1);
    QCOMPARE(window.findChildren<frmTimers*>().size(), 1);
    QVERIFY(!trackShown(window));
}

void TestTrackKeys::entryContextMenuTracks()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), casts->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(casts, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
    }
    const QStringList last = texts.mid(texts.size() - 3);
    QCOMPARE(last, (QStringList{"Track this cast...", "Show the timers", "Copy the last result"}));
    QCOMPARE(menu->actions().at(texts.size() - 3)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    menu->close();
}

QTEST_MAIN(TestTrackKeys)
#include "test_track_keys.moc"
