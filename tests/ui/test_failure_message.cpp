// The message a failed choice shows: what went wrong, where, and the field to fix,
// for every way the cycle can fail.

#include <QTest>

#include "core/failure.h"
#include "ui/failure_message.h"

using velmora::CalculationFailure;
using velmora::CycleStep;
using velmora::EntryField;
using velmora::FailureKind;

Q_DECLARE_METATYPE(velmora::FailureKind)
Q_DECLARE_METATYPE(velmora::CycleStep)
Q_DECLARE_METATYPE(velmora::EntryField)

class TestFailureMessage : public QObject {
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void longTextIsQuotedByItsBeginning();
};

void TestFailureMessage::message_data()
{
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<CycleStep>("step");
    QTest::addColumn<EntryField>("entry");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<EntryField>("field");

    const auto invalid = FailureKind::InvalidNumber;
    const auto arithmetic = FailureKind::ArithmeticFailure;
    // clang-format off
    QTest::newRow("circle abc -> not a number")
        << invalid << CycleStep::Mana << EntryField::Circle << " abc " << "3" << '.'
        << "The circle level \"abc\" is not a number."
        << "Type a number, such as 20, into Circle Level, then choose the spell again." << EntryField::Circle;
    QTest::newRow("circle blank -> empty")
        << invalid << CycleStep::Length << EntryField::Circle << "   " << "3" << '.'
        << "Circle Level is empty."
        << "Type a number, such as 20, into Circle Level, then choose the spell again." << EntryField::Circle;
    QTest::newRow("casts x -> not a number")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "x" << '.'
        << "The number of casts \"x\" is not a number."
        << "Type a number, such as 3, into Casts, then choose the spell again." << EntryField::Casts;
    QTest::newRow("casts empty -> empty")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "" << '.'
        << "Casts is empty."
        << "Type a number, such as 3, into Casts, then choose the spell again." << EntryField::Casts;
    // Under a comma locale a point is the likely slip: the advice names the comma.
    QTest::newRow("circle 20.5, comma locale -> shows the comma")
        << invalid << CycleStep::Mana << EntryField::Circle << "20.5" << "3" << ','
        << "The circle level \"20.5\" is not a number."
        << "Type a number, such as 20, into Circle Level, then choose the spell again. "
           "Decimals are written with \",\" here, such as 20,5." << EntryField::Circle;
    QTest::newRow("length 0 -> no casts per 4 hours")
        << arithmetic << CycleStep::CastsPer4Hours << EntryField::Circle << "8" << "3" << '.'
        << "(613) Self Control has no casts per 4 hours at circle level 8: its length per cast is 0 minutes."
        << "Type another circle level into Circle Level, then choose the spell again." << EntryField::Circle;
    QTest::newRow("circle beyond double -> too large")
        << arithmetic << CycleStep::Mana << EntryField::Circle << "1e400" << "3" << '.'
        << "The circle level \"1e400\" is too large to compute with."
        << "Type a smaller number into Circle Level, then choose the spell again." << EntryField::Circle;
    QTest::newRow("length overflows -> too large")
        << arithmetic << CycleStep::Length << EntryField::Circle << "1e307" << "3" << '.'
        << "The length per cast at circle level \"1e307\" is too large to compute."
        << "Type a smaller number into Circle Level, then choose the spell again." << EntryField::Circle;
    QTest::newRow("mana overflows -> too large")
        << arithmetic << CycleStep::Mana << EntryField::Circle << "1,7e308" << "3" << ','
        << "The mana per cast at circle level \"1,7e308\" is too large to compute."
        << "Type a smaller number into Circle Level, then choose the spell again." << EntryField::Circle;
    QTest::newRow("total overflows -> too large")
        << arithmetic << CycleStep::Total << EntryField::Casts << "20" << "1e308" << '.'
        << "The total time for \"1e308\" casts is too large to compute."
        << "Type a smaller number into Casts, then choose the spell again." << EntryField::Casts;
    QTest::newRow("total rounds past the largest double -> too large")
        << arithmetic << CycleStep::Rounding << EntryField::Casts << "20" << "9.2e306" << '.'
        << "The number of casts \"9.2e306\" is too large to compute with."
        << "Type a smaller number into Casts, then choose the spell again." << EntryField::Casts;
    // clang-format on
}

void TestFailureMessage::message()
{
    QFETCH(FailureKind, kind);
    QFETCH(CycleStep, step);
    QFETCH(EntryField, entry);
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(char, separator);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(EntryField, field);

    const velmora::ui::FailureMessage message =
        velmora::ui::failureMessage(CalculationFailure(kind, step, entry), circle, casts,
                                    QStringLiteral("(613) Self Control"), separator);
    QCOMPARE(message.text, text);
    QCOMPARE(message.informative, informative);
    QCOMPARE(message.field, field);
}

void TestFailureMessage::longTextIsQuotedByItsBeginning()
{
    const QString pasted = QString(500, u'x');
    const velmora::ui::FailureMessage message = velmora::ui::failureMessage(
        CalculationFailure(FailureKind::InvalidNumber, CycleStep::Mana, EntryField::Circle), pasted,
        QStringLiteral("3"), QStringLiteral("(307) Benediction"), '.');
    QCOMPARE(message.text, QStringLiteral("The circle level \"") + QString(40, u'x')
                               + QStringLiteral("\u2026\" is not a number."));
}

QTEST_MAIN(TestFailureMessage)
#include "test_failure_message.moc"
