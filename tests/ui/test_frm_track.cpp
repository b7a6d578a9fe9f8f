// The Track a Cast window: one window for every Ctrl+T, fresh at each opening,
// and its sound box.

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include "state_folder_test.h"
#include "test_keeper.h"
#include "ui/timers/frm_track.h"
#include "ui/timers/timer_keeper.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using velmora::test::benedictionForAnn;
using velmora::test::child;
using velmora::test::StateFolderTest;
using velmora::ui::frmSpell;
using velmora::ui::frmTrack;
using velmora::ui::TimerKeeper;

namespace {

// Asks a question of a window as it hides, before it is gone.
class WhenHidden : public QObject {
public:
    WhenHidden(QWidget* window, std::function<bool()> question) : question_(std::move(question))
    {
        window->installEventFilter(this);
    }
    [[nodiscard]] bool answer() const { return answer_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            answer_ = question_();
        }
        return false;
    }

private:
    std::function<bool()> question_;
    bool answer_ = false;
};

}  // namespace

class TestFrmTrack : public StateFolderTest {
    Q_OBJECT

private slots:
    void trackWindowServesEveryCast();
    void soundBoxInTrack();
};

// One Track a Cast window serves every Ctrl+T, and each opening is a fresh one:
// the last label, its refusal, the boxes the user changed and the last cast are gone.
void TestFrmTrack::trackWindowServesEveryCast()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(window.findChildren<frmTrack*>().size(), 1);
    auto* circle = child<QLineEdit>(&window, "txtCircle");
    auto* casts = child<QLineEdit>(&window, "txtCasts");
    const auto trackKey = [&window] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        return qobject_cast<frmTrack*>(QApplication::activeModalWidget());
    };

    circle->setText(QStringLiteral("20"));
    casts->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    frmTrack* first = trackKey();
    QVERIFY(first != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(first));
    const QSize firstSize = first->size();
    auto* label = child<QLineEdit>(first, "txtLabel");
    label->setText(QStringLiteral("Ann\u115F"));
    QTest::keyClick(label, Qt::Key_Return);
    QVERIFY(child<QLabel>(first, "lblLabelFault")->isVisible());
    QVERIFY(!label->accessibleDescription().isEmpty());
    child<QCheckBox>(first, "chkRecast")->setChecked(false);
    child<QCheckBox>(first, "chkSound")->setChecked(true);
    child<QSpinBox>(first, "spnAllWarn")->setValue(5);
    auto* fault = child<QLabel>(first, "lblLabelFault");
    // The message goes while the window still shows, where the screen reader
    // hears that it went.
    const WhenHidden atHide(first, [fault] { return fault->isHidden(); });
    first->reject();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(atHide.answer());

    // The one cast of (307) at 20: no end of all casts to choose.
    casts->setText(QStringLiteral("0"));
    child<QAction>(&window, "mnuBene")->trigger();
    frmTrack* second = trackKey();
    QCOMPARE(second, first);
    QVERIFY(QTest::qWaitForWindowActive(second));
    QTRY_COMPARE(QApplication::focusWidget(), label);
    QCOMPARE(label->text(), QString());
    QCOMPARE(label->accessibleDescription(), QString());
    QVERIFY(!child<QLabel>(second, "lblLabelFault")->isVisible());
    QCOMPARE(child<QLabel>(second, "lblCast")->text(),
             QStringLiteral("(307) Benediction, 19 minutes 20 seconds a cast"));
    QVERIFY(child<QCheckBox>(second, "chkRecast")->isChecked());
    QVERIFY(!child<QCheckBox>(second, "chkAllCasts")->isChecked());
    QVERIFY(!child<QCheckBox>(second, "chkAllCasts")->isEnabled());
    QVERIFY(!child<QSpinBox>(second, "spnAllWarn")->isEnabled());
    QCOMPARE(child<QSpinBox>(second, "spnAllWarn")->value(), 1);
    QVERIFY(!child<QCheckBox>(second, "chkSound")->isChecked());
    QVERIFY(second->height() <= firstSize.height());
    QTest::keyClick(label, Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window.findChild<TimerKeeper*>()->timers().timers().size(), std::size_t{1});
}

void TestFrmTrack::soundBoxInTrack()
{
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    frmTrack track(benedictionForAnn(), &host);
    track.show();
    QVERIFY(QTest::qWaitForWindowActive(&track));
    auto* sound = child<QCheckBox>(&track, "chkSound");
    QVERIFY(sound != nullptr);
    QCOMPARE(sound->text().remove(QLatin1Char('&')), QStringLiteral("Play a sound"));
    QCOMPARE(sound->accessibleName(), QStringLiteral("Play a sound"));
    QVERIFY2(!sound->isChecked(), "off unless asked for");
    QVERIFY(!track.request().sound);

    // Its access key is its own in the window.
    QStringList keys;
    const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    for (QWidget* widget : track.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        }
        const QRegularExpressionMatch match = mnemonic.match(text);
        if (match.hasMatch()) {
            keys << match.captured(1).toLower();
        }
    }
    QCOMPARE(keys.count(QStringLiteral("s")), 1);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());

    // A check box's access key clicks it after a short press animation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(sound->isChecked());
    QVERIFY(track.request().sound);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!track.request().sound);
}

QTEST_MAIN(TestFrmTrack)
#include "test_frm_track.moc"
