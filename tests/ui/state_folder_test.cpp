/*
 * Points the state folder at a temporary one for the whole class, then removes the timers file
 * before each case.
 */
#include "state_folder_test.h"

#include <QFile>
#include <QTest>

#include "ui/timers/timer_clock.h"
#include "ui/timers/timer_store.h"

namespace velmora::test {

QString StateFolderTest::statePath() const
{
    return state_.filePath(QStringLiteral("velmora/timers.json"));
}

void StateFolderTest::initTestCase()
{
    QVERIFY(state_.isValid());
    // frmSpell keeps its timers under the state folder: the test's own.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
    QCOMPARE(velmora::ui::TimerClock::systemWall().time_since_epoch().count() > 0, true);
    // A failure here keeps Qt Test from running the cases, which would otherwise use a store
    // outside the temporary folder.
    QCOMPARE(velmora::ui::TimerStore::defaultPath(), statePath());
}

void StateFolderTest::init()
{
    QFile::remove(statePath());
}

}  // namespace velmora::test
