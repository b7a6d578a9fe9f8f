// Track a Cast takes the labels velmora-calc's --label takes: one that would not
// show as typed keeps the window open, says why under the field and gives the
// field the focus; a label that shows as typed is tracked as it is.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/timers/frm_track.h"
#include "ui/timers/timer_keeper.h"
#include "window_lookup.h"

using velmora::test::child;
using velmora::ui::frmTrack;
using velmora::ui::timerDefinitions;
using velmora::ui::TrackRequest;

class TestTrackLabel : public QObject {
    Q_OBJECT

private slots:
    void refusedLabelIsSaid_data();
    void refusedLabelIsSaid();
    void labelThatShowsIsTracked_data();
    void labelThatShowsIsTracked();
};

namespace {

// `count` characters that each take two UTF-16 units.
QString wizards(int count)
{
    return QString::fromUcs4(U"\U0001F9D9").repeated(count);
}

TrackRequest benediction()
{
    TrackRequest request;
    request.spellIndex = 11;
    request.perCast = 1160;
    request.allCasts = 3480;
    return request;
}

// Types the label and presses Enter, as a user does; true when the window took it.
bool trackWith(frmTrack& track, const QString& label)
{
    auto* field = child<QLineEdit>(&track, "txtLabel");
    field->setText(label);
    QSignalSpy accepted(&track, &QDialog::accepted);
    QTest::keyClick(field, Qt::Key_Return);
    return accepted.count() == 1;
}

}  // namespace

void TestTrackLabel::refusedLabelIsSaid_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("said");
    const QString marks(9, QChar(0x0301));
    QTest::newRow("Hangul filler") << QStringLiteral("Ann\u115F")
                                   << QStringLiteral(
                                          "The label \"Ann<U+115F>\" would not show as typed: character 4 "
                                          "is the blank-looking character U+115F.");
    QTest::newRow("blank Braille")
        << QStringLiteral("\u2800")
        << QStringLiteral("The label \"<U+2800>\" would not show as typed: character 1 is the "
                          "blank-looking character U+2800.");
    QTest::newRow("selector alone")
        << QStringLiteral("\uFE0F")
        << QStringLiteral("The label \"<U+FE0F>\" would not show as typed: character 1 is the "
                          "invisible character U+FE0F.");
    QTest::newRow("musical format")
        << QString::fromUcs4(U"a\U0001D173")
        << QStringLiteral("The label \"a<U+1D173>\" would not show as typed: character 2 is the "
                          "invisible character U+1D173.");
    QTest::newRow("private use") << QStringLiteral("\uE000")
                                 << QStringLiteral(
                                        "The label \"<U+E000>\" would not show as typed: character 1 is the "
                                        "private-use character U+E000.");
    QTest::newRow("plane 16") << QString::fromUcs4(U"\U0010FFFD")
                              << QStringLiteral(
                                     "The label \"<U+10FFFD>\" would not show as typed: character 1 is the "
                                     "private-use character U+10FFFD.");
    QTest::newRow("object replacement")
        << QStringLiteral("\uFFFC")
        << QStringLiteral("The label \"<U+FFFC>\" would not show as typed: character 1 is "
                          "the blank-looking character U+FFFC.");
    QTest::newRow("zero width") << QStringLiteral("A\u200BB")
                                << QStringLiteral(
                                       "The label \"A<U+200B>B\" would not show as typed: character 2 is the "
                                       "invisible character U+200B.");
    QTest::newRow("nine marks") << QStringLiteral("Za") + marks
                                << QStringLiteral("The label \"Za") + marks
                                       + QStringLiteral(
                                           "\" would not show as typed: character 2 carries more than "
                                           "8 marks.");
    // The field holds more than a label: the rule says why it is too long.
    QTest::newRow("101 letters") << QString(101, QLatin1Char('a'))
                                 << QStringLiteral("The label \"") + QString(40, QLatin1Char('a'))
                                        + QStringLiteral("\u2026\" is longer than 100 characters.");
    // Pasted at the field's end, the last character is cut in two, past 100 characters.
    QTest::newRow("half a character past 100")
        << wizards(99) + QStringLiteral("a") + wizards(1).left(1)
        << QStringLiteral("The label \"") + wizards(40)
               + QStringLiteral("\u2026\" is longer than 100 characters.");
}

void TestTrackLabel::refusedLabelIsSaid()
{
    QFETCH(QString, label);
    QFETCH(QString, said);
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    frmTrack track(benediction(), &host);
    track.show();
    QVERIFY(QTest::qWaitForWindowActive(&track));
    auto* fault = child<QLabel>(&track, "lblLabelFault");
    QVERIFY(fault != nullptr);
    QVERIFY(fault->isHidden());

    QVERIFY2(!trackWith(track, label), "a label that would not show as typed is not tracked");
    QVERIFY(track.isVisible());
    QVERIFY(!fault->isHidden());
    QCOMPARE(fault->text(), said);
    QCOMPARE(fault->textFormat(), Qt::PlainText);
    // Every line of it shows: the window grew to hold it.
    QTRY_VERIFY2(
        fault->height() >= fault->heightForWidth(fault->width()),
        qPrintable(
            QStringLiteral("%1 < %2").arg(fault->height()).arg(fault->heightForWidth(fault->width()))));
    auto* field = child<QLineEdit>(&track, "txtLabel");
    QCOMPARE(field->accessibleDescription(), said);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->text(), label);

    // Fixed, it is tracked.
    QVERIFY(trackWith(track, QStringLiteral("Ann")));
    QCOMPARE(track.request().label, QStringLiteral("Ann"));
}

void TestTrackLabel::labelThatShowsIsTracked_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("quote and braces") << QStringLiteral("it's }{ $v; `x` #1 %1");
    QTest::newRow("eight marks") << QStringLiteral("Za") + QString(8, QChar(0x0301));
    QTest::newRow("heart and selector") << QStringLiteral("\u2764\uFE0F");
    QTest::newRow("Vietnamese") << QStringLiteral("Nguy\u1EC5n");
    QTest::newRow("none") << QString();
    // Format characters that show: the Arabic number sign spans the digits after it.
    QTest::newRow("number sign and selector") << QStringLiteral("\u0600\u0661\uFE0F");
    QTest::newRow("100 past U+FFFF") << wizards(100);
    QTest::newRow("blanks around") << QStringLiteral("  Ann  ");
}

void TestTrackLabel::labelThatShowsIsTracked()
{
    QFETCH(QString, label);
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    frmTrack track(benediction(), &host);
    track.show();
    QVERIFY(QTest::qWaitForWindowActive(&track));
    QVERIFY(trackWith(track, label));
    QCOMPARE(track.request().label, label);
    QVERIFY(child<QLabel>(&track, "lblLabelFault")->isHidden());
    // The timers keep the label that was checked, only the blanks at its ends gone.
    const auto definitions = timerDefinitions(track.request());
    QCOMPARE(definitions.size(), std::size_t{2});
    for (const auto& definition : definitions) {
        QCOMPARE(QString::fromStdString(definition.label), label.trimmed());
    }
}

QTEST_MAIN(TestTrackLabel)
#include "test_track_label.moc"
