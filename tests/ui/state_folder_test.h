#pragma once
// A Qt Test class whose windows keep their timers in a state folder of the test's
// own: frmSpell's keeper and a test's own keepers keep their timers there, never in
// the user's folder nor where another test left some running, and each case starts
// with no timers kept. A test class derives from StateFolderTest for that.

#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

class StateFolderTest : public QObject {
    Q_OBJECT

protected:
    // Where the keepers keep the timers.
    [[nodiscard]] QString statePath() const;

private slots:
    // Qt Test runs these for the derived class's cases too.
    void initTestCase();
    void init();

private:  // NOLINT(readability-redundant-access-specifiers): not a slot, which moc would run as a case
    QTemporaryDir state_;
};

}  // namespace velmora::test
